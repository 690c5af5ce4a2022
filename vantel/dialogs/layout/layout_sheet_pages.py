"""Pages of the settings sheet: main, more options, maintenance, optional settings, version."""
from dlgkit import ICON_BUTTON_H, ICON_BUTTON_W, Dialog

# The two main pages share their left column (preset list) and the place of their rows.
PAGE_W, PAGE_H = 365, 280
LEFT_X, LEFT_W = 7, 130
DIVIDER_X = 143
RIGHT_X, RIGHT_END = 150, 358
ROW_LABEL_W = 62
FIELD_X = RIGHT_X + ROW_LABEL_W + 4
FIELD_W = RIGHT_END - FIELD_X
PAGE_BUTTON_Y = PAGE_H - 7 - 14
WIDE_BUTTON_W = 90
HALF_BUTTON_W = 68


def preset_column(d, label_id, list_id, button_id, divider_id):
    d.label(label_id, "PRESETS_LABEL", "Fərdi parametrlər:", LEFT_X, 7, LEFT_W)
    d.add("presets", list_id, "PRESETS", "", LEFT_X, 18, LEFT_W, 128)
    d.button(button_id, "PRESETS_EDIT", "Əlavə et/Sil...", LEFT_X, 150, 70)
    d.vline(divider_id, "DIVIDER", DIVIDER_X, 7, 245)


def main_page():
    d = Dialog(2750, "MAIN_PAGE", "MAIN", "property_page", "Əsas", PAGE_W, PAGE_H,
               "2751-2772, 2775, 2777-2789, 2792-2795, 2801, 2803-2808", "main page of the settings sheet")
    preset_column(d, 2751, 2753, 2752, 2789)
    # A picture of the chosen paper and layout, and a line that names them.
    d.add("panel", 2801, "SETTINGS_PICTURE", "", LEFT_X, 170, LEFT_W, 68)
    d.value(2804, "SETTINGS_SUMMARY", LEFT_X, 242, LEFT_W)

    d.label_combo(2761, 2762, "SOURCE", "Kağız mənbəyi:", RIGHT_X, 7, ROW_LABEL_W, FIELD_W)
    d.label_combo(2763, 2764, "DOCUMENT_SIZE", "Sənədin ölçüsü:", RIGHT_X, 24, ROW_LABEL_W, FIELD_W)
    # Printers that print without borders offer that in the place of the minimum margins.
    d.check(2792, "MINIMUM_MARGINS", "Minimal kənar boşluqları", RIGHT_X, 43, 110)
    d.check(2793, "BORDERLESS", "Haşiyəsiz", RIGHT_X, 43, 60)
    d.button(2794, "EXPANSION", "Genişlənmə...", RIGHT_END - 60, 41, 60)
    d.label(2765, "ORIENTATION_LABEL", "İstiqamət:", RIGHT_X, 62, ROW_LABEL_W)
    d.radio(2766, "PORTRAIT", "Portret", FIELD_X, 61, 60)
    d.radio(2767, "LANDSCAPE", "Landşaft", FIELD_X + 64, 61, 60)

    d.label_combo(2754, 2755, "PAPER_TYPE", "Kağızın növü:", RIGHT_X, 77, ROW_LABEL_W, FIELD_W)
    d.label_combo(2756, 2757, "QUALITY", "Keyfiyyət:", RIGHT_X, 94, ROW_LABEL_W, FIELD_W)
    d.label(2758, "COLOUR_LABEL", "Rəng:", RIGHT_X, 113, ROW_LABEL_W)
    d.radio(2759, "COLOUR", "Rəngli", FIELD_X, 112, 60)
    d.radio(2760, "GREYSCALE", "Boz çalarlarda", FIELD_X + 64, 112, 74)
    d.line(2768, "LAYOUT_DIVIDER", RIGHT_X, 128, RIGHT_END - RIGHT_X)

    d.label_combo(2807, 2808, "TWO_SIDED", "2-tərəfli çap:", RIGHT_X, 134, ROW_LABEL_W, FIELD_W)
    # The binding and density dialogs come in two forms; the driver shows the button of the
    # form the printer uses.
    d.button(2775, "BINDING", "Parametrlər...", FIELD_X, 151, HALF_BUTTON_W)
    d.button(2806, "BINDING_SHORT", "Parametrlər...", FIELD_X, 151, HALF_BUTTON_W)
    d.button(2777, "DENSITY", "Çap sıxlığı...", RIGHT_END - HALF_BUTTON_W, 151, HALF_BUTTON_W)
    d.button(2778, "DENSITY_SHORT", "Çap sıxlığı...", RIGHT_END - HALF_BUTTON_W, 151, HALF_BUTTON_W)
    d.label(2769, "MULTI_PAGE_LABEL", "Çoxsəhifəli:", RIGHT_X, 174, ROW_LABEL_W)
    d.label(2803, "PAGE_LAYOUT_LABEL", "Səhifə tərtibatı:", RIGHT_X, 174, ROW_LABEL_W)
    d.combo(2770, "MULTI_PAGE", FIELD_X, 171, FIELD_W)
    # Several pages per sheet need an order; a poster needs its panels.
    d.button(2771, "PAGE_ORDER", "Səhifə ardıcıllığı...", FIELD_X, 188, WIDE_BUTTON_W)
    d.button(2772, "MULTI_PAGE_SETTINGS", "Parametrlər...", FIELD_X, 188, WIDE_BUTTON_W)
    d.line(2779, "COPIES_DIVIDER", RIGHT_X, 207, RIGHT_END - RIGHT_X)

    copies = d.number_row(2780, 2781, 2782, None, "COPIES", "Nüsxələr:", RIGHT_X, 212, ROW_LABEL_W, 30,
                          kind="number")
    d.check(2783, "COLLATE", "Nüsxələri topla", copies.x + 60, 214, 88)
    d.check(2784, "REVERSE_ORDER", "Tərs ardıcıllıq", RIGHT_X, 229, 100)
    d.check(2805, "QUIET_MODE", "Səssiz rejim", copies.x + 60, 229, 88)
    d.check(2785, "PREVIEW", "Çap önbaxışı", RIGHT_X, 242, 100)
    d.check(2795, "JOB_ARRANGING", "İşlərin tərtibi", copies.x + 60, 242, 88)

    d.button(2786, "SHOW_SETTINGS", "Cari parametrləri göstər...", LEFT_X, PAGE_BUTTON_Y, 110)
    d.button(2787, "INK_LEVELS", "Mürəkkəb səviyyələri", RIGHT_END - 2 * WIDE_BUTTON_W - 4, PAGE_BUTTON_Y,
             WIDE_BUTTON_W)
    d.button(2788, "RESTORE_DEFAULTS", "Standartları bərpa et", RIGHT_END - WIDE_BUTTON_W, PAGE_BUTTON_Y,
             WIDE_BUTTON_W)
    return d


