"""Printer dialogs: extended settings, printer and option information, installed options,
printer adjustment, access control and the administrator lock."""
from dlgkit import BUTTON_H, MARGIN, IdPool, Dialog

OFFSET_RANGE = "(-30 - 30)"
OFFSET_UNIT = "× 0,1 mm"
SEND_W = 50


def offset_row(d, ids, unit_id, name, text, x, y, label_w=36):
    """An offset in tenths of a millimetre: label, edit with spin, unit and range."""
    label_id, edit_id, spin_id, range_id = ids
    d.label(label_id, f"{name}_LABEL", text, x, y + 3, label_w)
    edit = d.edit(edit_id, name, x + label_w + 4, y, 30)
    spin = d.spin(spin_id, f"{name}_SPIN", edit)
    d.label(unit_id, f"{name}_UNIT", OFFSET_UNIT, spin.x + spin.w + 4, y + 3, 34)
    d.value(range_id, f"{name}_RANGE", spin.x + spin.w + 42, y + 3, 46, text=OFFSET_RANGE)


def extended_settings():
    d = Dialog(4470, "EXTENDED_SETTINGS", "EXT", "settings", "Genişləndirilmiş parametrlər", 475, 328,
               "4471, 4473-4488, 4501-4529, 4535, 4536, 4540-4548, 56001-56003", "extended settings")
    offsets = IdPool("4473-4488")
    ids = IdPool("4501-4529, 4535, 4536, 4540-4548")

    d.group(4471, "OFFSET_GROUP", "Kağızın yerdəyişməsi", MARGIN, 7, 193, 134)
    for side_i, (side, side_text) in enumerate([("FRONT", "Ön tərəf"), ("BACK", "Arxa tərəf")]):
        y = 19 + side_i * 47
        d.label(ids(), f"{side}_LABEL", side_text, 15, y, 100)
        for row_i, (edge, edge_text) in enumerate([("TOP", "Yuxarı:"), ("LEFT", "Sol:")]):
            offset_row(d, offsets.take(4), ids(), f"{side}_{edge}", edge_text, 23, y + 11 + row_i * 17)
    d.label(ids(), "OFFSET_NOTE", "Çap mövqeyini kağızın ön və arxa tərəfi üçün ayrıca tənzimləyin.", 15, 113, 177,
            24)

    d.group(ids(), "DENSITY_GROUP", "Çap sıxlığı", MARGIN, 146, 193, 44)
    d.label(ids(), "DENSITY_LOW", "Açıq", 15, 162, 18)
    d.slider(ids(), "DENSITY", 35, 158, 84, 18)
    d.label(ids(), "DENSITY_HIGH", "Tünd", 121, 162, 20)
    density = d.edit(ids(), "DENSITY_VALUE", 143, 158, 30)
    d.spin(ids(), "DENSITY_SPIN", density)
    d.label(ids(), "DENSITY_UNIT", "%", 186, 161, 7)

    d.add("icon", ids(), "CAUTION_ICON", "", MARGIN, 198, 21, 20)
    d.label(ids(), "CAUTION", "Bu parametrlər yalnız təcrübəli istifadəçilər üçündür. Yanlış parametrlər çap "
            "xətalarına səbəb ola bilər.", 32, 199, 168, 32)

    check_x, check_w = 215, 245
    d.group(ids(), "PAPER_GROUP", "Kağız", 207, 7, 261, 99)
    paper = [("CHECK_PAPER_WIDTH", "Kağızın enini yoxla"), ("THICK_PAPER", "Qalın kağız və zərflər"),
             ("SHORT_GRAIN", "Qısa lifli kağız"), ("SEPARATOR_PAGE", "Ayırıcı səhifə"),
             ("REMOVE_WHITE_BORDERS", "Ağ haşiyələri sil"),
             ("DRIVER_PAPER_SOURCE", "Həmişə drayverin kağız mənbəyindən istifadə et"),
             ("FACE_DOWN_TWO_SIDED", "2-tərəfli rejimdə üzü aşağı çıxış")]
    for i, (name, text) in enumerate(paper):
        d.check(ids(), name, text, check_x, 19 + 12 * i, check_w)

    d.group(ids(), "PRINT_GROUP", "Çap", 207, 111, 261, 182)
    printing = [("STATUS_MONITOR", "Vantel Vəziyyət Monitorunu aktivləşdir"),
                ("SPOOL_RAW", "RAW məlumatlarını həmişə növbəyə göndər"),
                ("PAGE_RENDERING", "Səhifə renderləmə rejimi"), ("PRINT_AS_BITMAP", "Nöqtəli təsvir kimi çap et"),
                ("SKIP_BLANK_PAGE", "Boş səhifəni ötür"), ("PREVENT_BLANK_PAGES", "Boş səhifələrin qarşısını al"),
                ("CHANGE_RESOLUTION", "Standart ayırdetməni dəyiş")]
    for i, (name, text) in enumerate(printing):
        d.check(ids(), name, text, check_x, 123 + 12 * i, check_w)
    d.label_combo(ids(), ids(), "RESOLUTION", "Ayırdetmə:", 227, 208, 44, 100)
    more = [(ids(), "REFINE_PATTERN", "Təsvir şablonunu dəqiqləşdir"),
            (ids(), "APPLICATION_ICM", "ICM rəng uyğunlaşdırmasını tətbiqlərə həvalə et"),
            (56001, "OUTPUT_FOR_FILING", "Arxivləşdirmə üçün çıxış"),
            (56002, "BAR_CODE_MODE", "Ştrix-kod rejimi"),
            (56003, "DRIVER_COLOUR", "Həmişə drayverin rəng parametrindən istifadə et")]
    for i, (ident, name, text) in enumerate(more):
        d.check(ident, name, text, check_x, 226 + 12 * i, check_w)

    d.button(ids(), "RESTORE_DEFAULTS", "Standartları bərpa et", MARGIN, 328 - MARGIN - BUTTON_H, 90)
    d.ok_cancel_help(ids(), ids(), ids())
    return d


