"""Checks one program's SBOM: valid by the CycloneDX 1.6 schema and its SPDX
and signature schemas (read from SCHEMAS, nothing from a network), of this
program as shipped (name, version, SHA-256), with exactly one component for
each library that the link map names, each with the version of the Debian
package that its purl names and a licence of SPDX identifiers. Prints each
fault and exits 1 on any.

sbom_check.py SCHEMAS SBOM PROGRAM VERSION LIBRARY...
"""
import hashlib
import json
import os
import re
import subprocess
import sys

from offline_schema import faults, validator


def identifiers(expression):
    return [word for word in re.split(r"[()\s]+", expression)
            if word and word not in ("AND", "OR", "WITH")]


def check(schemas, sbom, program, version, libraries):
    found = []
    with open(sbom, encoding="utf-8") as file:
        document = json.load(file)
    checker = validator(*(os.path.join(schemas, name) for name in (
        "bom-1.6.SNAPSHOT.schema.json", "spdx.SNAPSHOT.schema.json", "jsf-0.82.SNAPSHOT.schema.json")))
    found += faults(checker, document)
    if found:
        return found
    with open(os.path.join(schemas, "spdx.SNAPSHOT.schema.json"), encoding="utf-8") as file:
        spdx = set(json.load(file)["enum"])
    if document["specVersion"] != "1.6":
        found.append(f"specVersion {document['specVersion']}")
    subject = document.get("metadata", {}).get("component", {})
    with open(program, "rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest()
    for key, want in (("name", os.path.basename(program)), ("version", version)):
        if subject.get(key) != want:
            found.append(f"metadata.component.{key} is {subject.get(key)!r}, not {want!r}")
    if {"alg": "SHA-256", "content": digest} not in subject.get("hashes", []):
        found.append(f"no SHA-256 {digest} of {program} as shipped")
    components = {part["name"]: part for part in document.get("components", [])}
    for library in libraries:
        if library not in components:
            found.append(f"{library} is linked and has no entry")
    for name, part in components.items():
        if name not in libraries:
            found.append(f"{name} has an entry and is not linked")
        package = re.fullmatch(r"pkg:deb/debian/([^@]+)@.*", part.get("purl", ""))
        if not package:
            found.append(f"{name}: no Debian package's purl")
            continue
        installed = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package[1]],
                                   capture_output=True, text=True).stdout
        if part.get("version") != installed:
            found.append(f"{name}: version {part.get('version')!r}, {package[1]} is {installed!r}")
        expressions = [licence.get("expression", licence.get("license", {}).get("id", ""))
                       for licence in part.get("licenses", [])]
        if not expressions:
            found.append(f"{name}: no licence")
        for word in (w for expression in expressions for w in identifiers(expression)):
            if word not in spdx and not word.startswith("LicenseRef-"):
                found.append(f"{name}: {word} is not an SPDX identifier")
    return found


def main():
    schemas, sbom, program, version, *libraries = sys.argv[1:]
    found = check(schemas, sbom, program, version, libraries)
    for fault in found:
        print(f"{sbom}: {fault}")
    sys.exit(1 if found else 0)


main()
