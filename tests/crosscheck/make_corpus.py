#!/usr/bin/env python3
"""Writes corpus.txt: random reading cases for the native-versus-Windows
cross-check (see reading_case.h for the format). The same seed writes the
same corpus.

The native build folds case for ASCII alone and steps a lead byte as two
bytes whatever follows; the Windows build compares with CompareStringA under
the user's locale (zh-TW in the tests' Wine prefix) and steps with CharNextA
in code page 950. The cases keep to what both must answer alike:
- marks are ASCII letters and digits or whole code page 950 characters whose
  second byte is 0xA1 or above (so no second byte is an ASCII letter that
  one build folds and the other does not), with no character that a
  locale-aware comparison may pass over;
- texts hold printable ASCII and those characters only: no NUL, no control
  byte, no lone high byte;
- lead bytes lie within 0x81-0xFE, the lead bytes of code page 950.

    tests/crosscheck/make_corpus.py > tests/crosscheck/corpus.txt
"""
import random
import sys

SEED = 6
COUNT = 2000

# Code page 950 characters whose second byte is 0xA1 or above.
IDEOGRAPHS = "月日時分秒午後民國平成期五六天早晚"
LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
PRINTABLE = "".join(chr(c) for c in range(0x20, 0x7F))

rng = random.Random(SEED)


def ideograph():
    return rng.choice(IDEOGRAPHS)


def word(alphabet, low=1, high=4):
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(low, high)))


def flip_case(text):
    return "".join(c.swapcase() if rng.random() < 0.5 else c for c in text)


def pattern():
    day = rng.choice(["d", "dd"])
    month = rng.choice(["M", "MM", "MMM"])
    year = rng.choice(["y", "yy", "yyyy", "e", "ee", "eeee", "Y"])
    fields = rng.choice([[year, month, day]] * 3 +
                        [[month, day, year], [day, month, year], [year, day, month]])
    sep = rng.choice(["/", "-", ".", " ", "/", ideograph()])
    text = sep.join(fields)
    roll = rng.random()
    if roll < 0.15:
        text = rng.choice(["g", "gg", "ggg", "G"]) + rng.choice(["", " "]) + text
    elif roll < 0.3:
        text += " " + rng.choice(["ddd", "dddd", "DDD"])
    elif roll < 0.35:
        text = word(PRINTABLE.replace("\\", ""), 0, 6)
    return text


def number(kind):
    if rng.random() < 0.1:
        return word("0123456789", 1, 6)
    plausible = rng.random() < 0.85
    low, high = {"year": (1, 9999), "month": (1, 12) if plausible else (0, 13),
                 "day": (1, 28) if plausible else (0, 32),
                 "hour": (0, 23) if plausible else (0, 25),
                 "minute": (0, 59) if plausible else (0, 60), "ms": (0, 999)}[kind]
    value = rng.randint(low, high)
    if kind == "year":
        value = rng.choice([value, rng.randint(0, 99), 2017, 1899])
    digits = str(value)
    if rng.random() < 0.15:
        digits = "0" * rng.randint(1, 3) + digits
    return digits


def spaces():
    return " " * rng.choice([0, 0, 0, 1, 2])


def field_order(pattern):
    """The order of the numbers that the reader takes from the pattern."""
    for c in pattern.lower():
        if c == "d":
            return ["day", "month", "year"]
        if c in "ey":
            return ["year", "month", "day"]
        if c == "m":
            break
    return ["month", "day", "year"]


def date_text(pattern, date_sep):
    def sep():
        return date_sep if rng.random() < 0.9 else rng.choice(["/", "-", ".", " "])
    kinds = field_order(pattern)
    if rng.random() < 0.3:
        kinds = rng.choice([["year", "month", "day"], ["month", "day", "year"],
                            ["day", "month", "year"]])
    if rng.random() < 0.2:
        kinds = [kind for kind in kinds if kind != "year"]
    text = spaces() + number(kinds[0])
    for kind in kinds[1:]:
        text += spaces() + sep() + spaces() + number(kind)
    if rng.random() < 0.1:
        text += sep()
    return text


def time_text(time_sep, decimal_sep, am, pm):
    text = number("hour")
    if rng.random() < 0.7:
        text += time_sep + number("minute")
        if rng.random() < 0.4:
            text += time_sep + number("minute")
    if rng.random() < 0.2:
        text += decimal_sep + number("ms")
    mark = rng.choice([am, pm, "AM", "PM", "", ""])
    mark = flip_case(mark) if rng.random() < 0.3 else mark
    if mark and rng.random() < 0.3:
        return mark + spaces() + text
    return text + spaces() + mark if mark else text