def timer_with_send(d, ids, name, text, x, y, w, field):
    """A timer setting with the value the printer reports and a button that sends it.

    field: "list" for a drop-down list of durations, "minutes" for a number of minutes.
    """
    d.label(ids(), f"{name}_LABEL", text, x, y, w)
    if field == "list":
        d.combo(ids(), name, x, y + 10, 110)
    else:
        minutes = d.edit(ids(), name, x, y + 10, 30, kind="number")
        spin = d.spin(ids(), f"{name}_SPIN", minutes)
        d.label(ids(), f"{name}_UNIT", "dəq", spin.x + spin.w + 4, y + 13, 20)
    d.button(ids(), f"{name}_SEND", "Göndər", x + w - SEND_W, y + 9, SEND_W)
    d.value(ids(), f"{name}_CURRENT", x, y + 27, w, text="Printerin cari dəyəri:")


def printer_id_row(d, ids, x, y, w):
    d.label(ids(), "PRINTER_ID_LABEL", "Printer ID-si:", x, y + 3, 50)
    edit = d.edit(ids(), "PRINTER_ID", x + 54, y, 30, kind="number")
    spin = d.spin(ids(), "PRINTER_ID_SPIN", edit)
    d.value(ids(), "PRINTER_ID_RANGE", spin.x + spin.w + 4, y + 3, 40, text="(0 - 255)")
    d.button(ids(), "ID_SHEET", "Parametrlər vərəqi...", x + w - 75, y, 75)


def sheet_counts(d, ids, x, y, w, printer_text, feeder_text, label_w):
    for i, (name, text) in enumerate([("PRINTER", printer_text), ("FEEDER", feeder_text)]):
        d.label(ids(), f"{name}_SHEETS_LABEL", text, x, y + 14 * i, label_w)
        d.value(ids(), f"{name}_SHEETS", x + label_w + 4, y + 14 * i, 50)


