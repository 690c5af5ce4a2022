"""Settings dialogs of the sheet's general functions: presets, current settings, page order,
poster, header and footer, quality, message box, maintenance and debug output."""
from dlgkit import BUTTON_H, MARGIN, Dialog

BROWSE_W = 52


def current_settings():
    d = Dialog(3490, "CURRENT_SETTINGS", "CURSET", "settings", "Cari parametrlər", 127, 320, "3491-3494",
               "current settings")
    # The driver draws the list of chosen settings into this area.
    d.add("panel", 3491, "LIST", "", 7, 7, 113, 256)
    d.check(3492, "ALWAYS_SHOW", "Həmişə göstər", 7, 268, 113)
    d.button(3494, "OUTPUT", "Çıxış parametrləri...", 7, 281, 113)
    d.button(3493, "CLOSE", "Bağla", 70, 299, 50, default=True)
    return d


def output_settings():
    d = Dialog(4600, "OUTPUT_SETTINGS", "OUTPUT", "settings", "Çıxış parametrləri", 188, 79, "4601-4605",
               "output of the current settings list")
    d.radio(4601, "THIS_PRINTER", "Bu printerdə çap et", 14, 9, 160)
    d.radio(4602, "OTHER_PRINTER", "Başqa printerdə çap et", 14, 23, 160)
    d.radio(4603, "FILE", "Fayla saxla", 14, 37, 160)
    d.ok_cancel_help(4604, 4605)
    return d


def preset_manager():
    d = Dialog(3800, "PRESET_MANAGER", "PRESET", "settings", "Fərdi Parametrlər", 417, 290, "3801-3820",
               "preset manager")
    d.label(3801, "LIST_LABEL", "Parametrlər siyahısı:", 7, 7, 150)
    d.add("presets", 3802, "LIST", "", 7, 18, 150, 196)
    d.button(3810, "SAVE", "Saxla", 7, 218, 48)
    d.button(3811, "DELETE", "Sil", 58, 218, 48)
    d.button(3812, "SHOW", "Göstər", 109, 218, 48)
    d.button(3813, "HIDE", "Gizlət", 7, 236, 48)
    d.button(3814, "RESTORE", "Bərpa et", 58, 236, 48)

    right_x, label_w = 165, 60
    field_x = right_x + label_w + 4
    field_w = 410 - field_x
    d.label(3803, "NAME_LABEL", "Ad:", right_x, 10, label_w)
    d.edit(3804, "NAME", field_x, 7, field_w)
    d.label_combo(3807, 3815, "ICON", "Nişan:", right_x, 25, label_w, 100)
    d.label(3805, "COMMENT_LABEL", "Şərh (ixtiyari):", right_x, 45, label_w)
    d.edit(3806, "COMMENT", field_x, 43, field_w, 36, kind="memo")
    d.value(3808, "DATE_TIME", right_x, 84, 410 - right_x)
    d.label(3818, "SETTINGS_LABEL", "Seçilmiş parametrlər:", right_x, 98, 150)
    d.add("info_list", 3809, "SETTINGS", "", right_x, 109, 410 - right_x, 150)

    bottom = 290 - MARGIN - BUTTON_H
    d.button(3816, "IMPORT", "İdxal et...", 7, bottom, 60)
    d.button(3817, "EXPORT", "İxrac et...", 71, bottom, 60)
    d.buttons_right([(3819, "CLOSE", "Bağla"), (3820, "HELP", "Yardım")])
    return d


def message_box():
    d = Dialog(4090, "MESSAGE_BOX", "MSGBOX", "settings", "", 247, 96, "4091-4095",
               "message box with a do-not-show-again choice")
    d.add("icon", 4091, "ICON", "", 7, 7, 21, 20)
    d.label(4092, "MESSAGE", "", 34, 9, 206, 40)
    d.check(4093, "DO_NOT_SHOW", "Bu mesajı bir daha göstərmə", 34, 54, 206)
    # The driver names the two answers for each message.
    d.buttons_right([(4094, "FIRST", ""), (4095, "SECOND", "")])
    return d


def page_order():
    d = Dialog(3920, "PAGE_ORDER", "PGORDER", "settings", "Səhifə ardıcıllığı parametrləri", 164, 153,
               "3921-3932", "page order of several pages per sheet")
    d.label(3931, "HINT", "Səhifələrin vərəqdə yerləşmə ardıcıllığını seçin.", 7, 7, 150, 16)
    # Seven orders; the driver names them after the orientation and the pages per sheet.
    for i in range(7):
        d.radio(3921 + i, f"ORDER_{i + 1}", "", 14, 27 + i * 12, 143)
    d.check(3932, "PAGE_BORDERS", "Səhifə haşiyələrini çap et", 7, 114, 150)
    d.buttons_right([(3928, "OK", "Tamam"), (3929, "CANCEL", "Ləğv et"), (3930, "HELP", "Yardım")], width=46)
    return d


def poster_settings():
    d = Dialog(4650, "POSTER", "POSTER", "settings", "Plakat parametrləri", 225, 230, "4651-4658",
               "poster printing")
    d.check(4651, "CUTTING_GUIDES", "Kəsmə bələdçilərini çap et", 7, 7, 200)
    d.radio(4652, "ALIGNMENT_MARKS", "Üst-üstə düşən tənzimləmə işarələri", 19, 21, 190)
    d.radio(4653, "TRIM_LINES", "Kəsmə xətləri", 19, 34, 190)
    d.label(4654, "PANELS_LABEL", "Çap edilməyəcək panelləri seçin:", 7, 52, 200)
    # The driver draws the poster's panels here; a click includes or leaves out a panel.
    d.add("panel", 4657, "PANELS", "", 7, 63, 211, 138, style="SS_NOTIFY")
    d.ok_cancel_help(4655, 4656, 4658)
    return d


