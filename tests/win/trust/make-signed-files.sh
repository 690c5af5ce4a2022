#!/usr/bin/env bash
# Makes the files the signature tests read, with a fresh throw-away authority each run:
#   make-signed-files.sh OUTDIR PROGRAM LIBRARY VENDOR
# PROGRAM and LIBRARY are the unsigned fixture exe and dll. OUTDIR is emptied first.
set -euo pipefail
out=$1 program=$2 library=$3 vendor=$4
signing=$(cd "$(dirname "$0")/../../../scripts/signing" && pwd)

rm -rf "$out"
mkdir -p "$out/dotted.folder"
"$signing/make-test-pki.sh" "$out/pki" "$vendor"
sign() { "$signing/sign.sh" "$out/pki" "$@"; }

cp "$program" "$out/unsigned.exe"
sign vendor "$program" "$out/vendor.exe"
sign vendor "$library" "$out/vendor.dll"
sign vendor-long "$program" "$out/vendor-long.exe"
sign other "$program" "$out/other.exe"

# Accepted extensions written in other cases.
cp "$out/vendor.exe" "$out/VENDOR-UPPER.EXE"
cp "$out/vendor.dll" "$out/Vendor-Mixed.Dll"
# A good signature under a name the launcher does not look at.
cp "$out/vendor.exe" "$out/vendor.zip"
cp "$out/vendor.exe" "$out/vendor.exe.tmp"
cp "$out/vendor.exe" "$out/dotted.folder/vendor"

# One byte of the signed contents changed after signing: a letter of the DOS stub's message,
# which the signature's hash covers.
python3 - "$out/vendor.exe" "$out/tampered.exe" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
at = data.find(b"This program cannot be run")
if at < 0:
    sys.exit("no DOS stub message in " + sys.argv[1])
data[at] ^= 0x20
open(sys.argv[2], "wb").write(data)
PY
