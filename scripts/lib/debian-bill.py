#!/usr/bin/env python3
"""The CycloneDX 1.5 bill of materials of the Debian package: the package itself (its
SHA-256) and what it depends on, as Debian packages (the version installed where it was
built, the source package, the dependency as the package states it).
Usage: debian-bill.py PACKAGE.deb BILL.json"""
import datetime
import hashlib
import json
import os
import pathlib
import re
import subprocess
import sys
import uuid


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], check=True, capture_output=True,
                          text=True).stdout.strip()


def installed(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}\t${Architecture}\t${source:Package}"
                             "\t${source:Version}", package], capture_output=True, text=True)
    return result.stdout.split("\t") if result.returncode == 0 and result.stdout else None


def purl(name, version, arch):
    return f"pkg:deb/debian/{name}@{version.replace('+', '%2B').replace(':', '%3A')}?arch={arch}"


def main():
    deb, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    name, version, arch = (field(deb, f) for f in ("Package", "Version", "Architecture"))
    relations = ", ".join(filter(None, (field(deb, f) for f in ("Pre-Depends", "Depends"))))
    components, refs = [], []
    for group in filter(None, (g.strip() for g in relations.split(","))):
        alternatives = [a.strip() for a in group.split("|")]
        names = [re.match(r"[^\s(:]+", a).group(0) for a in alternatives]
        chosen = next(((n, installed(n)) for n in names if installed(n)), (names[0], None))
        package, info = chosen
        entry = {"type": "library", "bom-ref": f"deb:{package}", "name": package,
                 "properties": [{"name": "kb:depends", "value": group}]}
        if info:
            pkg_version, pkg_arch, source, source_version = info
            entry.update(version=pkg_version, purl=purl(package, pkg_version, pkg_arch))
            entry["properties"].append({"name": "kb:debian-source",
                                        "value": f"{source or package} {source_version}"})
            entry["properties"].append({"name": "kb:licence",
                                        "value": f"/usr/share/doc/{package}/copyright"})
        if entry["bom-ref"] not in refs:
            components.append(entry)
            refs.append(entry["bom-ref"])
    digest = hashlib.sha256(deb.read_bytes()).hexdigest()
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH") or deb.stat().st_mtime)
    bom = {
        "bomFormat": "CycloneDX", "specVersion": "1.5",
        "serialNumber": f"urn:uuid:{uuid.uuid5(uuid.NAMESPACE_URL, 'kontrolni-broj-deb:' + digest)}",
        "version": 1,
        "metadata": {
            "timestamp": datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).strftime(
                "%Y-%m-%dT%H:%M:%SZ"),
            "tools": {"components": [{"type": "application", "name": "scripts/lib/debian-bill.py"}]},
            "component": {
                "type": "application", "bom-ref": name, "name": name, "version": version,
                "purl": purl(name, version, arch), "hashes": [{"alg": "SHA-256", "content": digest}],
                "licenses": [{"expression": "LicenseRef-KontrolniBroj-all-rights-reserved AND MIT"}],
                "properties": [{"name": "kb:file", "value": deb.name}],
            },
            "supplier": {"name": "Prekršajni sud u Kalnoru"},
        },
        "components": components,
        "dependencies": [{"ref": name, "dependsOn": refs}] + [{"ref": r} for r in refs],
    }
    out.write_text(json.dumps(bom, indent=2, ensure_ascii=False) + "\n")
    print(f"{out}: {len(components)} Debian packages the package depends on")


if __name__ == "__main__":
    main()
