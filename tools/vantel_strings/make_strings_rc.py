#!/usr/bin/env python3
"""Turns the string catalogue of Vantel.dll into a resource script of STRINGTABLE blocks.

Source files (vantel/strings/*.tsv) are UTF-8 without a byte-order mark, with LF line ends.
A line starting with '#' is a comment and an empty line is ignored; every other line is a
decimal identifier (1 to 65535), one TAB and the text, which runs to the end of the line, so
trailing spaces belong to it. In the text, \\n, \\r, \\0, \\t and \\\\ stand for line feed,
carriage return, NUL, tab and backslash; a backslash before anything else is an error, and
everything else, % included, is literal.

Anything doubtful stops the build with "file:line: message" on stderr and no output written:
a malformed line, a bad escape, a raw control character, an empty text, an identifier out of
range or defined twice, and a text with printf placeholders that is not a well-formed format.

The script is written for GNU windres with "-c 65001": text stays UTF-8 in the script, and
only what windres would read differently is escaped (see rc_literal).

    make_strings_rc.py --out vantel_strings.rc FILE...   write the resource script
    make_strings_rc.py --stats FILE...                    print counts of the catalogue
"""
import argparse
import os
import re
import sys

MAX_ID = 65535
MAX_LENGTH = 65535  # a string-table slot's length is one 16-bit word, in UTF-16 units

ESCAPES = {"n": "\n", "r": "\r", "0": "\0", "t": "\t", "\\": "\\"}


class CatalogueError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


class Row:
    __slots__ = ("ident", "text", "path", "line")

    def __init__(self, ident, text, path, line):
        self.ident, self.text, self.path, self.line = ident, text, path, line


def unescape(raw):
    """Expands the escapes of one text; raises ValueError naming the fault."""
    out = []
    i = 0
    while i < len(raw):
        ch = raw[i]
        if ch == "\\":
            if i + 1 >= len(raw):
                raise ValueError("backslash at the end of the text (write \\\\ for a backslash)")
            nxt = raw[i + 1]
            if nxt not in ESCAPES:
                raise ValueError(f"unknown escape \\{nxt} at column {i + 1} "
                                 "(allowed: \\n \\r \\0 \\t \\\\)")
            out.append(ESCAPES[nxt])
            i += 2
            continue
        if ord(ch) < 0x20 or ord(ch) == 0x7F:
            raise ValueError(f"raw control character U+{ord(ch):04X} at column {i + 1} "
                             "(write it as an escape)")
        if ch == "\ufeff":
            raise ValueError(f"byte-order mark inside the text at column {i + 1}")
        out.append(ch)
        i += 1
    return "".join(out)


# One printf conversion as the driver's messages use them: %% or
# %[flags][width][.precision][length]conversion. A '-' flag counts only with a width, so that
# an Azerbaijani suffix after a literal percent sign ("400%-dir", "50%-i") is not taken for one.
_CONVERSION = re.compile(
    r"%(?:%|(?:-?[+#0]*[1-9][0-9]*|[+#0]*(?:[1-9][0-9]*|\*)?)(?:\.(?:[0-9]+|\*))?"
    r"(?:hh|h|ll|l|L|I64|I32|I|w|z|j|t)?[diouxXeEfgGaAcCsSpn])")


def placeholders(text):
    """The printf conversions of a text, in order; [] for a text that is no format."""
    return _CONVERSION.findall(text)


def format_fault(text):
    """None when the text is no format or a well-formed one, else what is wrong with it.

    A text is a format when it holds at least one conversion; then every percent sign in it
    must belong to a conversion, since printf would read a stray one as a conversion of its own.
    """
    if not placeholders(text):
        return None
    pos = 0
    while True:
        pos = text.find("%", pos)
        if pos < 0:
            return None
        m = _CONVERSION.match(text, pos)
        if not m:
            return (f"the text holds printf placeholders, but the percent sign at column {pos + 1} "
                    "starts none (write %% for a literal percent sign)")
        pos = m.end()


