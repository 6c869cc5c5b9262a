# The Debian packages that building, running, testing and packaging need.
# The i686 compilers and Wine's 32-bit side build and run the 32-bit programs.
# wixl and msitools build the installers (olefile sets their times), osslsigncode signs.
# shellcheck shell=sh disable=SC2034 # the commands that source this read them
BUILD_PACKAGES="cmake make g++ clang-format shellcheck git libgtest-dev libbenchmark-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-i686 clang libclang-rt-14-dev zip unzip wixl msitools python3 python3-olefile osslsigncode"
# python3: the dfcheck tests parse its JSON and the registry's UTF-16 exports with it.
# openssl: the release check makes a throwaway code-signing certificate;
# python3-jsonschema: it validates the SBOMs and the package manager's
# manifests against their schemas (the CycloneDX ones come from npm), and
# python3-yaml reads the manifests.
RUN_PACKAGES="wine wine64 wine32:i386 fonts-wine xvfb xserver-xephyr xauth x11-utils xdotool xclip imagemagick fonts-wqy-zenhei python3 openssl python3-jsonschema python3-yaml"
