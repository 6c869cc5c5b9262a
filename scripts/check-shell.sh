#!/bin/sh
# Fails, naming the lines, when shellcheck finds a fault in a shell script
# of the repository: every *.sh file and every file whose first line starts
# a shell, and where a disabled warning gives no reason. Sourced files are
# followed (.shellcheckrc at the root). Writes nothing.
set -eu
cd "$(dirname "$0")/.."
shell_scripts() {
  git ls-files | while IFS= read -r file; do
    case $file in
      *.sh) echo "$file" ;;
      *) [ -f "$file" ] && head -n 1 "$file" | grep -q '^#!.*[/ ]\(ba\|da\)\{0,1\}sh$' && echo "$file" ;;
    esac
  done
}
shell_scripts | tr '\n' '\0' | xargs -0 shellcheck
# A warning left alone says why, on the directive's own line.
if shell_scripts | tr '\n' '\0' | xargs -0 grep -n '^[[:space:]]*# shellcheck .*disable=' | grep -v 'disable=[A-Z0-9,]* *# .'; then
  echo "shell: a shellcheck disable without its reason (# why, on the same line)"
  exit 1
fi
echo "shell: every shell script as shellcheck wants it"
