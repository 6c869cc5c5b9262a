"""Prints a program's file version and language as its version resource
gives them, as the File table takes them: "1.0.0.0 1033".

pe_version.py PROGRAM.exe

Windows Installer compares versioned files by this version, so a repair or
an upgrade replaces a program only by a newer one, never by its bytes' hash.
"""
import struct
import sys

FIXED_FILE_INFO_SIGNATURE = struct.pack("<I", 0xFEEF04BD)


def version_and_language(data):
    start = data.find("VS_VERSION_INFO".encode("utf-16-le"))
    fixed = data.find(FIXED_FILE_INFO_SIGNATURE, start)
    translation = data.find("Translation\0".encode("utf-16-le"), start)
    if min(start, fixed, translation) < 0:
        raise SystemExit("no version resource with a translation")
    # VS_FIXEDFILEINFO: signature, structure version, then the file version
    # as two 32-bit halves, each of two 16-bit parts.
    high, low = struct.unpack_from("<II", data, fixed + 8)
    version = f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"
    # The value follows its key on a 32-bit boundary: language, then code page.
    value = (translation + len("Translation\0".encode("utf-16-le")) + 3) & ~3
    (language,) = struct.unpack_from("<H", data, value)
    return version, language


with open(sys.argv[1], "rb") as program:
    print(*version_and_language(program.read()))