def read_file(path):
    """Parses one source file into rows; raises CatalogueError on the first fault."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        raise CatalogueError(path, 1, "the file starts with a byte-order mark; save it as UTF-8 without one")
    rows = []
    for number, raw_line in enumerate(data.split(b"\n"), start=1):
        try:
            line = raw_line.decode("utf-8")
        except UnicodeDecodeError as e:
            raise CatalogueError(path, number, f"not valid UTF-8 (byte {e.start + 1} of the line)") from None
        if line.endswith("\r"):
            raise CatalogueError(path, number, "the line ends with CR LF; the files use LF line ends")
        if line == "" or line.startswith("#"):
            continue
        ident_text, tab, raw = line.partition("\t")
        if not tab:
            raise CatalogueError(path, number, "expected an identifier, a TAB and the text")
        if not re.fullmatch(r"[0-9]+", ident_text):
            raise CatalogueError(path, number, f"the identifier {ident_text!r} is not a decimal number")
        ident = int(ident_text)
        if not 1 <= ident <= MAX_ID:
            raise CatalogueError(path, number, f"the identifier {ident} is outside 1 to {MAX_ID}")
        try:
            text = unescape(raw)
        except ValueError as e:
            raise CatalogueError(path, number, str(e)) from None
        if text == "":
            raise CatalogueError(path, number, f"string {ident} has an empty text, which would leave "
                                 "its slot empty; leave the row out instead")
        if len(text.encode("utf-16-le")) // 2 > MAX_LENGTH:
            raise CatalogueError(path, number, f"string {ident} is longer than {MAX_LENGTH} UTF-16 units")
        fault = format_fault(text)
        if fault:
            raise CatalogueError(path, number, f"string {ident}: {fault}")
        rows.append(Row(ident, text, path, number))
    return rows


def read_catalogue(paths):
    """All rows of all files, by identifier; raises CatalogueError on the first fault."""
    by_id = {}
    for path in sorted(paths):
        for row in read_file(path):
            first = by_id.get(row.ident)
            if first is not None:
                raise CatalogueError(row.path, row.line, f"identifier {row.ident} is already defined "
                                     f"at {first.path}:{first.line}")
            by_id[row.ident] = row
    return by_id


def rc_literal(text):
    """The text as a windres string literal (UTF-8 script, code page 65001)."""
    out = ['"']
    prev = ""
    for ch in text:
        if ch == '"':
            out.append('""')
        elif ch == "\\":
            out.append("\\\\")
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "\0":
            # Three octal digits, so that a digit after the NUL is not read into the escape.
            out.append("\\000")
        elif ch == "?" and prev == "?":
            # Keeps "??x" from looking like a trigraph to the preprocessor.
            out.append("\\077")
        else:
            out.append(ch)
        prev = ch
    out.append('"')
    return "".join(out)


def render(by_id):
    lines = [
        "#pragma code_page(65001)",
        "// Generated from vantel/strings/*.tsv by tools/vantel_strings/make_strings_rc.py; do not edit.",
        "LANGUAGE LANG_AZERI, SUBLANG_AZERI_LATIN",
        "",
    ]
    block = None
    for ident in sorted(by_id):
        if ident // 16 != block:
            if block is not None:
                lines.append("END")
                lines.append("")
            block = ident // 16
            lines.append(f"// block {block + 1}: identifiers {block * 16} to {block * 16 + 15}")
            lines.append("STRINGTABLE")
            lines.append("BEGIN")
        lines.append(f"  {ident}, {rc_literal(by_id[ident].text)}")
    if block is not None:
        lines.append("END")
    return "\n".join(lines) + "\n"


def stats(by_id):
    line_feed = sum(1 for r in by_id.values() if "\n" in r.text)
    crlf = sum(1 for r in by_id.values() if "\r\n" in r.text)
    formats = sum(1 for r in by_id.values() if placeholders(r.text))
    blocks = len({i // 16 for i in by_id})
    return (f"strings {len(by_id)}\nblocks {blocks}\nrows with a line feed {line_feed}\n"
            f"rows with a CR LF pair {crlf}\nrows with placeholders {formats}\n")


def main(argv=None):
    ap = argparse.ArgumentParser(description="Writes the string tables of Vantel.dll as a resource script.")
    ap.add_argument("--out", help="resource script to write")
    ap.add_argument("--stats", action="store_true", help="print counts of the catalogue")
    ap.add_argument("sources", nargs="*")
    args = ap.parse_args(argv)
    if not args.out and not args.stats:
        ap.error("give --out, --stats or both")
    try:
        by_id = read_catalogue(args.sources)
    except (CatalogueError, OSError) as e:
        print(f"make_strings_rc: error: {e}", file=sys.stderr)
        # No script from an earlier run may stand in for a catalogue that is now wrong.
        if args.out and os.path.exists(args.out):
            os.remove(args.out)
        return 1
    if args.out:
        # Written whole and then moved, so that a failed run never leaves a partial script.
        tmp = args.out + ".tmp"
        with open(tmp, "w", encoding="utf-8", newline="\n") as out:
            out.write(render(by_id))
        os.replace(tmp, args.out)
    if args.stats:
        sys.stdout.write(stats(by_id))
    return 0


if __name__ == "__main__":
    sys.exit(main())
