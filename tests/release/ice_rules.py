"""Checks an MSI package's tables against the rules of Windows Installer's
validation that matter for these packages, on the tables as msitools
exports them. Prints one line per fault and exits 1 on any.

ice_rules.py FILE.msi [--same-components-as EARLIER.msi] [--no-components-of OTHER.msi]

- Every table has its columns in _Validation, and every value is valid by
  it: empty only where allowed, integers within their range and set, texts
  of their category, keys that exist in the tables they name (ICE03). The
  rows are true to the tables: nullable as the column is, and naming the
  key tables that the columns' own definitions name.
- A file, shortcut or folder name is a valid 8.3 name, or "short|long" with
  a valid 8.3 short name (ICE03's Filename); no two files, shortcuts or
  folders share a long or a short name in one folder (for two components'
  files, ICE30).
- A shortcut that starts a file, not a feature, is in a component whose key
  path is a registry value under HKCU (ICE43); no component mixes a user's
  data (HKCU, a profile folder) with the machine's (ICE57).
- Each Upgrade row's property is public, secure, set by no Property row and
  by no other row; its versions are versions, the least not above the
  greatest; and no row removes a version of this product not older than
  this one (ICE61).
- Every component has a key path, a file or registry value of its own.
- Component codes are unique; with --same-components-as, each component of
  the earlier version keeps its code; with --no-components-of, no component
  shares its code with one of the other package (the other processor's,
  which installs elsewhere).
- Every program (.exe, .dll) has a file version, and no versioned file has
  a hash: Windows Installer compares versioned files by version alone.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import msi_tables  # noqa: E402

IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_.]*"
# Characters that no name holds, and that no short name holds besides.
NOT_IN_NAMES = set('\\/?|><:*"')
NOT_IN_SHORT_NAMES = NOT_IN_NAMES | set("+,;=[] ")
PROFILE_FOLDERS = {"AppDataFolder", "DesktopFolder", "FavoritesFolder", "LocalAppDataFolder",
                   "MyPicturesFolder", "NetHoodFolder", "PersonalFolder", "PrintHoodFolder",
                   "ProgramMenuFolder", "RecentFolder", "SendToFolder", "StartMenuFolder",
                   "StartupFolder", "TemplateFolder"}
# The key tables that the columns' own definitions name, of the tables that
# these packages hold.
SCHEMA_KEYS = {
    ("AppSearch", "Signature_"): "CompLocator;DrLocator;IniLocator;RegLocator;Signature",
    ("Component", "Directory_"): "Directory", ("Component", "KeyPath"): "File;Registry;ODBCDataSource",
    ("Directory", "Directory_Parent"): "Directory", ("Feature", "Feature_Parent"): "Feature",
    ("Feature", "Directory_"): "Directory", ("FeatureComponents", "Feature_"): "Feature",
    ("FeatureComponents", "Component_"): "Component", ("File", "Component_"): "Component",
    ("File", "Version"): "File", ("MsiFileHash", "File_"): "File",
    ("Registry", "Component_"): "Component", ("RemoveFile", "Component_"): "Component",
    ("Shortcut", "Directory_"): "Directory", ("Shortcut", "Component_"): "Component",
    ("Shortcut", "Icon_"): "Icon",
}
GUID = r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}"
LONG_NAME = r'[^\\/:*?"<>|]+'
VERSION = r"\d{1,5}(\.\d{1,5}){0,3}"
PROGRAM = re.compile(r"\.(exe|dll)$", re.IGNORECASE)
COMPONENT_REGISTRY_KEY_PATH = 4
UPGRADE_ONLY_DETECT = 2
UPGRADE_VERSION_MAX_INCLUSIVE = 0x200


def short_name_fault(name, wildcards=False):
    """Why NAME is not a valid 8.3 name, or None."""
    allowed = NOT_IN_SHORT_NAMES - (set("*?") if wildcards else set())
    if any(ord(character) > 0x7F or character in allowed for character in name):
        return f"{name!r} holds a character that no 8.3 name holds"
    base, dot, extension = name.partition(".")
    if not 1 <= len(base) <= 8 or "." in extension or (dot and not 1 <= len(extension) <= 3):
        return f"{name!r} is not an 8.3 name"
    return None


def filename_fault(value, wildcards=False):
    """Why VALUE is not a Filename (short, or short|long), or None."""
    names = value.split("|")
    if len(names) > 2:
        return f"{value!r} holds more than one |"
    fault = short_name_fault(names[0], wildcards)
    if fault:
        return fault + (", for its short name" if len(names) == 2 else
                        ": a long name needs an 8.3 short name before it (short|long)")
    allowed = NOT_IN_NAMES - (set("*?") if wildcards else set())
    if len(names) == 2 and (not names[1] or any(c in allowed for c in names[1])):
        return f"{names[1]!r} is not a valid long name"
    return None


def short_and_long(value):
    """(short, long) of a Filename, in upper case, as Windows compares them."""
    names = value.upper().split("|")
    return names[0], names[-1]


def balanced(text, pairs):
    """Whether the brackets of PAIRS nest rightly in TEXT, outside double quotes."""
    stack, quoted = [], False
    for character in text:
        if character == '"':
            quoted = not quoted
        elif quoted:
            continue
        elif character in pairs:
            stack.append(pairs[character])
        elif character in pairs.values():
            if not stack or stack.pop() != character:
                return False
    return not stack and not quoted


def default_dir_fault(value):
    for part in value.split(":"):
        fault = part != "." and filename_fault(part)
        if fault:
            return fault
    return None


def category_fault(category, value):
    """Why VALUE is not of CATEGORY, or None."""
    if category == "Filename":
        return filename_fault(value)
    if category == "WildCardFilename":
        return filename_fault(value, wildcards=True)
    if category == "DefaultDir":
        return default_dir_fault(value)
    return None if CATEGORIES[category](value) else f"{value!r} is not a valid {category}"


CATEGORIES = {
    "Text": lambda value: True,
    "Binary": lambda value: True,
    "Identifier": lambda value: re.fullmatch(IDENTIFIER, value),
    "UpperCase": lambda value: re.fullmatch(IDENTIFIER, value) and value == value.upper(),
    "Property": lambda value: re.fullmatch(r"%?" + IDENTIFIER, value),
    "CustomSource": lambda value: re.fullmatch(IDENTIFIER, value),
    "Guid": lambda value: re.fullmatch(GUID, value),
    "Version": lambda value: re.fullmatch(VERSION, value),
    "Language": lambda value: re.fullmatch(r"\d+(,\d+)*", value),
    "RegPath": lambda value: not value.startswith("\\") and not value.endswith("\\"),
    "Cabinet": lambda value: re.fullmatch(r"#?" + LONG_NAME, value),
    "Formatted": lambda value: balanced(value, {"[": "]", "{": "}"}),
    "Shortcut": lambda value: balanced(value, {"[": "]", "{": "}"}),
    "Condition": lambda value: balanced(value, {"(": ")"}),
}


def tables(msi):
    """{table: (columns, types, rows)}"""
    return msi_tables.tables(msi)


def rows(content, table):
    return content.get(table, ([], [], []))[2]


def column_faults(content):
    validation = {(row["Table"], row["Column"]): row
                  for row in rows(content, "_Validation")}
    if not validation:
        yield "no _Validation table"
        return
    for table, (columns, types, table_rows) in content.items():
        for column, column_type in zip(columns, types):
            rule = validation.get((table, column))
            if rule is None:
                yield f"{table}.{column}: not in _Validation"
                continue
            yield from rule_faults(table, column, column_type, rule)
            for row in table_rows:
                # A root folder's name is the source's, not a file name.
                root = table == "Directory" and column == "DefaultDir" and not row["Directory_Parent"]
                fault = None if root else value_fault(row[column], rule, content)
                if fault:
                    yield f"{table}.{column} of {row[columns[0]]!r}: {fault}"
    for table, column in validation:
        if table in content and column not in content[table][0]:
            yield f"_Validation names {table}.{column}, which the table lacks"


def rule_faults(table, column, column_type, rule):
    """What in _Validation's row of a column is untrue to the column."""
    nullable = "Y" if column_type[0].isupper() else "N"
    if rule["Nullable"] != nullable:
        yield f"_Validation: {table}.{column} is Nullable {rule['Nullable']}, the column {nullable}"
    expected = SCHEMA_KEYS.get((table, column), "")
    if set(rule["KeyTable"].split(";")) - {""} - set(expected.split(";")) or \
            (expected and not rule["KeyTable"]):
        yield (f"_Validation: {table}.{column} names the key tables {rule['KeyTable']!r},"
               f" not those of {expected!r}")


