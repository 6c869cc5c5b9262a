"""Writes THIRD-PARTY-NOTICES.txt: the licences of the toolchain's runtime
libraries that are linked into the programs, as the copyright files of the
toolchain's Debian packages on this machine state them.

third_party_notices.py COMPILER OUT    the notices of COMPILER's runtime
third_party_notices.py --libraries     each library and its part, a line each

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
    GCC: ("libstdc++.a", {"ranges": [(r"^GCC is Copyright \(C\)", r"^The libbacktrace library"),
                                     (r"^GCC RUNTIME LIBRARY EXCEPTION$", r"^libquadmath/")]}),
    WINPTHREADS: ("libpthread.a", {"files": ["mingw-w64-libraries/winpthreads/*",
                                             "mingw-w64-libraries/winpthreads/include/pthread.h"]}),
    MINGW: ("libmingwex.a", {"files": ["*", "mingw-w64-crt/crt/*"]}),
}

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


def notices(compiler):
    sections = [INTRODUCTION]
    for part, (library, rule) in PARTS.items():
        package, package_version = package_of(run(compiler, f"-print-file-name={library}"))
        with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as file:
            text = file.read()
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


main()
