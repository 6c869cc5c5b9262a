"""Writes the software bill of materials of one program as CycloneDX 1.6 JSON:
the program as shipped (its SHA-256, of the signed bytes where it is signed)
and every part of the toolchain's runtime that its link map names, each with
the Debian package that installed it, that package's version, and the
licence of its part of THIRD-PARTY-NOTICES.txt as an SPDX expression.

sbom.py PROGRAM VERSION WINDOWS LINK_MAP OUT.json
  WINDOWS: win64 or win32, the build the program is of

A linked library that third_party_notices.py does not map to a part stops
it, as it would ship without a notice. The time is SOURCE_DATE_EPOCH and
the serial number comes from the contents, so that two builds of one commit
give the same bytes.
"""
import datetime
import hashlib
import json
import os
import sys
import urllib.parse
import uuid

from third_party_notices import LIBRARIES, linked_files, package_of, run, spdx_of

PUBLISHER = "雲杉工坊"
# The serial numbers' namespace: a UUID of this project's own.
NAMESPACE = uuid.UUID("8C0B2E67-3E0A-4E5E-9C57-6B1C0D6F4A21")


def purl(package, version, architecture):
    quoted = urllib.parse.quote(version, safe="")
    return f"pkg:deb/debian/{package}@{quoted}?arch={architecture}"


def component(path, licences):
    library = os.path.basename(path)
    part = LIBRARIES.get(library)
    if part is None:
        sys.exit(f"{library} is linked and has no part in third_party_notices.py")
    package, version = package_of(path)
    if (part, package) not in licences:
        licences[(part, package)] = spdx_of(part, package)
    architecture = run("dpkg-query", "-W", "-f=${Architecture}", package)
    return {
        "type": "library",
        "bom-ref": library,
        "name": library,
        "version": version,
        "description": f"{part}, from the Debian package {package}",
        "licenses": [{"expression": licences[(part, package)]}],
        "purl": purl(package, version, architecture),
    }


def bom(program, version, windows, link_map):
    with open(program, "rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest()
    name = os.path.basename(program)
    licences = {}
    parts = [component(path, licences) for path in linked_files(link_map)]
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    document = {
        "version": 1,
        "metadata": {
            "timestamp": datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)
            .strftime("%Y-%m-%dT%H:%M:%SZ"),
            "component": {
                "type": "application",
                "bom-ref": name,
                "supplier": {"name": PUBLISHER},
                "name": name,
                "version": version,
                "description": f"{name} of DateFormatCheck {version} for Windows ({windows})",
                "licenses": [{"license": {"id": "MIT"}}],
                "hashes": [{"alg": "SHA-256", "content": digest}],
            },
        },
        "components": parts,
        "dependencies": [{"ref": name, "dependsOn": [part["bom-ref"] for part in parts]}],
    }
    text = json.dumps(document, ensure_ascii=False, indent=2)
    serial = uuid.uuid5(NAMESPACE, hashlib.sha256(text.encode()).hexdigest())
    return {"$schema": "http://cyclonedx.org/schema/bom-1.6.schema.json",
            "bomFormat": "CycloneDX", "specVersion": "1.6", "serialNumber": f"urn:uuid:{serial}",
            **document}


def main():
    program, version, windows, link_map, out = sys.argv[1:]
    with open(out, "w", encoding="utf-8") as file:
        json.dump(bom(program, version, windows, link_map), file, ensure_ascii=False, indent=2)
        file.write("\n")


main()
