"""Checks the Windows package manager's manifests of a release: each file
valid by its schema in SCHEMAS (read from there, nothing from a network), the
four of one package and version, zh-TW the default locale with an en-US
locale beside it, and the installer manifest true of the MSI packages as
shipped: per processor the URL of its file, the SHA-256 of its bytes, its
product code, and its upgrade code through the apps-and-features entry; per
machine, silent, and the folder passed as INSTALLDIR. Prints each fault and
exits 1 on any.

manifest_check.py SCHEMAS FOLDER VERSION DOWNLOAD_URL X64_MSI X86_MSI
  DOWNLOAD_URL  the release's setting; empty for a test build, whose
                downloads are under the reserved domain "invalid"
"""
import glob
import hashlib
import os
import subprocess
import sys
import urllib.parse

import yaml

from offline_schema import faults, validator

KINDS = ("version", "defaultLocale", "locale", "installer")


def msi_property(msi, name):
    rows = subprocess.run(["msiinfo", "export", msi, "Property"], check=True,
                          capture_output=True, text=True).stdout.splitlines()
    return next(row.split("\t")[1] for row in rows if row.split("\t")[0] == name)


def installer_faults(manifest, version, downloads, msis):
    found = []
    for key, want in (("Scope", "machine"), ("InstallerType", "msi")):
        if manifest.get(key) != want:
            found.append(f"{key} is {manifest.get(key)!r}, not {want!r}")
    switches = manifest.get("InstallerSwitches", {})
    if switches.get("InstallLocation") != 'INSTALLDIR="<INSTALLPATH>"':
        found.append(f"InstallLocation switch {switches.get('InstallLocation')!r}")
    for key in ("Silent", "SilentWithProgress"):
        if "/quiet" not in (switches.get(key) or "") and "/passive" not in (switches.get(key) or ""):
            found.append(f"no {key} switch")
    if not manifest.get("ReleaseDate"):
        found.append("no ReleaseDate")
    installers = {entry.get("Architecture"): entry for entry in manifest.get("Installers", [])}
    if sorted(installers) != sorted(msis):
        found.append(f"installers for {sorted(installers)}, not {sorted(msis)}")
    for architecture, msi in msis.items():
        entry = installers.get(architecture, {})
        with open(msi, "rb") as file:
            digest = hashlib.sha256(file.read()).hexdigest()
        url = entry.get("InstallerUrl") or ""
        if downloads:
            want_url = downloads.replace("@VERSION@", version) + os.path.basename(msi)
        elif urllib.parse.urlsplit(url).hostname.endswith(".invalid") and \
                url.endswith("/" + os.path.basename(msi)):
            want_url = url
        else:
            want_url = f"https://<a host under invalid>/.../{os.path.basename(msi)}"
        product, upgrade = msi_property(msi, "ProductCode"), msi_property(msi, "UpgradeCode")
        apps = (entry.get("AppsAndFeaturesEntries") or [{}])[0]
        for what, have, want in (("InstallerUrl", url, want_url),
                                 ("InstallerSha256", (entry.get("InstallerSha256") or "").lower(),
                                  digest),
                                 ("ProductCode", entry.get("ProductCode"), product),
                                 ("AppsAndFeaturesEntries ProductCode", apps.get("ProductCode"),
                                  product),
                                 ("AppsAndFeaturesEntries UpgradeCode", apps.get("UpgradeCode"),
                                  upgrade),
                                 ("AppsAndFeaturesEntries DisplayVersion",
                                  apps.get("DisplayVersion"), version)):
            if have != want:
                found.append(f"{architecture} {what} is {have!r}, not {want!r}")
    return found


def check(schemas, folder, version, downloads, msis):
    manifests = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.yaml"))):
        with open(path, encoding="utf-8") as file:
            manifests[os.path.basename(path)] = yaml.safe_load(file)
    found = []
    by_kind = {}
    for name, manifest in manifests.items():
        kind = manifest.get("ManifestType") if isinstance(manifest, dict) else None
        if kind not in KINDS:
            found.append(f"{name}: ManifestType {kind!r}")
            continue
        by_kind.setdefault(kind, []).append(manifest)
        schema = os.path.join(schemas, f"manifest.{kind}.1.12.0.json")
        found += [f"{name}: {fault}" for fault in faults(validator(schema), manifest)]
        for key, want in (("PackageVersion", version), ("ManifestVersion", "1.12.0")):
            if manifest.get(key) != want:
                found.append(f"{name}: {key} is {manifest.get(key)!r}, not {want!r}")
    if found:
        return found
    counts = {kind: len(by_kind.get(kind, [])) for kind in KINDS}
    if counts != {kind: 1 for kind in KINDS}:
        return [f"manifests of each kind: {counts}"]
    if len({manifest["PackageIdentifier"] for manifest in manifests.values()}) != 1:
        found.append("not one PackageIdentifier")
    if by_kind["version"][0].get("DefaultLocale") != "zh-TW" or \
            by_kind["defaultLocale"][0].get("PackageLocale") != "zh-TW":
        found.append("the default locale is not zh-TW")
    if by_kind["locale"][0].get("PackageLocale") != "en-US":
        found.append("the other locale is not en-US")
    return found + installer_faults(by_kind["installer"][0], version, downloads, msis)


def main():
    schemas, folder, version, downloads, x64_msi, x86_msi = sys.argv[1:]
    found = check(schemas, folder, version, downloads, {"x64": x64_msi, "x86": x86_msi})
    for fault in found:
        print(f"{folder}: {fault}")
    sys.exit(1 if found else 0)


main()