def printer_option_info():
    d = Dialog(4880, "PRINTER_OPTION_INFO", "PRNINFO", "settings", "Printer və Seçim məlumatı", 493, 325,
               "4881-4905, 4907-4913, 4916-4930", "printer and option information")
    ids = IdPool("4881-4905, 4907-4913, 4916-4930")
    left_x, col_w = MARGIN, 236
    inner_x, inner_w = left_x + 8, col_w - 16
    d.group(ids(), "POWER_GROUP", "Enerji", left_x, 7, col_w, 168)
    timer_with_send(d, ids, "POWER_OFF_CONNECTED", "Söndürmə taymeri (qoşulu olduqda):", inner_x, 19, inner_w, "list")
    timer_with_send(d, ids, "POWER_OFF_DISCONNECTED", "Söndürmə taymeri (qoşulu olmadıqda):", inner_x, 58, inner_w,
                    "list")
    d.label(ids(), "POWER_NOTE", "Printer müəyyən müddət istifadə edilmədikdə avtomatik sönür.", inner_x, 96, inner_w,
            16)
    timer_with_send(d, ids, "SLEEP", "Yuxu rejimi taymeri:", inner_x, 116, inner_w, "minutes")
    d.label(ids(), "SLEEP_NOTE", "Printer müəyyən müddət istifadə edilmədikdə yuxu rejiminə keçir.", inner_x, 153,
            inner_w, 16)

    d.group(ids(), "PRINTER_ID_GROUP", "Printer ID-si", left_x, 180, col_w, 72)
    printer_id_row(d, ids, inner_x, 192, inner_w)
    d.value(ids(), "PRINTER_ID_CURRENT", inner_x, 210, inner_w, text="Printerin cari dəyəri:")
    d.label(ids(), "PRINTER_ID_NOTE", "Printer ID-si printerləri şəbəkədə bir-birindən fərqləndirmək üçündür.",
            inner_x, 222, inner_w, 16)

    right_x = 250
    inner_x = right_x + 8
    d.group(ids(), "OPTIONS_GROUP", "Seçimlər", right_x, 7, col_w, 28)
    d.check(ids(), "AUTO_DUPLEXER", "Avtomatik dupleks qurğusu quraşdırılıb", inner_x, 19, inner_w)

    d.group(ids(), "SHEETS_GROUP", "Ötürülmüş vərəqlər", right_x, 40, col_w, 66)
    sheet_counts(d, ids, inner_x, 54, inner_w, "Printerə ötürülmüş vərəqlərin sayı:",
                 "Sənəd ötürücüsünə ötürülmüş vərəqlərin sayı:", 160)
    d.label(ids(), "SHEETS_NOTE", "Vərəqlərin sayı printer tərəfindən hesablanır.", inner_x, 84, 160, 16)
    d.button(ids(), "SHEETS_UPDATE", "Yenilə", right_x + col_w - 8 - SEND_W, 84, SEND_W)

    d.group(ids(), "STATUS_SHEET_GROUP", "Vəziyyət vərəqinin çapı", right_x, 111, col_w, 36)
    d.label(ids(), "STATUS_SHEET_NOTE", "Printerin vəziyyət vərəqini çap edir.", inner_x, 126, 160)
    d.button(ids(), "STATUS_SHEET_PRINT", "Çap et", right_x + col_w - 8 - SEND_W, 123, SEND_W)

    d.group(ids(), "ACCESS_GROUP", "Girişə nəzarət", right_x, 152, col_w, 66)
    d.check(ids(), "ACCESS_CONTROL", "Girişə nəzarəti aktivləşdir", inner_x, 165, inner_w)
    d.check(ids(), "ACCESS_SAVE_PASSWORD", "Parolu yadda saxla", inner_x, 179, 160)
    d.button(ids(), "ACCESS_SETTINGS", "Parametrlər...", right_x + col_w - 8 - SEND_W, 177, SEND_W)
    d.label(ids(), "ACCESS_NOTE", "Printerə giriş üçün istifadəçi adı və parol tələb olunur.", inner_x, 196, inner_w,
            16)

    d.label(ids(), "MONITOR_NOTE", "Printerin cari dəyərləri Vantel Vəziyyət Monitoru vasitəsilə oxunur.", MARGIN,
            262, 479)
    d.button(ids(), "READ_ALL", "Printerdən oxu", MARGIN, 325 - MARGIN - BUTTON_H, 90)
    d.ok_cancel_help(ids(), ids(), ids())
    return d