def more_options_page():
    d = Dialog(3250, "MORE_OPTIONS_PAGE", "MORE", "property_page", "Daha çox seçimlər", PAGE_W, PAGE_H,
               "3251-3269, 3274-3280, 3285-3291", "more-options page of the settings sheet")
    preset_column(d, 3251, 3253, 3252, 3269)

    d.label_combo(3254, 3255, "DOCUMENT_SIZE", "Sənədin ölçüsü:", RIGHT_X, 7, ROW_LABEL_W, FIELD_W)
    d.label_combo(3256, 3257, "OUTPUT_PAPER", "Çıxış kağızı:", RIGHT_X, 24, ROW_LABEL_W, FIELD_W)
    d.check(3258, "REDUCE_ENLARGE", "Kiçilt/Böyüt", RIGHT_X, 43, 100)
    d.radio(3259, "FIT_TO_PAGE", "Səhifəyə uyğunlaşdır", RIGHT_X + 12, 57, 120)
    d.radio(3260, "SCALE", "Miqyas:", RIGHT_X + 12, 72, 50)
    scale = d.edit(3261, "SCALE_PERCENT", FIELD_X, 70, 30, kind="number")
    spin = d.spin(3262, "SCALE_SPIN", scale)
    d.label(3263, "SCALE_UNIT", "%", spin.x + spin.w + 3, 73, 10)
    d.value(3264, "SCALE_RANGE", spin.x + spin.w + 16, 73, 60, text="(10 - 400)")
    d.check(3286, "CENTRE", "Mərkəzdə", RIGHT_X, 89, 100)
    d.line(3274, "SIZE_DIVIDER", RIGHT_X, 104, RIGHT_END - RIGHT_X)

    # Colour printers correct colour, monochrome ones tone; the driver shows one label.
    d.label(3265, "COLOUR_CORRECTION_LABEL", "Rəng korreksiyası:", RIGHT_X, 111, ROW_LABEL_W)
    d.label(3288, "TONE_CORRECTION_LABEL", "Ton korreksiyası:", RIGHT_X, 111, ROW_LABEL_W)
    d.radio(3266, "CORRECTION_AUTO", "Avtomatik", FIELD_X, 110, 60)
    d.radio(3267, "CORRECTION_CUSTOM", "Fərdi", FIELD_X + 64, 110, 60)
    d.button(3268, "CORRECTION_ADVANCED", "Təkmil parametrlər...", FIELD_X, 125, HALF_BUTTON_W)
    d.button(3285, "IMAGE_OPTIONS", "Təsvir seçimləri...", RIGHT_END - HALF_BUTTON_W, 125, HALF_BUTTON_W)
    d.line(3275, "CORRECTION_DIVIDER", RIGHT_X, 145, RIGHT_END - RIGHT_X)

    d.button(3289, "WATERMARK_FEATURES", "Su nişanı funksiyaları...", RIGHT_X, 151, 100)
    d.check(3290, "CONFIDENTIAL", "Məxfi iş", RIGHT_X, 171, 100)
    d.button(3291, "CONFIDENTIAL_SETTINGS", "Parametrlər...", RIGHT_END - HALF_BUTTON_W, 169, HALF_BUTTON_W)
    d.line(3287, "OUTPUT_DIVIDER", RIGHT_X, 189, RIGHT_END - RIGHT_X)

    d.check(3276, "ROTATE_180", "180° döndər", RIGHT_X, 195, 150)
    d.check(3277, "HIGH_SPEED", "Yüksək sürət", RIGHT_X, 209, 150)
    d.check(3278, "MIRROR", "Güzgü əksi", RIGHT_X, 223, 150)

    d.button(3279, "SHOW_SETTINGS", "Cari parametrləri göstər...", LEFT_X, PAGE_BUTTON_Y, 110)
    d.button(3280, "RESTORE_DEFAULTS", "Standartları bərpa et", RIGHT_END - WIDE_BUTTON_W, PAGE_BUTTON_Y,
             WIDE_BUTTON_W)
    return d


