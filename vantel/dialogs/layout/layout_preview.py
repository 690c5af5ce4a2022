"""Dialogs of the print preview window: status panel, questions, magnifier and poster windows."""
from dlgkit import BUTTON_H, BUTTON_W, IDCANCEL, IDC_STATIC, IDOK, Dialog

STATUS_BUTTON_W, STATUS_BUTTON_H = 180, 30


def status_panel():
    d = Dialog(32033, "PREVIEW_STATUS", "PVSTATUS", "status_panel", "", 252, 127, "32048, 32049",
               "status panel of the print preview window")
    # The text lies over the disabled button, which only gives it a raised face: it comes
    # first, so that it is above the button in the z-order, and the button leaves it unpainted.
    button_x = (252 - STATUS_BUTTON_W) // 2
    d.label(32049, "MESSAGE", "", button_x + 4, 33, STATUS_BUTTON_W - 8, kind="value_centre")
    d.add("button", 32048, "MESSAGE_FACE", "", button_x, 22, STATUS_BUTTON_W, STATUS_BUTTON_H,
          style="WS_DISABLED | WS_CLIPSIBLINGS")
    d.add("bitmap", IDC_STATIC, "LOGO", "IDB_LOGO", 14, 88, 80, 26)
    # Last, so that the frame lies below everything it surrounds and clips none of it.
    d.group(IDC_STATIC, "FRAME", "", 7, 4, 238, 116)
    return d


def close_question():
    d = Dialog(32034, "PREVIEW_CLOSE", "PVCLOSE", "question", "Çap önbaxışı", 203, 63, "1, 2",
               "question when the print preview closes")
    d.label(IDC_STATIC, "QUESTION", "Önbaxış bağlanır. Sənədi çap etmək istəyirsinizmi?", 7, 9, 189, 16)
    y = 63 - 7 - BUTTON_H
    d.button(IDOK, "YES", "Bəli", 203 // 2 - BUTTON_W - 2, y, default=True)
    d.button(IDCANCEL, "NO", "Xeyr", 203 // 2 + 2, y)
    return d


def go_to_page():
    d = Dialog(32035, "PREVIEW_GOTO", "PVGOTO", "question_with_menu", "Çap önbaxışı", 243, 81, "2, 32046, 32047",
               "go-to-page question of the print preview")
    d.label(IDC_STATIC, "PAGE_LABEL", "Səhifə nömrəsini daxil et :", 14, 24, 110)
    d.edit(32046, "PAGE", 128, 21, 60, kind="number")
    y = 81 - 7 - BUTTON_H
    d.button(32047, "GO", "Keç", 243 - 7 - 2 * BUTTON_W - 4, y, default=True)
    d.button(IDCANCEL, "CLOSE", "Bağla", 243 - 7 - BUTTON_W, y)
    return d


def magnifier():
    return Dialog(32036, "PREVIEW_MAGNIFIER", "PVMAGNIFIER", "sizable_tool_window", "Böyüt", 230, 151, "",
                  "magnifier window of the print preview (drawn at run time)")


def poster():
    return Dialog(32037, "PREVIEW_POSTER", "PVPOSTER", "tool_window", "Plakat", 230, 151, "",
                  "poster window of the print preview (drawn at run time)")


def dialogs():
    return [status_panel(), close_question(), go_to_page(), magnifier(), poster()]