def printer_option_info_lists():
    d = Dialog(6390, "PRINTER_OPTION_INFO2", "PRNINFO2", "settings", "Printer və Seçim məlumatı", 262, 408,
               "6391-6421", "printer and option information, form with timer lists")
    ids = IdPool("6391-6421")
    group_w, inner_x, inner_w = 248, 15, 232
    d.group(ids(), "POWER_GROUP", "Enerji", MARGIN, 7, group_w, 196)
    timers = [("AUTO_POWER_ON", "Avtomatik yandırma:"), ("AUTO_POWER_OFF", "Enerjinin söndürülməsi taymeri:"),
              ("SLEEP", "Yuxu rejimi taymeri:")]
    for i, (name, text) in enumerate(timers):
        timer_with_send(d, ids, name, text, inner_x, 21 + 52 * i, inner_w, "list")
    d.label(ids(), "POWER_NOTE", "Taymer parametrləri printerin özündə saxlanılır; dəyərlər Vantel Vəziyyət "
            "Monitoru vasitəsilə göndərilir.", inner_x, 176, inner_w, 16)

    d.group(ids(), "OPTIONS_GROUP", "Seçimlər", MARGIN, 211, group_w, 30)
    d.check(ids(), "AUTO_DUPLEXER", "Avtomatik dupleks qurğusu quraşdırılıb", inner_x, 224, inner_w)

    d.group(ids(), "PRINTER_ID_GROUP", "Printer ID-si", MARGIN, 249, group_w, 40)
    printer_id_row(d, ids, inner_x, 264, inner_w)

    d.group(ids(), "SHEETS_GROUP", "Ötürülmüş vərəqlərin sayı", MARGIN, 297, group_w, 56)
    sheet_counts(d, ids, inner_x, 313, inner_w, "Printer:", "Sənəd ötürücüsü:", 100)
    d.button(ids(), "SHEETS_UPDATE", "Yenilə", MARGIN + group_w - 8 - SEND_W, 329, SEND_W)
    d.ok_cancel_help(ids(), ids(), ids())
    return d


def installed_options():
    d = Dialog(5510, "PRINTER_INFO", "PRNOPT", "settings", "Printer məlumatı", 285, 153,
               "5521, 5522, 5527-5530, 5532", "options installed in the printer")
    d.group(5532, "GROUP", "Quraşdırılmış seçimlər", MARGIN, 7, 271, 112)
    d.label(5521, "SOURCES_LABEL", "İxtiyari kağız mənbələri:", 15, 20, 255)
    d.add("multi_list", 5522, "SOURCES", "", 15, 31, 255, 60)
    d.check(5527, "DUPLEXER", "Dupleks qurğusu quraşdırılıb", 15, 98, 255)
    d.ok_cancel_help(5528, 5529, 5530)
    return d


def printer_adjustment():
    d = Dialog(6030, "PRINTER_ADJUSTMENT", "ADJUST", "settings", "Printerin tənzimlənməsi parametrləri", 263, 141,
               "6031-6047", "physical print offsets")
    ids = IdPool("6031-6047")
    d.group(ids(), "OFFSET_GROUP", "Fiziki yerdəyişmə", MARGIN, 7, 249, 58)
    offset_row(d, ids.take(4), ids(), "TOP", "Yuxarı:", 15, 20)
    offset_row(d, ids.take(4), ids(), "LEFT", "Sol:", 15, 38)
    d.group(ids(), "THICK_PAPER_GROUP", "Qalın kağız və zərflər", MARGIN, 70, 249, 42)
    d.check(ids(), "FAST_THICK_PAPER", "Qalın kağız və zərflər üçün sürətli rejim", 15, 83, 233)
    d.label(ids(), "FAST_NOTE", "Sürətli rejim qalın kağızda çap keyfiyyətini azalda bilər.", 27, 97, 221)
    d.button(ids(), "RESTORE_DEFAULTS", "Standartları bərpa et", MARGIN, 141 - MARGIN - BUTTON_H, 90)
    d.ok_cancel_help(ids(), ids())
    return d


