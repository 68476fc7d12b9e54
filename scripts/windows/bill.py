"""The CycloneDX 1.5 bill of materials of the Windows installation folder."""
import datetime
import hashlib
import json
import os
import subprocess
import uuid

from third_party import snapshot


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def timestamp(repo):
    """The sources' time (SOURCE_DATE_EPOCH, else the last commit's): the same bill for
    everyone who builds the same commit."""
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch:
        epoch = subprocess.run(["git", "-C", str(repo), "log", "-1", "--format=%ct"],
                               capture_output=True, text=True).stdout.strip() or "0"
    return datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc).strftime(
        "%Y-%m-%dT%H:%M:%SZ")


def props(**values):
    return [{"name": f"kb:{k.replace('_', '-')}", "value": v} for k, v in values.items() if v]


def library(key, c, bundled):
    entry = {"type": "library", "bom-ref": key, "name": c["short"], "version": c["version"],
             "description": c["name"], "licenses": [{"expression": c["licence"]}]}
    if c["purl"]:
        entry["purl"] = c["purl"]
        entry["externalReferences"] = [{"type": "distribution", "url": snapshot(c)}]
    entry["properties"] = props(debian_source=f"{c['source']} {c['source-version']}",
                                debian_patches=c["patches"], rebuilt_by=c["rebuild"],
                                licence_texts=", ".join(c.get("licence-texts", []))) + [
        {"name": "kb:debian-patch", "value": p} for p in c["applied"]] + [
        {"name": "kb:changed-by-project", "value": f"{f} (scripts/windows/build-qt.sh)"}
        for f in c.get("changed", [])] + [
        {"name": "kb:added-by-project", "value": f"{f} ({c['added-by']})"} for f in c.get("added", [])]
    if key == "qt6-base":
        entry["components"] = [{
            "type": "library", "bom-ref": f"qt6-base:{b['id']}", "name": b["name"],
            **({"version": b["version"]} if b["version"] else {}),
            "licenses": [{"expression": b["licence"]}],
            **({"copyright": b["copyright"]} if isinstance(b["copyright"], str) and b["copyright"] else {}),
            "properties": props(built_into=b["file"], debian_patches=f"{c['patches']} (with qt6-base)",
                                licence_texts=", ".join(b["licence-texts"])),
        } for b in bundled]
    return entry


def write(out, folder, files, comps, inside, bundled, component_of, repo):
    version = comps["kontrolni-broj"]["version"]
    hashes = {f: sha256(folder / f) for f in files}
    file_components, dependencies = [], []
    used = set()
    for f in files:
        key = component_of(f)
        c = comps[key]
        file_components.append({
            "type": "file", "bom-ref": f"file:{f}", "name": f, "version": c["version"],
            "hashes": [{"alg": "SHA-256", "content": hashes[f]}],
            "licenses": [{"expression": c["licence"]}],
            "properties": props(component=key, debian_source=c["source"] and f"{c['source']} {c['source-version']}",
                                debian_patches=c["patches"]),
        })
        refs = [key] + [i["key"] if "key" in i else f"qt6-base:{i['id']}" for i in inside.get(f, [])]
        used.update(r for r in refs if ":" not in r)
        dependencies.append({"ref": f"file:{f}", "dependsOn": refs})
    libraries = [library(k, c, bundled) for k, c in comps.items() if k in used and k != "kontrolni-broj"]
    project = comps["kontrolni-broj"]
    dependencies.insert(0, {"ref": "kontrolni-broj", "dependsOn": [lib["bom-ref"] for lib in libraries]})
    serial = uuid.uuid5(uuid.NAMESPACE_URL, "kontrolni-broj:" + json.dumps(hashes, sort_keys=True))
    bom = {
        "bomFormat": "CycloneDX", "specVersion": "1.5", "serialNumber": f"urn:uuid:{serial}",
        "version": 1,
        "metadata": {
            "timestamp": timestamp(repo),
            "tools": {"components": [{"type": "application", "name": "scripts/windows/notices.py",
                                      "version": version}]},
            "component": {"type": "application", "bom-ref": "kontrolni-broj", "name": "Kontrolni Broj",
                          "version": version, "licenses": [{"expression": project["licence"]}],
                          "properties": props(licence_texts=", ".join(project["licence-texts"])),
                          "description": "Kontrolni Broj for 64-bit Windows: the MSI and the portable ZIP"},
            "supplier": {"name": "Prekršajni sud u Kalnoru"},
        },
        "components": libraries + file_components,
        "dependencies": dependencies,
    }
    out.write_text(json.dumps(bom, indent=2, ensure_ascii=False) + "\n")