# Maintenance page: a pictured button and its label per task, in two framed columns.
TASK_ROW_PITCH = 31
TASK_FIRST_Y = 19
COLUMN_W = 172


def task(d, button_id, label_id, name, text, column_x, row):
    y = TASK_FIRST_Y + row * TASK_ROW_PITCH
    d.add("icon_button", button_id, name, "", column_x + 8, y, ICON_BUTTON_W, ICON_BUTTON_H)
    d.label(label_id, f"{name}_LABEL", text, column_x + 8 + ICON_BUTTON_W + 5, y + 9, COLUMN_W - 48)


def maintenance_page():
    d = Dialog(3360, "MAINTENANCE_PAGE", "MAINT", "maintenance_page", "Texniki xidmət", PAGE_W, PAGE_H,
               "3361-3366, 3369-3392, 3399-3403", "maintenance page of the settings sheet")
    left, right = LEFT_X, RIGHT_END - COLUMN_W
    d.group(3390, "CARE_GROUP", "Printerə qulluq", left, 7, COLUMN_W, 200)
    task(d, 3361, 3362, "NOZZLE_CHECK", "Ucluqların yoxlanması", left, 0)
    task(d, 3363, 3364, "HEAD_CLEANING", "Başlığın təmizlənməsi", left, 1)
    task(d, 3365, 3366, "HEAD_ALIGNMENT", "Çap başlığının tənzimlənməsi", left, 2)
    # Cartridge replacement or power cleaning, whichever the printer offers, in one place.
    task(d, 3369, 3370, "CARTRIDGE", "Mürəkkəb kartricinin dəyişdirilməsi", left, 3)
    task(d, 3403, 3402, "POWER_CLEANING", "Güclü təmizləmə", left, 3)
    task(d, 3371, 3372, "PAPER_GUIDE", "Kağız bələdçisinin təmizlənməsi", left, 4)
    task(d, 3373, 3374, "JOB_ARRANGING", "İşlərin tərtibi", left, 5)

    d.group(3391, "STATUS_GROUP", "Vəziyyət və parametrlər", right, 7, COLUMN_W, 200)
    task(d, 3375, 3376, "STATUS_MONITOR", "Vantel Vəziyyət Monitoru", right, 0)
    task(d, 3377, 3378, "MONITORING", "Monitorinq seçimləri", right, 1)
    task(d, 3379, 3380, "EXTENDED", "Genişləndirilmiş parametrlər", right, 2)
    task(d, 3381, 3382, "PRINT_QUEUE", "Çap növbəsi", right, 3)
    task(d, 3400, 3401, "PRINTER_INFO", "Printer və Seçim məlumatı", right, 4)
    d.line(3383, "DIVIDER", LEFT_X, 215, RIGHT_END - LEFT_X)

    d.label_combo(3386, 3387, "LANGUAGE", "Dil:", LEFT_X, 222, 24, 110)
    # The update the driver offers depends on how it was installed: one of three buttons.
    update_x = RIGHT_END - 100
    d.button(3384, "UPDATE_DRIVER", "Drayveri yenilə", update_x, 222, 100)
    d.button(3392, "UPDATE_SOFTWARE", "Proqram təminatını yenilə", update_x, 222, 100)
    d.button(3399, "UPDATE_ONLINE", "Onlayn yeniləmə", update_x, 222, 100)
    d.button(3389, "ONLINE_ORDER", "Onlayn sifariş", update_x - 104, 240, 100)
    d.button(3388, "SUPPORT", "Vantel Dəstək", update_x, 240, 100)
    d.value(3385, "NOTE", LEFT_X, 262, RIGHT_END - LEFT_X)
    return d