def access_control():
    d = Dialog(5001, "ACCESS_CONTROL", "ACCESS", "settings", "Girişə nəzarət parametrləri", 200, 66,
               "5002, 5003, 5005-5009", "user name and password for the printer")
    d.label(5002, "USER_NAME_LABEL", "İstifadəçi adı:", MARGIN, 10, 60)
    d.edit(5003, "USER_NAME", 71, 7, 122)
    d.label(5005, "PASSWORD_LABEL", "Parol:", MARGIN, 28, 60)
    d.edit(5006, "PASSWORD", 71, 25, 122, kind="password")
    d.ok_cancel_help(5007, 5008, 5009)
    return d


# Administrator lock: one row per lockable setting, with a padlock picture the driver sets,
# the lock check box, the value in use now and the value to lock.
LOCK_ICON_X, LOCK_CHECK_X, LOCK_CURRENT_X, LOCK_VALUE_X = 15, 31, 145, 211
LOCK_VALUE_W = 100
LOCK_ROW_H, LOCK_ROW_WITH_BUTTONS_H = 18, 34


def admin_lock():
    d = Dialog(5450, "ADMIN_LOCK", "LOCK", "settings", "Drayver parametrləri", 399, 292, "5451-5495",
               "administrator lock of document settings")
    ids = IdPool("5451-5495")
    d.label(ids(), "NOTE", "Kilidlənmiş parametrləri istifadəçilər dəyişdirə bilməz. Onları yalnız administrator "
            "dəyişə bilər.", MARGIN, 7, 385, 16)
    d.group(ids(), "GROUP", "Administrator kilidi", MARGIN, 27, 385, 236)
    d.label(ids(), "LOCKED_HEADER", "Kilidlənən parametrlər:", LOCK_CHECK_X, 39, 110)
    d.label(ids(), "CURRENT_HEADER", "Cari dəyər:", LOCK_CURRENT_X, 39, 62)
    d.label(ids(), "VALUE_HEADER", "Kilidlənmiş dəyərlər:", LOCK_VALUE_X, 39, 110)
    rows = [("ANTICOPY", "Anti-köçürmə şablonu", True, True), ("WATERMARK", "Su nişanı", True, True),
            ("HEADER_FOOTER", "Yuxarı/Aşağı sərlövhə", False, True),
            ("RESERVE_JOBS", "İşlərin saxlanması", False, False),
            ("COLOUR", "Rəng", False, False), ("TWO_SIDED", "2-tərəfli çap", False, False),
            ("MULTI_PAGE", "Çoxsəhifəli çap", False, False)]
    y = 51
    for name, text, can_edit, has_settings in rows:
        d.add("icon", ids(), f"{name}_PADLOCK", "", LOCK_ICON_X, y + 1, 11, 10)
        d.check(ids(), f"{name}_LOCK", text, LOCK_CHECK_X, y + 2, 110)
        d.value(ids(), f"{name}_CURRENT", LOCK_CURRENT_X, y + 3, 62)
        d.combo(ids(), f"{name}_VALUE", LOCK_VALUE_X, y, LOCK_VALUE_W)
        if can_edit or has_settings:
            button_x = LOCK_VALUE_X
            if can_edit:
                d.button(ids(), f"{name}_EDIT", "Əlavə et/Sil...", button_x, y + 16, 60)
                button_x += 64
            d.button(ids(), f"{name}_SETTINGS", "Parametrlər...", button_x, y + 16, 60)
            y += LOCK_ROW_WITH_BUTTONS_H
        else:
            y += LOCK_ROW_H
    d.add("icon", ids(), "ALL_PADLOCK", "", LOCK_ICON_X, y + 1, 11, 10)
    d.check(ids(), "ALL_LOCK", "Bütün sənəd parametrləri", LOCK_CHECK_X, y + 2, 170)

    bottom = 292 - MARGIN - BUTTON_H
    d.button(ids(), "UNLOCK_ALL", "Bütün kilidləri aç", MARGIN, bottom, 80)
    d.button(ids(), "RESTORE_DEFAULTS", "Standartları bərpa et", 91, bottom, 84)
    d.ok_cancel_help(ids(), ids(), ids())
    return d


def dialogs():
    return [extended_settings(), printer_option_info(), printer_option_info_lists(), installed_options(),
            printer_adjustment(), access_control(), admin_lock()]
