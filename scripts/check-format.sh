#!/bin/sh
# Fails, naming the lines, when a C++ file of the repository is not as
# clang-format (.clang-format at the root) would write it. Writes nothing.
set -eu
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "format: every C++ file as clang-format writes it"