def keys_of(key_table, content):
    return {row[content[table][0][0]] for table in key_table.split(";")
            if table in content for row in content[table][2]}


def value_fault(value, rule, content):
    if value == "":
        return "empty" if rule["Nullable"] == "N" else None
    if rule["MinValue"] or rule["MaxValue"]:
        if not re.fullmatch(r"-?\d+", value):
            return f"{value!r} is not an integer"
        if not int(rule["MinValue"]) <= int(value) <= int(rule["MaxValue"]):
            return f"{value} is not in {rule['MinValue']}..{rule['MaxValue']}"
    category = rule["Category"]
    # A file's version may instead name the file whose version it takes.
    if category == "Version" and rule["KeyTable"] and value in keys_of(rule["KeyTable"], content):
        return None
    fault = category and category_fault(category, value)
    if fault:
        return fault
    if rule["Set"] and value not in rule["Set"].split(";"):
        return f"{value!r} is not one of {rule['Set']}"
    if rule["KeyTable"] and category != "Version" and value not in keys_of(rule["KeyTable"], content):
        return f"{value!r} is no key of {rule['KeyTable']}"
    return None


def key_path_faults(content):
    files = {row["File"]: row for row in rows(content, "File")}
    registry = {row["Registry"]: row for row in rows(content, "Registry")}
    for component in rows(content, "Component"):
        name, key = component["Component"], component["KeyPath"]
        in_registry = int(component["Attributes"]) & COMPONENT_REGISTRY_KEY_PATH
        owner = (registry if in_registry else files).get(key, {}).get("Component_")
        if not key:
            yield f"component {name} has no key path"
        elif owner != name:
            kind = "registry value" if in_registry else "file"
            yield f"component {name}'s key path {key} is not a {kind} of its own"


