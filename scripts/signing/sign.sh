#!/usr/bin/env bash
# Signs a PE file (exe or dll) with a certificate of a set made by make-test-pki.sh.
#   sign.sh PKI_DIR WHICH IN OUT
# WHICH names the signer (vendor, vendor-long, other). IN is left as it is; OUT is replaced.
# The signature is an embedded Authenticode signature, SHA-256, with no time stamp (no
# network is used), carrying the signer's certificate and the authority's.
set -euo pipefail

if (($# != 4)); then
  sed -n '2,6p' "$0" >&2
  exit 2
fi
pki=$1 which=$2 in=$3 out=$4
if [[ ! -f $pki/$which.chain.pem || ! -f $pki/$which.key ]]; then
  echo "sign: no signer '$which' in $pki" >&2
  exit 2
fi
rm -f "$out"
osslsigncode sign -certs "$pki/$which.chain.pem" -key "$pki/$which.key" -h sha256 \
  -in "$in" -out "$out" >/dev/null
