#!/usr/bin/env python3
"""Checks the bill of materials against the unpacked ZIP: every file of the folder is in
the bill with its SHA-256 and nothing in the bill is missing from the folder; the
notices are there (THIRD-PARTY.txt, licenses/); every component shipped, bundled in Qt
or linked in, names its licence texts, and each is in the folder and not empty.
Usage: check-bill.py BILL.json FOLDER"""
import hashlib
import json
import pathlib
import sys

bill = json.loads(pathlib.Path(sys.argv[1]).read_text())
folder = pathlib.Path(sys.argv[2])
failures = []
files = {p.relative_to(folder).as_posix(): hashlib.sha256(p.read_bytes()).hexdigest()
         for p in folder.rglob("*") if p.is_file()}
listed = {c["name"]: c["hashes"][0]["content"] for c in bill["components"] if c["type"] == "file"}
failures += [f"{f}: shipped, not in the bill" for f in sorted(files.keys() - listed.keys())]
failures += [f"{f}: in the bill, not shipped" for f in sorted(listed.keys() - files.keys())]
failures += [f"{f}: SHA-256 {files[f]} shipped, {listed[f]} in the bill"
             for f in sorted(files.keys() & listed.keys()) if files[f] != listed[f]]
if "THIRD-PARTY.txt" not in files or not any(f.startswith("licenses/") for f in files):
    failures.append("THIRD-PARTY.txt or licenses/ is missing")


def prop(component, name):
    return next((p["value"] for p in component.get("properties", []) if p["name"] == name), "")


def components(entries):
    for c in entries:
        yield c
        yield from components(c.get("components", []))


everything = [bill["metadata"]["component"]] + list(components(bill["components"]))
for c in everything:
    if c["type"] == "file":
        continue
    texts = [t.strip() for t in prop(c, "kb:licence-texts").split(",") if t.strip()]
    public_domain = c["licenses"][0]["expression"] == "LicenseRef-public-domain"
    if not texts and not public_domain:
        failures.append(f"{c['name']}: no licence text")
    for t in texts:
        if t not in files or (folder / t).stat().st_size == 0:
            failures.append(f"{c['name']}: licence text {t} missing or empty")
refs = {c.get("bom-ref") for c in everything}
for c in bill["components"]:
    if c["type"] == "file" and prop(c, "kb:component") not in refs:
        failures.append(f"{c['name']}: its component {prop(c, 'kb:component')!r} is not in the bill")
for f in failures:
    print(f"FAIL: {f}", file=sys.stderr)
if failures:
    sys.exit(1)
print(f"The bill lists the {len(files)} files of the ZIP with their SHA-256, and the licence"
      f" texts of its {sum(c['type'] != 'file' for c in everything)} components are there.")
