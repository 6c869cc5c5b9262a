"""An MSI package's tables as msitools exports them, for the scripts that
read them (validation_table.py here, tests/release/ice_rules.py)."""
import os
import subprocess
import tempfile


def msiinfo(*arguments):
    # msiinfo export writes a table's binary values as files under the
    # current folder: they go to a folder of their own.
    with tempfile.TemporaryDirectory() as streams:
        return subprocess.run(["msiinfo", *arguments], check=True, capture_output=True,
                              encoding="utf-8", cwd=streams).stdout


def tables(msi):
    """{table: (columns, types, rows)} of every table but the system's own
    streams; each row a dict of texts, an empty text for an empty value."""
    result = {}
    msi = os.path.abspath(msi)
    for name in msiinfo("tables", msi).split():
        if name in ("_SummaryInformation", "_ForceCodepage"):
            continue
        lines = msiinfo("export", msi, name).splitlines()
        columns, types = lines[0].split("\t"), lines[1].split("\t")
        rows = [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]
        result[name] = (columns, types, rows)
    return result
