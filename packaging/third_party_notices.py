"""Writes THIRD-PARTY-NOTICES.txt: the licences of the toolchain's runtime
libraries that are linked into the programs, as the copyright files of the
toolchain's Debian packages on this machine state them.

third_party_notices.py COMPILER OUT    the notices of COMPILER's runtime
third_party_notices.py --libraries     each library and its part, a line each

packaging/sbom.py imports it for the same parts, their packages and licences.
The text names the version as @VERSION@, for ./package to fill in.

The release check reads the programs' link maps and fails on a runtime
library that LIBRARIES does not name, so none can ship without its notice.
"""
import os
import re
import subprocess
import sys

GCC = "GCC runtime libraries (libstdc++, libgcc)"
WINPTHREADS = "winpthreads (POSIX threads for Windows)"
MINGW = "mingw-w64 runtime (C runtime start-up, msvcrt glue, import libraries)"

# Every runtime library that may be linked, by its name in the link map.
LIBRARIES = {
    "libstdc++.a": GCC, "libgcc.a": GCC, "libgcc_eh.a": GCC,
    "crtbegin.o": GCC, "crtend.o": GCC,
    "libpthread.a": WINPTHREADS, "libwinpthread.a": WINPTHREADS,
    **{name: MINGW for name in (
        "crt2.o crt2u.o libmingw32.a libmingwex.a libmoldname.a libmsvcrt.a "
        "libadvapi32.a libcomctl32.a libcomdlg32.a libgdi32.a libkernel32.a libntdll.a "
        "libole32.a liboleaut32.a libshell32.a libshlwapi.a libuser32.a libuuid.a "
        "libversion.a").split()},
}

# Each part: the library whose Debian package's copyright file holds its
# licence, and what of that file applies.
PARTS = {
    # The file is free text: the GCC statement with its list of runtime
    # libraries, and the exception, each up to the text that follows it.
    # Its licence, as an SPDX expression, is stated here for that reason.
    GCC: ("libstdc++.a", {"ranges": [(r"^GCC is Copyright \(C\)", r"^The libbacktrace library"),
                                     (r"^GCC RUNTIME LIBRARY EXCEPTION$", r"^libquadmath/")],
                          "spdx": "GPL-3.0-or-later WITH GCC-exception-3.1"}),
    WINPTHREADS: ("libpthread.a", {"files": ["mingw-w64-libraries/winpthreads/*",
                                             "mingw-w64-libraries/winpthreads/include/pthread.h"]}),
    MINGW: ("libmingwex.a", {"files": ["*", "mingw-w64-crt/crt/*"]}),
}

# The SPDX identifier of each licence name that the copyright files' paragraphs
# above use; one without an SPDX identifier is a LicenseRef of its own.
SPDX = {"expat": "MIT", "ZPL-2.1": "ZPL-2.1", "public-domain": "LicenseRef-public-domain",
        "BSD-3-clause-Lockless": "LicenseRef-BSD-3-clause-Lockless"}

INTRODUCTION = """\
DateFormatCheck @VERSION@: third-party notices

DateFormatCheck.exe 與 dfcheck.exe 以靜態連結的方式包含了編譯器（GCC 與
mingw-w64）的執行階段程式庫的一部分。以下是這些部分的授權條款，照錄自建置這個
版本的 Debian 系統上工具鏈套件的版權檔案。

DateFormatCheck.exe and dfcheck.exe contain parts of the runtime libraries
of the compiler that built them (GCC with mingw-w64), linked statically.
Their licences follow, as the copyright files of the toolchain's packages
state them on the Debian system that built this release; a path under
/usr/share names a file of that system.
"""


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def package_of(path):
    """The Debian package that installed PATH, and its version."""
    package = run("dpkg-query", "-S", os.path.realpath(path)).split(":")[0]
    return package, run("dpkg-query", "-W", "-f=${Version}", package)


def line_ranges(text, rule):
    """The lines from each range's first mark up to its second, which is left out."""
    lines = text.splitlines()
    taken = []
    for start, stop in rule["ranges"]:
        first = next(i for i, line in enumerate(lines) if re.search(start, line))
        end = next(i for i in range(first, len(lines)) if re.search(stop, lines[i]))
        taken.append("\n".join(lines[first:end]).strip())
    return "\n\n".join(taken)


def paragraphs(text):
    """The paragraphs of a machine-readable copyright file, as field dicts."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name].append(line)
            else:
                name, _, value = line.partition(":")
                fields[name] = [value.strip()]
        result.append(fields)
    return result


def licence_text(lines):
    return "\n".join("" if line.strip() == "." else line[1:] for line in lines)


def dep5_paragraphs(text, rule):
    """The Files paragraphs whose first pattern is one of RULE's, each with
    its licence's text, whether in the paragraph or in a paragraph of its own."""
    found = paragraphs(text)
    licences = {p["License"][0]: p["License"][1:]
                for p in found if "Files" not in p and "License" in p}
    taken = []
    for pattern in rule["files"]:
        paragraph = next(p for p in found if p.get("Files", [None])[0] == pattern)
        name = paragraph["License"][0]
        body = paragraph["License"][1:] or licences[name]
        files = "\n       ".join(line.strip() for line in paragraph["Files"] if line.strip())
        taken.append(f"Files: {files}\nCopyright: {' '.join(paragraph['Copyright'])}\n"
                     f"License: {name}\n\n{licence_text(body)}")
    return "\n\n".join(taken)


def copyright_of(package):
    with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as file:
        return file.read()


def spdx_of(part, package):
    """PART's licence as an SPDX expression, from its paragraphs in PACKAGE's
    copyright file; a licence name that SPDX does not map stops the build."""
    rule = PARTS[part][1]
    if "spdx" in rule:
        return rule["spdx"]
    found = paragraphs(copyright_of(package))
    names = [next(p for p in found if p.get("Files", [None])[0] == pattern)["License"][0]
             for pattern in rule["files"]]
    unknown = [name for name in names if name not in SPDX]
    if unknown:
        sys.exit(f"no SPDX identifier for the licence {unknown[0]} of {part}")
    return " AND ".join(dict.fromkeys(SPDX[name] for name in names))


def linked_files(link_map):
    """The toolchain's archives that gave members, and the toolchain's objects
    loaded, as the linker's map names them (the project's own are relative)."""
    files, members = [], False
    with open(link_map, encoding="utf-8") as file:
        for line in file:
            if line.startswith("Archive member included"):
                members = True
            elif line.startswith(("Discarded input sections", "Memory Configuration")):
                members = False
            elif members and line.startswith("/"):
                files.append(line.split("(")[0].strip())
            elif line.startswith("LOAD /") and line.rstrip().endswith(".o"):
                files.append(line.split()[1])
    return list(dict.fromkeys(files))


def notices(compiler):
    sections = [INTRODUCTION]
    for part, (library, rule) in PARTS.items():
        package, package_version = package_of(run(compiler, f"-print-file-name={library}"))
        text = copyright_of(package)
        taken = dep5_paragraphs(text, rule) if "files" in rule else line_ranges(text, rule)
        sections.append(f"== {part} ==\n\n(from /usr/share/doc/{package}/copyright, "
                        f"{package} {package_version})\n\n{taken}\n")
    return "\n".join(sections)


def main():
    if sys.argv[1:] == ["--libraries"]:
        for library, part in LIBRARIES.items():
            print(f"{library}\t{part}")
        return
    compiler, out = sys.argv[1:]
    text = notices(compiler)
    with open(out, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
