"""Building blocks for the dialog templates of Vantel.dll.

A layout module describes each dialog as a Dialog: identifier, kind, caption, size, and its
controls with identifier, name, text and place in dialog units. make_dialogs.py turns the
descriptions into resource scripts and the header of identifier names.

The driver's interface code finds every dialog and control by number, so a Dialog is given
the exact set of control identifiers it must hold and refuses to be written otherwise.
"""

# Identifiers that the platform defines: the standard buttons and a control without a name.
IDOK, IDCANCEL, IDC_STATIC = 1, 2, -1

FONT_NAME = "MS Shell Dlg 2"
FONT_POINTS = 8

# Common metrics in dialog units.
MARGIN = 7            # from the dialog's edge to its outermost controls
GAP = 4               # between neighbouring controls
BUTTON_W = 50
BUTTON_H = 14
EDIT_H = 14
COMBO_DROP_H = 100    # height of a combo box with its list dropped down
LABEL_H = 8
CHECK_H = 10
SPIN_W = 11
SLIDER_H = 15
ICON_BUTTON_W = 27    # the maintenance page's pictured buttons
ICON_BUTTON_H = 26

# Window styles by the dialog's role. A font is recorded only in a template with DS_SETFONT,
# so the style always carries it; windres adds it to any template with a FONT statement.
DIALOG_KINDS = {
    "property_page": ("WS_CHILD | WS_CAPTION | DS_CONTROL | DS_3DLOOK | DS_SETFONT", None),
    "embedded_page": ("WS_CHILD | WS_VISIBLE | WS_CAPTION | DS_SETFONT", None),
    "maintenance_page": ("WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_3DLOOK | DS_SETFONT", None),
    "settings": ("WS_POPUP | WS_CAPTION | DS_3DLOOK | DS_SETFONT", None),
    "status_panel": ("WS_CHILD | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT", None),
    "question": ("WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT", None),
    "question_with_menu": ("WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT", None),
    "tool_window": ("WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT", "WS_EX_CLIENTEDGE"),
    "sizable_tool_window": ("WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT",
                            "WS_EX_CLIENTEDGE"),
}

# Window class and class styles of each kind of control.
CONTROL_KINDS = {
    "label": ("Static", "SS_LEFT"),
    "label_right": ("Static", "SS_RIGHT"),
    "label_centre": ("Static", "SS_CENTER"),
    # Texts the driver fills in at run time: current values, ranges, the version line.
    "value": ("Static", "SS_LEFTNOWORDWRAP | SS_NOPREFIX"),
    "value_centre": ("Static", "SS_CENTER | SS_NOPREFIX"),
    "group": ("Button", "BS_GROUPBOX"),
    "radio": ("Button", "BS_AUTORADIOBUTTON"),
    "check": ("Button", "BS_AUTOCHECKBOX | WS_TABSTOP"),
    "button": ("Button", "BS_PUSHBUTTON | WS_TABSTOP"),
    "default": ("Button", "BS_DEFPUSHBUTTON | WS_TABSTOP"),
    # Pictured buttons of the maintenance page; the driver gives each its icon.
    "icon_button": ("Button", "BS_PUSHBUTTON | BS_ICON | WS_TABSTOP"),
    "owner_button": ("Button", "BS_OWNERDRAW | WS_TABSTOP"),
    "combo": ("ComboBox", "CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP"),
    "combo_edit": ("ComboBox", "CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP"),
    "colour_combo": ("ComboBoxEx32", "CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP"),
    "list": ("ListBox", "LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP"),
    "info_list": ("ListBox", "LBS_NOSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP"),
    "multi_list": ("ListBox", "LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER"
                   " | WS_TABSTOP"),
    "edit": ("Edit", "ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP"),
    "number": ("Edit", "ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP"),
    "password": ("Edit", "ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP"),
    "memo": ("Edit", "ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP"),
    "readonly": ("Edit", "ES_READONLY | ES_AUTOHSCROLL | WS_BORDER"),
    "slider": ("msctls_trackbar32", "TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | WS_TABSTOP"),
    # The up-down control takes the control before it as its buddy and sits on its right.
    "spin": ("msctls_updown32", "UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS"),
    "presets": ("SysListView32", "LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE"
                " | WS_BORDER | WS_TABSTOP"),
    # Areas the driver paints itself: settings pictures, previews, samples.
    "panel": ("Static", "SS_OWNERDRAW | SS_SUNKEN"),
    "frame": ("Static", "SS_ETCHEDFRAME"),
    "line": ("Static", "SS_ETCHEDHORZ"),
    "vline": ("Static", "SS_ETCHEDVERT"),
    "icon": ("Static", "SS_ICON | SS_CENTERIMAGE"),
    "bitmap": ("Static", "SS_BITMAP"),
}

