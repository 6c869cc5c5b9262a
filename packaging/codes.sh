# The packages' codes, sourced by build-msi.sh and ./package (README.txt
# names them). Debian's own Python, which build-msi.sh needs for olefile too.
# shellcheck shell=sh
python=/usr/bin/python3

# One fixed upgrade code per processor: every version of a processor's
# package replaces the one before.
x64_upgrade_code=E67260D0-5B98-4AA5-97C3-4E9AD804DF0A
x86_upgrade_code=2FDF97C6-1194-439F-B4CE-40E71B2B926F

upgrade_code_of() {  # upgrade_code_of x64|x86
  case $1 in
    x64) echo "$x64_upgrade_code" ;;
    x86) echo "$x86_upgrade_code" ;;
    *) echo "no such processor: $1" >&2; return 2 ;;
  esac
}

name_uuid() {  # name_uuid PROCESSOR NAME: a name-based UUID in the namespace of its upgrade code
  namespace=$(upgrade_code_of "$1") || return
  "$python" -c 'import sys, uuid
print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$namespace" "$2"
}

# product_code_of PROCESSOR VERSION: the same for every build of a version,
# new for each version.
product_code_of() { name_uuid "$1" "product $2"; }
