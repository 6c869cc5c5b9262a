#!/usr/bin/env python3
"""The rules for what dfcheck says to people, over the expected outputs that
a reviewer reads (tests/dfcheck/wine/expected/NAME.LANG.txt: the command,
stdout and stderr as a code page 950 console shows them, the exit code):

- no line says both Error and 可以操作 ("can operate");
- every line but the check's last line, which scripts read whole, fits 80
  columns, a Chinese character counting two;
- a registry value's name stands only in parentheses, after the name that
  Windows shows;
- a quoted date pattern holds no pattern letter but those the user types
  (y, M, d), so that no internal letter of the reader's reaches a person;
- the Chinese texts follow one rule for spaces: none between Chinese and
  Latin letters or digits is missing, none beside full-width punctuation.

output_rules.py EXPECTED_DIR
"""
import pathlib
import re
import sys
import unicodedata

REGISTRY = re.compile(r"sShortDate|iCalendarType|sDate|iDate|LocaleName|PreventUserOverrides")
IN_PARENTHESES = re.compile(r"[(（](?:sShortDate|iCalendarType|sDate|iDate|LocaleName)[)）]")
QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"')
# A short date pattern: the year's letters with others that name a date's
# fields ("yyyy/M/d", "eeee/M/d", "gg y"), between separators.
PATTERN = re.compile(r"^(?=.*[yeEg])[yMdgeE/\-. 年月日]+$")
FULL_WIDTH_PUNCTUATION = "，。、；：（）「」！？"


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WFA" and ord(c) > 0x7F else 1 for c in line)


def is_last_line(line):
    return line.startswith("Information: ") or line.startswith("Error: ")


def chinese(c):
    return unicodedata.east_asian_width(c) in "WF" and c not in FULL_WIDTH_PUNCTUATION


def faults(path):
    lines = path.read_text(encoding="utf-8").splitlines()[1:-1]  # the command, the exit code
    for number, line in enumerate(lines, 2):
        where = f"{path.name}:{number}: "
        if line.startswith("Error") and "可以操作" in line:
            yield where + f"Error and 可以操作 in one line: {line}"
        if not is_last_line(line) and columns(line) > 80:
            yield where + f"{columns(line)} columns: {line}"
        if REGISTRY.search(IN_PARENTHESES.sub("()", line)):
            yield where + f"a registry name outside its parentheses: {line}"
        for quoted in QUOTED.findall(line):
            value = quoted[1:-1]
            if PATTERN.match(value) and re.search(r"[geE]", value):
                yield where + f"a pattern letter the user does not type: {quoted}"
        if path.name.endswith(".zh-TW.txt") and not line.startswith("  --"):
            bare = QUOTED.sub('"x"', line).lstrip(" ")
            if re.search(f" [{FULL_WIDTH_PUNCTUATION}]|[{FULL_WIDTH_PUNCTUATION}] ", bare):
                yield where + f"a space beside full-width punctuation: {line}"
            for a, b in zip(bare, bare[1:]):
                if (chinese(a) and b.isascii() and b.isalnum()) or (a.isascii() and a.isalnum() and chinese(b)):
                    yield where + f"no space between Chinese and Latin text ({a}{b}): {line}"
                    break


def main():
    found = [fault for path in sorted(pathlib.Path(sys.argv[1]).glob("*.*.txt")) for fault in faults(path)]
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
