#!/bin/sh
# Installs, with apt-get and only once, whichever of the named Debian
# packages are missing. A name with an architecture (wine32:i386) adds that
# architecture to dpkg first, if it is not there yet. Used by ./run and
# ./test on a fresh machine.
set -eu
missing="" architectures=""
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" && continue
  missing="$missing $package"
  case $package in
    *:*) architectures="$architectures ${package#*:}" ;;
  esac
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=""; fi
for architecture in $architectures; do
  [ "$architecture" = "$(dpkg --print-architecture)" ] && continue
  dpkg --print-foreign-architectures | grep -qx "$architecture" && continue
  echo "Adding the $architecture architecture"
  $sudo dpkg --add-architecture "$architecture"
done
$sudo apt-get update -qq
# shellcheck disable=SC2086 # one package a word
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
