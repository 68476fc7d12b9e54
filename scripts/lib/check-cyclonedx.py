#!/usr/bin/python3
"""Validates CycloneDX 1.5 JSON files against the schema (Debian's python3-jsonschema).
Usage: check-cyclonedx.py SCHEMA_DIR BILL.json...  (SCHEMA_DIR: scripts/lib/cyclonedx-schema.sh)"""
import json
import pathlib
import sys
import warnings

import jsonschema

warnings.simplefilter("ignore", DeprecationWarning)  # RefResolver, in newer jsonschema
schemas = pathlib.Path(sys.argv[1])
base = "http://cyclonedx.org/schema/"
store = {base + p.name: json.loads(p.read_text()) for p in schemas.glob("*.schema.json")}
schema = store[base + "bom-1.5.SNAPSHOT.schema.json"]
resolver = jsonschema.RefResolver(schema["$id"], schema, store=store)
validator = jsonschema.Draft7Validator(schema, resolver=resolver)
failed = False
for name in sys.argv[2:]:
    errors = sorted(validator.iter_errors(json.loads(pathlib.Path(name).read_text())), key=str)
    for e in errors[:10]:
        print(f"FAIL: {name}: {'/'.join(map(str, e.absolute_path))}: {e.message}", file=sys.stderr)
    failed |= bool(errors)
    if not errors:
        print(f"{name}: a valid CycloneDX 1.5 bill")
sys.exit(1 if failed else 0)