def component_codes(content):
    return {row["Component"]: row["ComponentId"] for row in rows(content, "Component")}


def component_faults(content, earlier, other):
    codes = component_codes(content)
    seen = {}
    for name, code in codes.items():
        if code in seen:
            yield f"components {seen[code]} and {name} share the code {code}"
        seen.setdefault(code, name)
    if earlier:
        for name, code in component_codes(earlier).items():
            if name in codes and codes[name] != code:
                yield f"component {name} changed its code from {code} to {codes[name]}"
    if other:
        for name, code in component_codes(other).items():
            if code in seen:
                yield f"component {seen[code]} has the code {code} of the other package's {name}"


def version_faults(content):
    hashed = {row["File_"] for row in rows(content, "MsiFileHash")}
    for row in rows(content, "File"):
        name = row["FileName"].split("|")[-1]
        if PROGRAM.search(name) and not re.fullmatch(VERSION, row["Version"]):
            yield f"program {name} has no file version"
        if row["Version"] and row["File"] in hashed:
            yield f"versioned file {name} has a hash in MsiFileHash"


def folder_chain(content):
    """{folder: [folder, its parent, ...]}"""
    parent = {row["Directory"]: row["Directory_Parent"] for row in rows(content, "Directory")}

    def chain(folder):
        seen = []
        while folder and folder not in seen:
            seen.append(folder)
            folder = parent.get(folder) if parent.get(folder) != folder else None
        return seen
    return {folder: chain(folder) for folder in parent}


def name_faults(content):
    """ICE30 and the short names' uniqueness: one name once in a folder."""
    component_folder = {row["Component"]: row["Directory_"] for row in rows(content, "Component")}
    entries = [(component_folder.get(row["Component_"]), "file", row["File"], row["Component_"],
                row["FileName"]) for row in rows(content, "File")]
    entries += [(row["Directory_"], "shortcut", row["Shortcut"], None, row["Name"])
                for row in rows(content, "Shortcut")]
    entries += [(row["Directory_Parent"], "folder", row["Directory"], None,
                 row["DefaultDir"].split(":")[0]) for row in rows(content, "Directory")
                if row["Directory_Parent"] and row["DefaultDir"].split(":")[0] != "."]
    seen = {}
    for folder, kind, key, component, name in entries:
        for system, part in zip(("SFN", "LFN"), short_and_long(name)):
            other = seen.setdefault((folder, system, part), (kind, key, component))
            if other[1] == key:
                continue
            if kind == other[0] == "file" and component != other[2]:
                yield (f"ICE30: {part} is installed into {folder} by two components on an"
                       f" {system} system: {other[2]} and {component}")
            else:
                yield f"{system} {part} is used twice in {folder}: by {other[1]} and {key}"


def in_profile(folder, chains):
    return any(step in PROFILE_FOLDERS for step in chains.get(folder, [folder]))


def non_advertised(content):
    """The shortcuts that start a file, not a feature, by component."""
    features = {row["Feature"] for row in rows(content, "Feature")}
    result = {}
    for row in rows(content, "Shortcut"):
        if row["Target"] not in features:
            result.setdefault(row["Component_"], []).append(row)
    return result


def shortcut_faults(content):
    """ICE43"""
    registry = {row["Registry"]: row for row in rows(content, "Registry")}
    components = {row["Component"]: row for row in rows(content, "Component")}
    for name in non_advertised(content):
        component = components[name]
        start = f"ICE43: component {name} has non-advertised shortcuts:"
        if not int(component["Attributes"]) & COMPONENT_REGISTRY_KEY_PATH:
            yield f"{start} its key path must be a registry value under HKCU, not a file"
        elif not component["KeyPath"]:
            yield f"{start} its key path must be a registry value under HKCU, and is empty"
        elif registry.get(component["KeyPath"], {}).get("Root") != "1":
            yield f"{start} its key path {component['KeyPath']} is not under HKCU"


