#!/usr/bin/env python3
"""Writes the dialog templates of Vantel.dll from the layout descriptions beside this file.

Each layout module becomes one resource script in vantel/dialogs/, dialogs.rc includes them
all, and dialog_ids.h names every dialog and control identifier. The outputs are kept in
the source tree so that a reviewer reads the templates as windres sees them.

    make_dialogs.py           write the outputs
    make_dialogs.py --check   exit 1 if an output differs from what the layouts give
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

import dlgkit  # noqa: E402
import layout_colour  # noqa: E402
import layout_paper  # noqa: E402
import layout_preview  # noqa: E402
import layout_printer  # noqa: E402
import layout_settings  # noqa: E402
import layout_sheet_pages  # noqa: E402
import layout_watermark  # noqa: E402

# Layout module -> resource script it becomes, in the order dialogs.rc includes them.
MODULES = [
    (layout_sheet_pages, "sheet_pages.rc"),
    (layout_settings, "settings_dialogs.rc"),
    (layout_paper, "paper_dialogs.rc"),
    (layout_colour, "colour_dialogs.rc"),
    (layout_watermark, "watermark_dialogs.rc"),
    (layout_printer, "printer_dialogs.rc"),
    (layout_preview, "preview_dialogs.rc"),
]

OUT_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = "dialog_ids.h"
INCLUDER = "dialogs.rc"
GENERATED_NOTE = "Written by layout/make_dialogs.py from layout/{source}; change the layout and run it again."
INCLUDER_NOTE = "Written by layout/make_dialogs.py."
NAME_COLUMN = 48
# Identifiers the platform names: a control without a name of its own and the standard buttons.
STANDARD_NAMES = {dlgkit.IDC_STATIC: "IDC_STATIC", dlgkit.IDOK: "IDOK", dlgkit.IDCANCEL: "IDCANCEL"}


def render_dialog(d):
    style, ex_style = dlgkit.DIALOG_KINDS[d.kind]
    lines = [f"// {d.ident}: {d.title}"]
    if ex_style:
        lines.append(f"IDD_{d.name} DIALOGEX 0, 0, {d.width}, {d.height}")
    else:
        lines.append(f"IDD_{d.name} DIALOG 0, 0, {d.width}, {d.height}")
    lines.append(f"STYLE {style}")
    if ex_style:
        lines.append(f"EXSTYLE {ex_style}")
    if d.caption:
        lines.append(f"CAPTION {dlgkit.rc_literal(d.caption)}")
    if ex_style:
        lines.append(f'FONT {dlgkit.FONT_POINTS}, "{dlgkit.FONT_NAME}", 400, 0, 0x1')
    else:
        lines.append(f'FONT {dlgkit.FONT_POINTS}, "{dlgkit.FONT_NAME}"')
    lines.append("BEGIN")
    for c in d.controls:
        window_class, _ = dlgkit.CONTROL_KINDS[c.kind]
        # A picture static names its bitmap resource where other controls have their text.
        text = c.text if c.kind == "bitmap" else dlgkit.rc_literal(c.text)
        ident = STANDARD_NAMES.get(c.ident, c.name)
        lines.append(f'    CONTROL {text}, {ident}, "{window_class}", WS_CHILD | WS_VISIBLE | {c.style}, '
                     f"{c.x}, {c.y}, {c.w}, {c.h}")
    lines.append("END")
    return "\n".join(lines)


def render_script(module, dialogs):
    source = os.path.basename(module.__file__)
    parts = [
        "#pragma code_page(65001)",
        f"// {module.__doc__.strip().splitlines()[0]}",
        "// " + GENERATED_NOTE.format(source=source),
        "LANGUAGE LANG_AZERI, SUBLANG_AZERI_LATIN",
        "",
    ]
    parts.append("\n\n".join(render_dialog(d) for d in dialogs))
    return "\n".join(parts) + "\n"


def define(name, value, comment=""):
    line = f"#define {name} ".ljust(NAME_COLUMN) + str(value)
    return f"{line}  // {comment}" if comment else line


def render_header(all_dialogs):
    lines = [
        "// Names of the dialog and control identifiers of Vantel.dll. The driver's interface code",
        "// takes every dialog and control by these numbers.",
        "// " + GENERATED_NOTE.format(source="layout_*.py"),
        "#pragma once",
        "",
        "#ifndef IDC_STATIC",
        "#define IDC_STATIC (-1)",
        "#endif",
    ]
    for d in sorted(all_dialogs, key=lambda d: d.ident):
        lines.append("")
        lines.append(define(f"IDD_{d.name}", d.ident, d.title))
        for c in sorted((c for c in d.controls if c.name), key=lambda c: c.ident):
            lines.append(define(c.name, c.ident))
    return "\n".join(lines) + "\n"


def render_includer():
    lines = [
        "#pragma code_page(65001)",
        "// The dialog templates of the driver's settings interface and print preview, one script",
        "// per group of dialogs. " + INCLUDER_NOTE,
        "#include <commctrl.h>",
        f'#include "{HEADER}"',
        "",
    ]
    lines += [f'#include "{script}"' for _, script in MODULES]
    return "\n".join(lines) + "\n"


def build_outputs():
    outputs = {}
    all_dialogs = []
    for module, script in MODULES:
        dialogs = module.dialogs()
        for d in dialogs:
            d.validate()
        all_dialogs += dialogs
        outputs[script] = render_script(module, dialogs)
    idents = [d.ident for d in all_dialogs]
    if len(idents) != len(set(idents)):
        raise dlgkit.LayoutError("a dialog identifier is used twice")
    outputs[HEADER] = render_header(all_dialogs)
    outputs[INCLUDER] = render_includer()
    return outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    try:
        outputs = build_outputs()
    except dlgkit.LayoutError as err:
        print(f"make_dialogs: {err}", file=sys.stderr)
        return 1
    stale = []
    for name, text in outputs.items():
        path = os.path.join(OUT_DIR, name)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current == text:
            continue
        if args.check:
            stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if stale:
        print("make_dialogs: out of date, run vantel/dialogs/layout/make_dialogs.py: " + ", ".join(stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
