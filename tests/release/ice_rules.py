"""Checks an MSI package's tables against the rules of Windows Installer's
validation that matter for these packages, on the tables as msitools
exports them. Prints one line per fault and exits 1 on any.

ice_rules.py FILE.msi [--same-components-as EARLIER.msi] [--no-components-of OTHER.msi]

- Every table has its columns in _Validation, and every value is valid by
  it: empty only where allowed, integers within their range and set, texts
  of their category, keys that exist in the tables they name.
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
GUID = r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}"
LONG_NAME = r'[^\\/:*?"<>|]+'
SHORT_NAME = r"[^\\/:*?\"<>|+,;=\[\] .]{1,8}(\.[^\\/:*?\"<>|+,;=\[\] .]{1,3})?"
FILENAME = rf"({SHORT_NAME}\|)?{LONG_NAME}"
VERSION = r"\d{1,5}(\.\d{1,5}){0,3}"
PROGRAM = re.compile(r"\.(exe|dll)$", re.IGNORECASE)
COMPONENT_REGISTRY_KEY_PATH = 4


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


CATEGORIES = {
    "Text": lambda value: True,
    "Binary": lambda value: True,
    "Identifier": lambda value: re.fullmatch(IDENTIFIER, value),
    "UpperCase": lambda value: re.fullmatch(IDENTIFIER, value) and value == value.upper(),
    "Property": lambda value: re.fullmatch(r"%?" + IDENTIFIER, value),
    "CustomSource": lambda value: re.fullmatch(IDENTIFIER, value),
    "Guid": lambda value: re.fullmatch(GUID, value),
    "Filename": lambda value: re.fullmatch(FILENAME, value),
    "DefaultDir": lambda value: all(re.fullmatch(FILENAME, part) or part == "."
                                    for part in value.split(":")),
    "Version": lambda value: re.fullmatch(VERSION, value),
    "Language": lambda value: re.fullmatch(r"\d+(,\d+)*", value),
    "RegPath": lambda value: not value.startswith("\\") and not value.endswith("\\"),
    "Cabinet": lambda value: re.fullmatch(r"#?" + LONG_NAME, value),
    "Formatted": lambda value: balanced(value, {"[": "]", "{": "}"}),
    "Shortcut": lambda value: balanced(value, {"[": "]", "{": "}"}),
    "Condition": lambda value: balanced(value, {"(": ")"}),
}


def tables(msi):
    """{table: (columns, rows)}"""
    return {name: (columns, rows) for name, (columns, _, rows) in msi_tables.tables(msi).items()}


def column_faults(content):
    validation = {(row["Table"], row["Column"]): row
                  for row in content.get("_Validation", ([], []))[1]}
    if not validation:
        yield "no _Validation table"
        return
    for table, (columns, rows) in content.items():
        for column in columns:
            rule = validation.get((table, column))
            if rule is None:
                yield f"{table}.{column}: not in _Validation"
                continue
            for row in rows:
                fault = value_fault(row[column], rule, content)
                if fault:
                    yield f"{table}.{column} of {row[columns[0]]!r}: {fault}"
    for table, column in validation:
        if table in content and column not in content[table][0]:
            yield f"_Validation names {table}.{column}, which the table lacks"


def value_fault(value, rule, content):
    if value == "":
        return "empty" if rule["Nullable"] == "N" else None
    if rule["MinValue"] or rule["MaxValue"]:
        if not re.fullmatch(r"-?\d+", value):
            return f"{value!r} is not an integer"
        if not int(rule["MinValue"]) <= int(value) <= int(rule["MaxValue"]):
            return f"{value} is not in {rule['MinValue']}..{rule['MaxValue']}"
    category = rule["Category"]
    if category and not CATEGORIES[category](value):
        return f"{value!r} is not a valid {category}"
    if rule["Set"] and value not in rule["Set"].split(";"):
        return f"{value!r} is not one of {rule['Set']}"
    if rule["KeyTable"]:
        keys = {row[content[table][0][0]] for table in rule["KeyTable"].split(";")
                if table in content for row in content[table][1]}
        if value not in keys:
            return f"{value!r} is no key of {rule['KeyTable']}"
    return None


def key_path_faults(content):
    files = {row["File"]: row for row in content["File"][1]}
    registry = {row["Registry"]: row for row in content.get("Registry", ([], []))[1]}
    for component in content["Component"][1]:
        name, key = component["Component"], component["KeyPath"]
        in_registry = int(component["Attributes"]) & COMPONENT_REGISTRY_KEY_PATH
        owner = (registry if in_registry else files).get(key, {}).get("Component_")
        if not key:
            yield f"component {name} has no key path"
        elif owner != name:
            kind = "registry value" if in_registry else "file"
            yield f"component {name}'s key path {key} is not a {kind} of its own"


def component_codes(content):
    return {row["Component"]: row["ComponentId"] for row in content["Component"][1]}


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
    hashed = {row["File_"] for row in content.get("MsiFileHash", ([], []))[1]}
    for row in content["File"][1]:
        name = row["FileName"].split("|")[-1]
        if PROGRAM.search(name) and not re.fullmatch(VERSION, row["Version"]):
            yield f"program {name} has no file version"
        if row["Version"] and row["File"] in hashed:
            yield f"versioned file {name} has a hash in MsiFileHash"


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
              *component_faults(content, earlier, other), *version_faults(content)]
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


main()
