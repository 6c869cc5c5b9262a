"""Writes the Windows package manager's manifests of a release, from its
built MSI packages: the version manifest, the default locale (zh-TW), the
en-US locale and the installer manifest with both packages, in the folder
that the community repository of manifests files them under.

winget_manifests.py OUT VERSION NOTES_EN NOTES_ZH X64_MSI X86_MSI
  OUT        the folder that gets manifests/<letter>/<publisher>/<package>/<version>/
  NOTES_*    the version's notes from CHANGELOG.md, in English and in Chinese

The environment gives PACKAGE_IDENTIFIER, the links HELP_URL, ABOUT_URL and
DOWNLOAD_URL (packaging/release-settings.sh; an empty link is left out, an
empty DOWNLOAD_URL names the reserved domain "invalid", for test builds) and
SOURCE_DATE_EPOCH, whose day is the release date. Every value is written as
a double-quoted scalar, which YAML reads as JSON writes it.
"""
import datetime
import hashlib
import json
import os
import re
import sys

from msi_tables import tables

MANIFEST_VERSION = "1.12.0"
SCHEMA = "https://aka.ms/winget-manifest.{}.1.12.0.schema.json"
PUBLISHER = "雲杉工坊"
TEST_DOWNLOADS = "https://downloads.invalid/DateFormatCheck/@VERSION@/"

# What each locale says; the names of keys and switches stay English.
LOCALES = {
    "zh-TW": {
        "ShortDescription": "檢測這個帳戶的簡短日期格式能否讀取寫成 yyyy/mm/dd 的日期。",
        "Description": "DateFormatCheck 檢測這個 Windows 帳戶的地區設定能否讀取寫成 yyyy/mm/dd 的日期"
                       "（例如 2017/01/01），並說明結果。dfcheck.exe 是同樣的檢查的命令列程式，"
                       "給登入指令碼與裝置管理使用，可修正這個帳戶的簡短日期格式，也可還原。",
        "Tags": ["日期", "地區設定", "簡短日期", "date", "locale"],
    },
    "en-US": {
        "ShortDescription": "Checks whether this account's short date format reads dates written "
                            "yyyy/mm/dd.",
        "Description": "DateFormatCheck checks whether this Windows account's regional settings "
                       "read dates written yyyy/mm/dd (such as 2017/01/01), and says what it "
                       "found. dfcheck.exe is the same check as a console program, for logon "
                       "scripts and device management; it fixes the account's short date "
                       "format and puts it back again.",
        "Tags": ["date", "date-format", "locale", "regional-settings", "short-date"],
    },
}


def copyright_notice():
    """The programs' own, as their version resource states it."""
    resource = os.path.join(os.path.dirname(__file__), "..", "base", "version_info.rc")
    with open(resource, encoding="utf-8") as file:
        return re.search(r'VALUE "LegalCopyright", "([^"]*)"', file.read())[1]


def scalar(value):
    return json.dumps(value, ensure_ascii=False) if isinstance(value, str) else str(value)


def yaml_lines(value, indent=""):
    """VALUE (a dict of scalars, lists and dicts) as YAML block lines."""
    lines = []
    for key, item in value.items():
        if isinstance(item, dict):
            lines += [f"{indent}{key}:", *yaml_lines(item, indent + "  ")]
        elif isinstance(item, list):
            lines.append(f"{indent}{key}:")
            for element in item:
                if isinstance(element, dict):
                    inner = yaml_lines(element, indent + "  ")
                    lines += [f"{indent}- {inner[0].lstrip()}", *inner[1:]]
                else:
                    lines.append(f"{indent}- {scalar(element)}")
        else:
            lines.append(f"{indent}{key}: {scalar(item)}")
    return lines


def write(folder, name, kind, manifest):
    text = "\n".join([f"# yaml-language-server: $schema={SCHEMA.format(kind)}", "",
                      *yaml_lines(manifest), ""])
    with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
        file.write(text)


def installer(msi, architecture, version, downloads):
    properties = {row["Property"]: row["Value"] for row in tables(msi)["Property"][2]}
    with open(msi, "rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest().upper()
    return {
        "Architecture": architecture,
        "InstallerUrl": downloads.replace("@VERSION@", version) + os.path.basename(msi),
        "InstallerSha256": digest,
        "ProductCode": properties["ProductCode"],
        "AppsAndFeaturesEntries": [{
            "DisplayName": properties["ProductName"],
            "Publisher": properties["Manufacturer"],
            "DisplayVersion": properties["ProductVersion"],
            "ProductCode": properties["ProductCode"],
            "UpgradeCode": properties["UpgradeCode"],
        }],
    }


def main():
    out, version, notes_en, notes_zh, x64_msi, x86_msi = sys.argv[1:]
    identifier = os.environ["PACKAGE_IDENTIFIER"]
    links = {"PublisherUrl": os.environ.get("ABOUT_URL", ""),
             "PublisherSupportUrl": os.environ.get("HELP_URL", ""),
             "PackageUrl": os.environ.get("ABOUT_URL", "")}
    downloads = os.environ.get("DOWNLOAD_URL") or TEST_DOWNLOADS
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    day = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).strftime("%Y-%m-%d")
    publisher, package = identifier.split(".", 1)
    folder = os.path.join(out, "manifests", publisher[0].lower(), publisher,
                          *package.split("."), version)
    os.makedirs(folder, exist_ok=True)
    head = {"PackageIdentifier": identifier, "PackageVersion": version}
    tail = {"ManifestVersion": MANIFEST_VERSION}

    write(folder, f"{identifier}.yaml", "version",
          {**head, "DefaultLocale": "zh-TW", "ManifestType": "version", **tail})
    for locale, notes in (("zh-TW", notes_zh), ("en-US", notes_en)):
        with open(notes, encoding="utf-8") as file:
            release_notes = file.read().strip()
        said = LOCALES[locale]
        write(folder, f"{identifier}.locale.{locale}.yaml",
              "defaultLocale" if locale == "zh-TW" else "locale", {
                  **head, "PackageLocale": locale, "Publisher": PUBLISHER,
                  **{key: url for key, url in links.items() if url},
                  "PackageName": "DateFormatCheck", "License": "MIT",
                  "Copyright": copyright_notice(),
                  "ShortDescription": said["ShortDescription"],
                  "Description": said["Description"], "Moniker": "dateformatcheck",
                  "Tags": said["Tags"],
                  **({"ReleaseNotes": release_notes} if release_notes else {}),
                  "ManifestType": "defaultLocale" if locale == "zh-TW" else "locale", **tail})
    write(folder, f"{identifier}.installer.yaml", "installer", {
        **head,
        "MinimumOSVersion": "6.1.7601.0",
        "InstallerType": "msi",
        "Scope": "machine",
        "InstallModes": ["interactive", "silent", "silentWithProgress"],
        "InstallerSwitches": {"Silent": "/quiet /norestart",
                              "SilentWithProgress": "/passive /norestart",
                              "InstallLocation": 'INSTALLDIR="<INSTALLPATH>"'},
        "UpgradeBehavior": "install",
        "ReleaseDate": day,
        "Installers": [installer(x64_msi, "x64", version, downloads),
                       installer(x86_msi, "x86", version, downloads)],
        "ManifestType": "installer", **tail})
    print(folder)


main()