def reading_text(case):
    if rng.random() < 0.08:
        return word(PRINTABLE + IDEOGRAPHS, 0, 12)
    text = ""
    if case["pattern"].startswith("g") or rng.random() < 0.1:
        text += rng.choice([word(IDEOGRAPHS, 1, 2), word(LETTERS, 1, 3), ""]) + spaces()
    roll = rng.random()
    if roll < 0.2:
        text += time_text(case["timesep"], case["decimalsep"], case["am"], case["pm"])
    else:
        text += date_text(case["pattern"], case["datesep"])
        if rng.random() < 0.25:
            text += " " + rng.choice([word(LETTERS, 2, 8), word(IDEOGRAPHS, 1, 3)])
        if roll > 0.6:
            text += " " + time_text(case["timesep"], case["decimalsep"], case["am"], case["pm"])
    if rng.random() < 0.1:
        text += rng.choice([" ", "  ", " " + word(LETTERS, 1, 5), "x"])
    return text


def marks():
    return rng.choice([("AM", "PM"), ("am", "pm"), ("AM", "PM"), ("a", "p"), ("早", "晚"),
                       ("午", "午後"), ("", ""), ("AM", ""), ("1", "2"),
                       (word(LETTERS, 1, 3), word(LETTERS, 1, 3)),
                       (word(IDEOGRAPHS + LETTERS, 1, 2), word(IDEOGRAPHS + LETTERS, 1, 2))])


def eras():
    names = [rng.choice(["", word(IDEOGRAPHS, 1, 2), word(LETTERS, 1, 3), "民國", "平成"])
             for _ in range(rng.choice([0, 0, 1, 1, 2, 3, 7]))]
    offsets = [rng.choice([1912, 1989, 2019, 2333, 0, -1, rng.randint(-10000, 10000),
                           2147483647, -2147483648]) for _ in names]
    return list(zip(offsets, names))


def make_case():
    case = {"pattern": pattern(),
            "datesep": rng.choice(["/"] * 4 + ["-", ".", " ", ":", ideograph(), rng.choice(PRINTABLE)]),
            "timesep": rng.choice([":", ":", ":", ".", "/", rng.choice(PRINTABLE)]),
            "decimalsep": rng.choice([".", ".", ",", ":"]),
            "timepattern": rng.choice(["h:mm AMPM", "AMPM h:mm", "hh:mm", "h:mm", "", "1h", "H:mm"]),
            "window": rng.choice([50, 50, 50, 0, rng.randint(0, 200), 65535]),
            "year": rng.choice([2024, 2024, 2000, 1999, 2099, 1601, 9999, 30827,
                                rng.randint(1601, 3000)]),
            "language": rng.choice([9, 9, 4, 17, 18, 18, 12, 25]),
            "dbcs": rng.choice([0, 1]),
            "leadbytes": rng.choice(["", "", "81-FE", "81-FE", "81-9F E0-FC", "A1-F9", "A4 B0",
                                     "FE-81"])}
    case["am"], case["pm"] = marks()
    case["eras"] = eras()
    case["text"] = reading_text(case)
    return case


def escape(text):
    """The bytes of text in code page 950, as a value of the case format."""
    out = ""
    data = text.encode("cp950")
    for i, byte in enumerate(data):
        trailing_space = byte == 0x20 and all(b == 0x20 for b in data[i:])
        if byte == 0x5C:
            out += "\\\\"
        elif 0x20 <= byte < 0x7F and not trailing_space:
            out += chr(byte)
        else:
            out += "\\x%02x" % byte
    return out


def write(case):
    lines = []
    for key in ["pattern", "datesep", "timesep", "decimalsep", "am", "pm", "timepattern"]:
        lines.append(f"{key} {escape(case[key])}")
    for key in ["window", "year", "language", "dbcs", "leadbytes"]:
        lines.append(f"{key} {case[key]}")
    for offset, name in case["eras"]:
        lines.append(f"era {offset} {escape(name)}")
    lines.append(f"text {escape(case['text'])}")
    return "\n".join(lines) + "\n"


sys.stdout.write("\n".join(write(make_case()) for _ in range(COUNT)))