def header_footer():
    d = Dialog(4550, "HEADER_FOOTER", "HDRFTR", "settings", "Yuxarı sərlövhə/Aşağı sərlövhə parametrləri", 277,
               94, "4551-4566", "header and footer")
    places = [("TOP_LEFT", "Yuxarı sol:"), ("TOP_CENTRE", "Yuxarı mərkəz:"), ("TOP_RIGHT", "Yuxarı sağ:"),
              ("BOTTOM_LEFT", "Aşağı sol:"), ("BOTTOM_CENTRE", "Aşağı mərkəz:"), ("BOTTOM_RIGHT", "Aşağı sağ:")]
    column_w, column_step = 83, 90
    for i, (name, text) in enumerate(places):
        x = MARGIN + (i % 3) * column_step
        y = 7 + (i // 3) * 28
        d.label(4551 + 2 * i, f"{name}_LABEL", text, x, y, column_w)
        d.combo(4552 + 2 * i, name, x, y + 10, column_w)
    bottom = 94 - MARGIN - BUTTON_H
    d.button(4563, "RESTORE_DEFAULTS", "Standartları bərpa et", MARGIN, bottom, 84)
    d.ok_cancel_help(4564, 4565, 4566)
    return d


def quality():
    d = Dialog(5720, "QUALITY", "QUALITY", "settings", "Keyfiyyət parametrləri", 231, 120, "5721-5728",
               "balance of speed and quality")
    d.value(5721, "CURRENT", 7, 7, 217)
    d.label(5724, "SPEED", "Sürət", 7, 27, 40, kind="label_right")
    d.slider(5722, "BALANCE", 51, 22, 129, 20)
    d.label(5725, "QUALITY", "Keyfiyyət", 184, 27, 40)
    d.value(5723, "NOTE", 7, 50, 217, 16)
    d.ok_cancel_help(5726, 5727, 5728)
    return d


def maintenance_settings():
    d = Dialog(5660, "MAINTENANCE_SETTINGS", "MAINTSET", "settings", "Texniki xidmət parametrləri", 285, 110,
               "5661-5669", "maintenance log settings")
    d.group(5661, "LOG_GROUP", "Jurnal rejimi", 7, 7, 140, 72)
    for i, (name, text) in enumerate([("LOG_OFF", "Söndürülüb"), ("LOG_SIMPLE", "Sadə"),
                                      ("LOG_STANDARD", "Standart"), ("LOG_ALL", "Hamısı")]):
        d.radio(5662 + i, name, text, 15, 20 + i * 13, 120)
    d.button(5666, "GET_LOG", "Jurnal məlumatlarını əldə et", 155, 11, 123)
    d.button(5667, "DELETE_LOG", "Jurnal məlumatlarını sil", 155, 29, 123)
    d.buttons_right([(5668, "UPDATE", "Yenilə"), (5669, "CLOSE", "Bağla")])
    return d


def debug_output():
    d = Dialog(5680, "DEBUG_OUTPUT", "DEBUGOUT", "settings", "Sazlama üçün fayl çıxarılışı parametrləri", 285,
               292, "5681-5700", "output of files for debugging")
    d.group(5681, "MODE_GROUP", "Rejim", 7, 7, 271, 150)
    modes = [
        ("NORMAL", "Normal", "Çap məlumatları adi qaydada printerə göndərilir."),
        ("DIAGNOSTIC", "Diaqnostika faylı rejimi",
         "Printerin diaqnostika faylı yaradılır; faylı dəstək xidmətinə göndərmək olar."),
        ("SPOOL_FILES", "Drayverin növbə faylları", "Drayverin növbə faylları qovluqda saxlanılır."),
        ("EMF_FILES", "EMF faylları", "Tətbiqdən alınan EMF faylları aşağıda seçilmiş yerə yazılır."),
    ]
    mode_y = [20 + i * 34 for i in range(len(modes))]
    for i, (name, text, _) in enumerate(modes):
        d.radio(5682 + i, name, text, 15, mode_y[i], 200)
    for i, (name, _, note) in enumerate(modes):
        d.label(5686 + i, f"{name}_NOTE", note, 27, mode_y[i] + 12, 245, 16)

    d.group(5690, "EMF_GROUP", "EMF faylının çıxarılışı", 7, 163, 271, 36)
    d.edit(5691, "EMF_PATH", 15, 177, 200)
    d.button(5692, "EMF_BROWSE", "Gözdən keçir...", 219, 177, BROWSE_W)

    d.group(5693, "SPOOL_GROUP", "Növbə qovluğu", 7, 205, 271, 54)
    d.radio(5694, "SPOOL_DEFAULT", "Standart qovluq", 15, 218, 200)
    d.radio(5695, "SPOOL_CHOSEN", "Seçilmiş qovluq:", 15, 237, 70)
    d.edit(5696, "SPOOL_PATH", 89, 235, 126)
    d.button(5697, "SPOOL_BROWSE", "Gözdən keçir...", 219, 235, BROWSE_W)

    d.button(5698, "UPDATE", "Yenilə", MARGIN, 292 - MARGIN - BUTTON_H)
    d.ok_cancel_help(5699, 5700)
    return d


def dialogs():
    return [current_settings(), output_settings(), preset_manager(), message_box(), page_order(),
            poster_settings(), header_footer(), quality(), maintenance_settings(), debug_output()]