# A radio button continues the group of the radio just before it; every other control
# starts a group of its own, which also closes the radio group before it. So the radios of
# one choice are added one after the other, and their labels and fields after them.


class LayoutError(Exception):
    pass


def parse_id_list(text):
    """'2751-2772, 2775' -> the set of those identifiers."""
    ids = set()
    for part in text.replace(" ", "").split(","):
        if not part:
            continue
        if "-" in part:
            first, last = part.split("-")
            ids.update(range(int(first), int(last) + 1))
        else:
            ids.add(int(part))
    return ids


class IdPool:
    """Hands out identifiers of a list in ascending order, for dialogs whose controls take
    their numbers by place rather than by a role of their own."""

    def __init__(self, text):
        self._ids = sorted(parse_id_list(text))

    def __call__(self):
        return self._ids.pop(0)

    def take(self, count):
        return tuple(self() for _ in range(count))


class Control:
    __slots__ = ("ident", "name", "kind", "text", "x", "y", "w", "h", "style")

    def __init__(self, ident, name, kind, text, x, y, w, h, style):
        self.ident, self.name, self.kind, self.text = ident, name, kind, text
        self.x, self.y, self.w, self.h, self.style = x, y, w, h, style


class Dialog:
    def __init__(self, ident, name, prefix, kind, caption, width, height, ids, title):
        if kind not in DIALOG_KINDS:
            raise LayoutError(f"{ident}: unknown dialog kind {kind}")
        self.ident, self.name, self.prefix, self.kind = ident, name, prefix, kind
        self.caption, self.width, self.height = caption, width, height
        self.expected_ids = parse_id_list(ids)
        self.title = title  # a short English description for the header of names
        self.controls = []
        self.radio_open = False

    # -- generic -------------------------------------------------------------------------

    def add(self, kind, ident, name, text, x, y, w, h, style=""):
        if kind not in CONTROL_KINDS:
            raise LayoutError(f"{self.ident}: unknown control kind {kind}")
        if "&" in text.replace("&&", ""):
            raise LayoutError(f"{self.ident}/{ident}: a lone '&' would be an access key: {text!r}")
        styles = [CONTROL_KINDS[kind][1]]
        if kind == "radio":
            if not self.radio_open:
                styles.append("WS_GROUP | WS_TABSTOP")
            self.radio_open = True
        else:
            styles.append("WS_GROUP")
            self.radio_open = False
        if style:
            styles.append(style)
        full_name = None if ident in (IDC_STATIC, IDOK, IDCANCEL) else f"IDC_{self.prefix}_{name}"
        self.controls.append(Control(ident, full_name, kind, text, x, y, w, h, " | ".join(styles)))
        return self.controls[-1]

    # -- the common kinds ------------------------------------------------------------------

    def label(self, ident, name, text, x, y, w, h=LABEL_H, kind="label"):
        return self.add(kind, ident, name, text, x, y, w, h)

    def value(self, ident, name, x, y, w, h=LABEL_H, text=""):
        return self.add("value", ident, name, text, x, y, w, h)

    def group(self, ident, name, text, x, y, w, h):
        return self.add("group", ident, name, text, x, y, w, h)

    def radio(self, ident, name, text, x, y, w, h=CHECK_H):
        return self.add("radio", ident, name, text, x, y, w, h)

    def check(self, ident, name, text, x, y, w, h=CHECK_H):
        return self.add("check", ident, name, text, x, y, w, h)

    def button(self, ident, name, text, x, y, w=BUTTON_W, h=BUTTON_H, default=False):
        return self.add("default" if default else "button", ident, name, text, x, y, w, h)

    def combo(self, ident, name, x, y, w, h=COMBO_DROP_H, kind="combo"):
        return self.add(kind, ident, name, "", x, y, w, h)

    def edit(self, ident, name, x, y, w, h=EDIT_H, kind="edit", text=""):
        return self.add(kind, ident, name, text, x, y, w, h)

    def spin(self, ident, name, edit):
        """An up-down control on the right of the edit just added."""
        return self.add("spin", ident, name, "", edit.x + edit.w, edit.y, SPIN_W, edit.h)

    def slider(self, ident, name, x, y, w, h=SLIDER_H):
        return self.add("slider", ident, name, "", x, y, w, h)

    def line(self, ident, name, x, y, w):
        return self.add("line", ident, name, "", x, y, w, 1)

    def vline(self, ident, name, x, y, h):
        return self.add("vline", ident, name, "", x, y, 1, h)

    # -- compound rows ---------------------------------------------------------------------

    def label_combo(self, label_id, combo_id, name, text, x, y, label_w, combo_w):
        """A label on the left of a drop-down list, both on one row."""
        self.label(label_id, f"{name}_LABEL", text, x, y + 3, label_w)
        return self.combo(combo_id, name, x + label_w + GAP, y, combo_w)

    def number_row(self, label_id, edit_id, spin_id, range_id, name, text, x, y, label_w, edit_w=36,
                   range_w=50, kind="edit"):
        """Label, number edit with spin, and a range or unit label after it."""
        self.label(label_id, f"{name}_LABEL", text, x, y + 3, label_w)
        edit = self.edit(edit_id, name, x + label_w + GAP, y, edit_w, kind=kind)
        spin = self.spin(spin_id, f"{name}_SPIN", edit)
        if range_id is not None:
            self.value(range_id, f"{name}_RANGE", spin.x + spin.w + GAP, y + 3, range_w)
        return edit

    def buttons_right(self, buttons, y=None, width=BUTTON_W):
        """A row of push buttons ending at the right margin, e.g. OK, Cancel, Help.

        buttons: (id, name, text) tuples, the first is the default button.
        """
        y = self.height - MARGIN - BUTTON_H if y is None else y
        x = self.width - MARGIN - len(buttons) * width - (len(buttons) - 1) * GAP
        for i, (ident, name, text) in enumerate(buttons):
            self.button(ident, name, text, x, y, width, default=(i == 0))
            x += width + GAP

    def ok_cancel_help(self, ok, cancel, help_id=None, y=None):
        buttons = [(ok, "OK", "Tamam"), (cancel, "CANCEL", "Ləğv et")]
        if help_id is not None:
            buttons.append((help_id, "HELP", "Yardım"))
        self.buttons_right(buttons, y)

    # -- checks ----------------------------------------------------------------------------

    def validate(self):
        """The identifiers are the contract with the driver: exactly the listed ones, once each.
        Places are checked where the platform draws them, by the tests under Wine."""
        ids = [c.ident for c in self.controls if c.ident != IDC_STATIC]
        if len(ids) != len(set(ids)):
            dup = sorted({i for i in ids if ids.count(i) > 1})
            raise LayoutError(f"{self.ident}: identifiers used twice: {dup}")
        if set(ids) != self.expected_ids:
            missing = sorted(self.expected_ids - set(ids))
            extra = sorted(set(ids) - self.expected_ids)
            raise LayoutError(f"{self.ident}: missing {missing}, not in its list {extra}")
        names = [c.name for c in self.controls if c.name]
        if len(names) != len(set(names)):
            raise LayoutError(f"{self.ident}: a control name is used twice")


def rc_literal(text):
    """The text as a windres string literal (UTF-8 script, code page 65001)."""
    out = ['"']
    for ch in text:
        if ch == '"':
            out.append('""')
        elif ch == "\\":
            out.append("\\\\")
        elif ch == "\n":
            out.append("\\n")
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)
