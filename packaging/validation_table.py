"""Writes the _Validation table of an MSI package as an .idt file for msibuild:
a row for every column of every table in the package and of _Validation
itself, from what msi-columns.txt says each column holds.

validation_table.py FILE.msi msi-columns.txt OUT.idt

Validation tools (and tests/release/ice_rules.py) check every value in the
package against these rows; a package without them cannot be validated.
"""
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import msi_tables  # noqa: E402

# The table's own columns and types, as msibuild imports it.
HEADER = [("Table", "s32"), ("Column", "s32"), ("Nullable", "s4"), ("MinValue", "I4"),
          ("MaxValue", "I4"), ("KeyTable", "S255"), ("KeyColumn", "I2"), ("Category", "S32"),
          ("Set", "S255"), ("Description", "S255")]
SEQUENCE = "@sequence"


def schema(msi):
    """{table: [(column, type)]} of every table in the package and of _Validation."""
    result = {name: list(zip(columns, types))
              for name, (columns, types, _) in msi_tables.tables(msi).items()
              if name != "_Validation"}
    result["_Validation"] = HEADER
    return result


def descriptions(path):
    """{(table, column): (kind, key table, set, description)}"""
    result = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            if line.strip() and not line.startswith("#"):
                table, column, kind, key_table, allowed, text = line.split(maxsplit=5)
                result[table, column] = (kind, key_table, allowed, text.strip())
    return result


def row(table, column, column_type, description):
    kind, key_table, allowed, text = description
    nullable = "Y" if column_type[0].isupper() else "N"
    integer = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", kind)
    low, high, category = (*integer.groups(), "") if integer else ("", "", kind)
    key_column = "1" if key_table != "-" else ""
    return [table, column, nullable, low, high, "" if key_table == "-" else key_table, key_column,
            category, "" if allowed == "-" else allowed, text]


def main():
    msi, columns, out = sys.argv[1:]
    described = descriptions(columns)
    rows, missing = [], []
    for table, table_columns in sorted(schema(msi).items()):
        for column, column_type in table_columns:
            key = (SEQUENCE if table.endswith("Sequence") else table, column)
            if key not in described:
                missing.append(f"{table}.{column}")
                continue
            rows.append(row(table, column, column_type, described[key]))
    if missing:
        raise SystemExit(f"{columns} does not describe: {', '.join(missing)}")
    with open(out, "w", encoding="utf-8", newline="") as file:
        for line in ([name for name, _ in HEADER], [kind for _, kind in HEADER],
                     ["_Validation", "Table", "Column"], *rows):
            file.write("\t".join(line) + "\r\n")


main()
