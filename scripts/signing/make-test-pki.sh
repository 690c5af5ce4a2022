#!/usr/bin/env bash
# Makes a throw-away certificate authority and code-signing certificates for tests and demos.
#   make-test-pki.sh OUTDIR [VENDOR]
# VENDOR is the vendor name the launcher is built with (upper-case letters, default KORVA).
# OUTDIR is created (or emptied of an earlier set) and receives:
#   root.crt, root.der         the authority's certificate (PEM, DER); its key is not kept
#   WHICH.key, WHICH.chain.pem  key and certificate + authority chain of each signer
#   WHICH.name                  the signer certificate's display name (its subject CN), UTF-8
# with WHICH one of:
#   vendor       CN is the vendor name alone
#   vendor-long  CN holds the vendor name in mixed case inside a longer name
#   other        another publisher, issued by the same authority
# Sign with sign.sh. Nothing made here is meant to be kept: make a new set for each run.
set -euo pipefail

if (($# < 1 || $# > 2)); then
  sed -n '2,13p' "$0" >&2
  exit 2
fi
out=$1
vendor=${2:-KORVA}
if [[ ! $vendor =~ ^[A-Z]+$ ]]; then
  echo "make-test-pki: the vendor name must be upper-case letters A to Z, not '$vendor'" >&2
  exit 2
fi

# The vendor name with every second letter in lower case (KORVA -> KoRvA): the launcher must
# find it whatever the case.
mixed=
for ((i = 0; i < ${#vendor}; i++)); do
  c=${vendor:i:1}
  if ((i % 2)); then mixed+=${c,,}; else mixed+=$c; fi
done

declare -A subject_cn=(
  [vendor]="$vendor"
  [vendor-long]="Printworks ${mixed} Imaging Ltd"
  [other]="Halvorsen Lindqvist Oy"
)

if [[ ${subject_cn[other]^^} == *"$vendor"* ]]; then
  echo "make-test-pki: the other publisher's name would contain the vendor name $vendor" >&2
  exit 2
fi

mkdir -p "$out"
rm -f "$out"/root.* "$out"/*.key "$out"/*.chain.pem "$out"/*.name
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/root.ext" <<'CONF'
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
CONF
cat > "$work/signer.ext" <<'CONF'
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
CONF

# The authority: self-signed, with a key that lives only as long as this script.
openssl req -new -x509 -newkey rsa:2048 -nodes -sha256 -days 30 \
  -subj "/O=Pathmoor Test/CN=Pathmoor Test Root" \
  -keyout "$work/root.key" -out "$out/root.crt" \
  -extensions v3_root -config <(printf '[req]\ndistinguished_name=dn\n[dn]\n[v3_root]\n'; cat "$work/root.ext") \
  2>/dev/null
openssl x509 -in "$out/root.crt" -outform DER -out "$out/root.der"

serial=1000
for which in vendor vendor-long other; do
  cn=${subject_cn[$which]}
  openssl req -new -newkey rsa:2048 -nodes -sha256 -subj "/O=Pathmoor Test/CN=$cn" \
    -keyout "$out/$which.key" -out "$work/$which.csr" 2>/dev/null
  serial=$((serial + 1))
  openssl x509 -req -in "$work/$which.csr" -CA "$out/root.crt" -CAkey "$work/root.key" \
    -set_serial "$serial" -days 30 -sha256 -extfile "$work/signer.ext" -out "$work/$which.crt" 2>/dev/null
  cat "$work/$which.crt" "$out/root.crt" > "$out/$which.chain.pem"
  printf '%s' "$cn" > "$out/$which.name"
done