# Whose data: a user's, the machine's, or either (HKMU, by ALLUSERS).
USER, MACHINE, EITHER = "per-user", "per-machine", "either"


def data_faults(content):
    """ICE57"""
    chains = folder_chain(content)
    components = {row["Component"]: row for row in rows(content, "Component")}
    registry = {row["Registry"]: row for row in rows(content, "Registry")}
    files = {row["File"]: row for row in rows(content, "File")}
    kinds = {name: set() for name in components}

    def of_folder(folder):
        return USER if in_profile(folder, chains) else MACHINE

    def of_registry(row):
        return {"1": USER, "-1": EITHER}.get(row["Root"], MACHINE)
    for row in rows(content, "Registry"):
        kinds[row["Component_"]].add(of_registry(row))
    for row in rows(content, "File"):
        kinds[row["Component_"]].add(of_folder(components[row["Component_"]]["Directory_"]))
    for name, shortcuts in non_advertised(content).items():
        kinds[name].update(of_folder(row["Directory_"]) for row in shortcuts)
    for name, component in components.items():
        key = component["KeyPath"]
        if int(component["Attributes"]) & COMPONENT_REGISTRY_KEY_PATH:
            key_kind = of_registry(registry[key]) if key in registry else None
        else:
            key_kind = of_folder(component["Directory_"])
            if key not in files:  # the folder itself is the key path
                kinds[name].add(key_kind)
        if {USER, MACHINE} <= kinds[name]:
            key_text = {USER: "an HKCU key path", MACHINE: "a per-machine key path",
                        EITHER: "an HKMU key path", None: "no key path"}[key_kind]
            yield f"ICE57: component {name} has both per-user and per-machine data with {key_text}"
        elif EITHER in kinds[name] and key_kind in (USER, MACHINE) and len(kinds[name]) > 1:
            yield (f"ICE57: component {name} has data that can be either per-user or per-machine"
                   f" and a {key_kind} key path")


def version_tuple(text):
    return tuple(int(part) for part in text.split("."))


def product_version_fault(text):
    parts = text.split(".")
    if not 3 <= len(parts) <= 4 or not all(part.isdigit() for part in parts):
        return True
    return any(int(value) > limit for value, limit in zip(parts, (255, 255, 65535)))


def upgrade_faults(content):
    """ICE61"""
    properties = {row["Property"]: row["Value"] for row in rows(content, "Property")}
    secure = set(properties.get("SecureCustomProperties", "").split(";"))
    seen = set()
    for row in rows(content, "Upgrade"):
        name, attributes = row["ActionProperty"], int(row["Attributes"])
        start = f"ICE61: Upgrade.ActionProperty {name}"
        if name in properties:
            yield f"{start} is set in the Property table"
        if name != name.upper():
            yield f"{start} must not contain lowercase letters"
        if name not in secure:
            yield f"{start} must be added to the SecureCustomProperties property"
        if name in seen:
            yield f"{start} may be used in only one record of the Upgrade table"
        seen.add(name)
        low, high = row["VersionMin"], row["VersionMax"]
        for version in (low, high):
            if version and product_version_fault(version):
                yield f"ICE61: {version!r} of {name} is not a valid product version"
                return
        if low and high and version_tuple(high) < version_tuple(low):
            yield f"ICE61: Upgrade.VersionMax cannot be less than Upgrade.VersionMin ({name})"
        own = row["UpgradeCode"] == properties.get("UpgradeCode")
        if own and not attributes & UPGRADE_ONLY_DETECT:
            current = version_tuple(properties["ProductVersion"])
            inclusive = attributes & UPGRADE_VERSION_MAX_INCLUSIVE
            if not high or version_tuple(high) > current or (inclusive and version_tuple(high) == current):
                yield (f"ICE61: {name} would remove a version of this product not older than"
                       f" {properties['ProductVersion']}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("msi")
    parser.add_argument("--same-components-as")
    parser.add_argument("--no-components-of")
    arguments = parser.parse_args()
    content = tables(arguments.msi)
    earlier = tables(arguments.same_components_as) if arguments.same_components_as else None
    other = tables(arguments.no_components_of) if arguments.no_components_of else None
    faults = [*column_faults(content), *key_path_faults(content),
              *component_faults(content, earlier, other), *version_faults(content),
              *name_faults(content), *shortcut_faults(content), *data_faults(content),
              *upgrade_faults(content)]
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


main()
