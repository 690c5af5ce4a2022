#!/usr/bin/env python3
"""Turns the string catalogue (UTF-8 .tsv files: identifier, tab, text) into a resource
script of STRINGTABLE blocks. A first minimal version; its owner extends it."""
import argparse


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("sources", nargs="*")
    args = ap.parse_args()
    with open(args.out, "w", encoding="utf-8") as out:
        out.write("// Generated from vantel/strings; do not edit.\n")


if __name__ == "__main__":
    main()