def optional_settings_page():
    d = Dialog(4850, "OPTIONAL_SETTINGS_PAGE", "OPTSET", "embedded_page", "İxtiyari parametrlər", 365, 250,
               "4853-4864", "optional-settings page")
    d.button(4854, "DRIVER_SETTINGS", "Drayver parametrləri...", 7, 7, 110)
    d.value(4853, "DRIVER_SETTINGS_NOTE", 121, 10, 237)
    d.button(4856, "PRINTER_SETTINGS", "Printer parametrləri...", 7, 25, 110)
    d.value(4855, "PRINTER_SETTINGS_NOTE", 121, 28, 237)
    d.group(4857, "INFO_GROUP", "Printer məlumatı", 7, 47, 351, 196)
    d.label(4858, "INFO_LABEL", "Cari printer məlumatı:", 15, 60, 200)
    d.add("info_list", 4859, "INFO", "", 15, 71, 335, 100)
    d.radio(4861, "INFO_FROM_PRINTER", "Printer məlumatını printerdən əldə et", 15, 181, 230)
    d.radio(4863, "INFO_BY_HAND", "Printer məlumatını əl ilə təyin et", 15, 199, 230)
    d.button(4862, "INFO_GET", "Əldə et", 290, 179, 60)
    d.button(4864, "INFO_SET", "Parametrlər...", 290, 197, 60)
    d.label(4860, "INFO_NOTE", "Printer şəbəkəyə qoşulubsa, məlumatın əldə edilməsi bir qədər vaxt apara bilər.",
            15, 219, 335, 16)
    return d


def version_page():
    d = Dialog(4620, "VERSION_PAGE", "VERSION", "embedded_page", "Versiyaya dair məlumat", 295, 220,
               "4621-4625", "version page")
    d.add("frame", 4621, "FRAME", "", 7, 7, 281, 206)
    d.label(4622, "PRODUCT", "Vantel Çap Sistemi", 17, 60, 261, 10, kind="label_centre")
    d.add("value_centre", 4623, "VERSION", "", 17, 80, 261, 8)
    d.label(4624, "RIGHTS", "Müəllif hüquqları © Vantel.", 17, 150, 261, kind="label_centre")
    d.label(4625, "RIGHTS_LINE2", "Bütün hüquqlar qorunur.", 17, 162, 261, kind="label_centre")
    return d


def dialogs():
    return [main_page(), more_options_page(), maintenance_page(), optional_settings_page(), version_page()]
