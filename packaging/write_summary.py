"""Writes an MSI's summary information again, in code page 950.

write_summary.py FILE.msi EPOCH_SECONDS REVISION AUTHOR TEMPLATE

wixl writes the summary's texts as UTF-8 bytes under code page 1252, so a
Chinese author shows garbled in Explorer and in inventory tools; it also
writes a random package code (REVISION), the time of the build and a
template (processor;languages) with its own language. This keeps wixl's
other properties, sets the author, the package code, the template and both
times (EPOCH_SECONDS), and stores every text in code page 950, which holds
both the Chinese and the English. olefile rewrites a stream only at its
size, so the new one must not be longer than wixl's; it is padded to it.
"""
import struct
import sys

import olefile

SUMMARY = "\x05SummaryInformation"
CODEPAGE, AUTHOR, TEMPLATE, REVISION, CREATED, LAST_SAVED = 1, 4, 7, 9, 12, 13
VT_I2, VT_I4, VT_LPSTR, VT_FILETIME = 2, 3, 30, 64
TEXT_CODEPAGE = 950
# FILETIME counts 100-nanosecond steps from 1601-01-01.
EPOCH_AS_FILETIME = 116444736000000000


def read_properties(stream):
    """{id: (type, value)} of the one section, texts as text. The texts that
    wixl writes are ASCII; in the stream as this writes it, code page 950."""
    # Property set header (28 bytes), then one (format id, offset) pair.
    (section,) = struct.unpack_from("<I", stream, 28 + 16)
    (count,) = struct.unpack_from("<I", stream, section + 4)
    properties, texts = {}, {}
    for index in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * index)
        at = section + offset
        (kind,) = struct.unpack_from("<I", stream, at)
        if kind == VT_I2:
            value = struct.unpack_from("<h", stream, at + 4)[0]
        elif kind == VT_I4:
            value = struct.unpack_from("<i", stream, at + 4)[0]
        elif kind == VT_FILETIME:
            value = struct.unpack_from("<Q", stream, at + 4)[0]
        elif kind == VT_LPSTR:
            (size,) = struct.unpack_from("<I", stream, at + 4)
            texts[pid] = stream[at + 8:at + 8 + size].rstrip(b"\0")
            continue
        else:
            raise SystemExit(f"summary property {pid} has a type this script does not know: {kind}")
        properties[pid] = (kind, value)
    codepage = properties.get(CODEPAGE, (VT_I2, 1252))[1]
    for pid, text in texts.items():
        properties[pid] = (VT_LPSTR, text.decode(f"cp{codepage}"))
    return properties


def encoded(kind, value):
    if kind == VT_I2:
        return struct.pack("<Ih2x", kind, value)
    if kind == VT_I4:
        return struct.pack("<Ii", kind, value)
    if kind == VT_FILETIME:
        return struct.pack("<IQ", kind, value)
    text = value.encode(f"cp{TEXT_CODEPAGE}") + b"\0"
    text += b"\0" * (-len(text) % 4)
    return struct.pack("<II", kind, len(text)) + text


def written(header, properties, size):
    """The stream: HEADER (up to the section), then the one section, padded to SIZE."""
    ids = sorted(properties)
    offset = 8 + 8 * len(ids)
    table, values = b"", b""
    for pid in ids:
        value = encoded(*properties[pid])
        table += struct.pack("<II", pid, offset + len(values))
        values += value
    section_size = size - len(header)
    if offset + len(values) > section_size:
        raise SystemExit(f"the new summary takes {len(header) + offset + len(values)} bytes, "
                         f"more than the {size} that wixl wrote")
    body = struct.pack("<II", section_size, len(ids)) + table + values
    return header + body + b"\0" * (section_size - len(body))


def main():
    path, seconds, revision, author, template = sys.argv[1:]
    seconds = int(seconds)
    with olefile.OleFileIO(path, write_mode=True) as msi:
        stream = msi.openstream(SUMMARY).read()
        properties = read_properties(stream)
        filetime = EPOCH_AS_FILETIME + seconds * 10_000_000
        properties.update({
            CODEPAGE: (VT_I2, TEXT_CODEPAGE), AUTHOR: (VT_LPSTR, author),
            TEMPLATE: (VT_LPSTR, template), REVISION: (VT_LPSTR, revision),
            CREATED: (VT_FILETIME, filetime), LAST_SAVED: (VT_FILETIME, filetime)})
        (section,) = struct.unpack_from("<I", stream, 28 + 16)
        msi.write_stream(SUMMARY, written(stream[:section], properties, len(stream)))


main()
