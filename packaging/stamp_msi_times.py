"""Sets the created and last-saved times of an MSI's summary information.

stamp_msi_times.py FILE.msi EPOCH_SECONDS

wixl writes the time of the build there; a reproducible package carries the
commit's time instead. The stream keeps its size, so it is rewritten in place.
"""
import struct
import sys

import olefile

SUMMARY = "\x05SummaryInformation"
CREATED, LAST_SAVED = 12, 13
VT_FILETIME = 64
# FILETIME counts 100-nanosecond steps from 1601-01-01.
EPOCH_AS_FILETIME = 116444736000000000


def stamped(stream, filetime):
    data = bytearray(stream)
    # Property set header (28 bytes), then one (format id, offset) pair.
    (section,) = struct.unpack_from("<I", data, 28 + 16)
    (count,) = struct.unpack_from("<I", data, section + 4)
    found = set()
    for index in range(count):
        pid, offset = struct.unpack_from("<II", data, section + 8 + 8 * index)
        if pid in (CREATED, LAST_SAVED):
            (kind,) = struct.unpack_from("<I", data, section + offset)
            if kind != VT_FILETIME:
                raise SystemExit(f"property {pid} is of type {kind}, not FILETIME")
            struct.pack_into("<Q", data, section + offset + 4, filetime)
            found.add(pid)
    if found != {CREATED, LAST_SAVED}:
        raise SystemExit("no created or last-saved time in the summary information")
    return bytes(data)


def main():
    path, seconds = sys.argv[1], int(sys.argv[2])
    with olefile.OleFileIO(path, write_mode=True) as msi:
        msi.write_stream(SUMMARY, stamped(msi.openstream(SUMMARY).read(),
                                          EPOCH_AS_FILETIME + seconds * 10_000_000))


main()
