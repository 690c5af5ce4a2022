"""Paper and layout dialogs: user-defined paper sizes, binding, print density, borderless
expansion, paper settings and paper output."""
from dlgkit import MARGIN, Dialog

SIZE_LABEL_W = 40
SIZE_EDIT_W = 36
RANGE_W = 50


def user_paper_size():
    d = Dialog(3860, "USER_PAPER_SIZE", "UPAPER", "settings", "İstifadəçinin təyin etdiyi kağız ölçüsü", 371, 172,
               "3861, 3862, 3864-3884", "user-defined paper size")
    d.label(3861, "SAVED_LABEL", "Saxlanmış kağız ölçüləri:", 7, 7, 120)
    d.add("list", 3862, "SAVED", "", 7, 18, 120, 126)
    d.label(3864, "NAME_LABEL", "Kağız ölçüsünün adı:", 135, 7, 120)
    d.edit(3865, "NAME", 135, 18, 229)
    d.group(3866, "SIZE_GROUP", "Kağızın ölçüsü", 135, 37, 160, 50)
    d.number_row(3867, 3868, 3869, 3870, "WIDTH", "En:", 143, 50, SIZE_LABEL_W, SIZE_EDIT_W, RANGE_W)
    d.number_row(3871, 3872, 3873, 3874, "HEIGHT", "Hündürlük:", 143, 68, SIZE_LABEL_W, SIZE_EDIT_W, RANGE_W)
    d.group(3877, "UNIT_GROUP", "Vahid", 299, 37, 65, 50)
    d.radio(3875, "UNIT_MM", "mm", 307, 51, 50)
    d.radio(3876, "UNIT_INCH", "düym", 307, 67, 50)
    d.check(3883, "AUTO_TWO_SIDED", "Avtomatik 2-tərəfli çap", 135, 94, 160)
    d.check(3882, "ADMIN_PROTECTED", "Administrator qoruması", 135, 108, 160)
    d.button(3878, "SAVE", "Saxla", 135, 125)
    d.button(3879, "DELETE", "Sil", 189, 125)
    d.ok_cancel_help(3880, 3881, 3884)
    return d


def user_paper_size_with_width_list():
    d = Dialog(6300, "USER_PAPER_SIZE2", "UPAPER2", "settings", "İstifadəçinin təyin etdiyi kağız ölçüsü", 398,
               173, "6301-6305, 6308-6326", "user-defined paper size, form with a list of widths")
    d.label(6301, "SAVED_LABEL", "Saxlanmış kağız ölçüləri:", 7, 7, 120)
    d.add("list", 6302, "SAVED", "", 7, 18, 120, 126)
    d.label(6303, "NAME_LABEL", "Kağız ölçüsünün adı:", 135, 7, 120)
    d.edit(6304, "NAME", 135, 18, 256)
    d.group(6305, "SIZE_GROUP", "Kağızın ölçüsü", 135, 37, 256, 50)
    d.number_row(6308, 6309, 6310, 6312, "WIDTH", "En:", 143, 50, SIZE_LABEL_W, SIZE_EDIT_W, RANGE_W)
    # Roll paper comes in fixed widths, offered beside the width.
    d.combo(6311, "WIDTH_LIST", 292, 50, 91)
    d.number_row(6313, 6314, 6315, 6316, "HEIGHT", "Hündürlük:", 143, 68, SIZE_LABEL_W, SIZE_EDIT_W, RANGE_W)
    d.group(6317, "UNIT_GROUP", "Vahid", 135, 92, 100, 28)
    d.radio(6318, "UNIT_MM", "mm", 143, 105, 40)
    d.radio(6319, "UNIT_INCH", "düym", 187, 105, 40)
    d.check(6326, "BORDERLESS", "Haşiyəsiz", 243, 96, 140)
    d.check(6322, "ADMIN_PROTECTED", "Administrator qoruması", 243, 109, 140)
    d.button(6320, "SAVE", "Saxla", 135, 127)
    d.button(6321, "DELETE", "Sil", 189, 127)
    d.ok_cancel_help(6323, 6324, 6325)
    return d


EDGE_COLUMN_STEP = 74
EDGE_PICTURE_W, EDGE_PICTURE_H = 21, 20


def binding_edges(d, group_id, first_id, note_id, y, pictures_above):
    """The three binding edges, each a picture and a radio; the driver sets both after the
    orientation (two-line labels such as "Sol" and "Uzun kənar"). The pictures sit above
    their radios where the dialog has the height, beside them otherwise."""
    height = 78 if pictures_above else 52
    d.group(group_id, "EDGE_GROUP", "Cildləmə kənarı", MARGIN, y, 228, height)
    edges = [("LEFT", "Sol"), ("TOP", "Yuxarı"), ("RIGHT", "Sağ")]
    for i, (name, _) in enumerate(edges):
        column_x = 15 + i * EDGE_COLUMN_STEP
        x = column_x + 26 if pictures_above else column_x
        d.add("icon", first_id + 2 * i, f"EDGE_{name}_PICTURE", "", x, y + 13, EDGE_PICTURE_W, EDGE_PICTURE_H)
    for i, (name, text) in enumerate(edges):
        column_x = 15 + i * EDGE_COLUMN_STEP
        x, radio_y = (column_x + 8, y + 37) if pictures_above else (column_x + 24, y + 11)
        d.radio(first_id + 2 * i + 1, f"EDGE_{name}", text, x, radio_y, 62 if pictures_above else 46,
                20).style += " | BS_MULTILINE"
    d.value(note_id, "EDGE_NOTE", 15, y + height - 16, 212)


def unit_row(d, label_id, mm_id, inch_id, x, y):
    d.label(label_id, "UNIT_LABEL", "Vahid:", x, y + 1, 55)
    d.radio(mm_id, "UNIT_MM", "mm", x + 59, y, 40)
    d.radio(inch_id, "UNIT_INCH", "düym", x + 103, y, 40)


def binding():
    d = Dialog(3965, "BINDING", "BIND", "settings", "Cildləmə parametrləri", 242, 318, "3966-3997",
               "binding edge, margins and booklet")
    binding_edges(d, 3966, 3967, 3997, 7, pictures_above=True)
    d.group(3973, "MARGIN_GROUP", "Cildləmə boşluğu", MARGIN, 92, 228, 74)
    d.number_row(3974, 3975, 3976, 3977, "FRONT_MARGIN", "Ön səhifə:", 15, 106, 55, SIZE_EDIT_W, 60)
    d.number_row(3978, 3979, 3980, 3981, "BACK_MARGIN", "Arxa səhifə:", 15, 124, 55, SIZE_EDIT_W, 60)
    unit_row(d, 3982, 3983, 3984, 15, 145)
    d.group(3985, "START_GROUP", "Başlanğıc səhifə", MARGIN, 173, 228, 30)
    d.radio(3986, "START_FRONT", "Ön səhifə", 15, 187, 100)
    d.radio(3987, "START_BACK", "Arxa səhifə", 119, 187, 100)
    d.group(3988, "BOOKLET_GROUP", "Buklet", MARGIN, 210, 228, 58)
    d.check(3989, "BOOKLET", "Qatlanan buklet", 15, 223, 200)
    d.radio(3990, "BOOKLET_CENTRE", "Ortadan cildləmə", 27, 238, 150)
    d.radio(3991, "BOOKLET_SIDE", "Yandan cildləmə", 27, 252, 150)
    d.button(3992, "DENSITY", "Çap sıxlığı...", MARGIN, 275, 80)
    d.label(3993, "NOTE", "Cildləmə boşluğu üçün çap sahəsi sürüşdürülür.", 91, 275, 144, 16)
    d.ok_cancel_help(3994, 3995, 3996)
    return d


def binding_short():
    d = Dialog(6330, "BINDING2", "BIND2", "settings", "Cildləmə parametrləri", 242, 203, "6331-6353",
               "binding, shorter form")
    binding_edges(d, 6331, 6332, 6353, 7, pictures_above=False)
    d.group(6338, "MARGIN_GROUP", "Cildləmə boşluğu", MARGIN, 63, 228, 50)
    d.number_row(6339, 6340, 6341, 6342, "MARGIN", "Cildləmə boşluğu:", 15, 75, 70, SIZE_EDIT_W, 60)
    unit_row(d, 6343, 6344, 6345, 15, 95)
    d.group(6346, "BOOKLET_GROUP", "Buklet", MARGIN, 117, 228, 40)
    d.check(6347, "BOOKLET", "Buklet", 15, 129, 200)
    d.radio(6348, "BOOKLET_LONG_EDGE", "Uzun kənar", 27, 142, 90)
    d.radio(6349, "BOOKLET_SHORT_EDGE", "Qısa kənar", 121, 142, 90)
    d.ok_cancel_help(6350, 6351, 6352)
    return d


def density_dialog(ident, name, prefix, first, title, types, note):
    """Print density: a document type, and two sliders with their values (density in per
    cent, ink drying time in seconds)."""
    d = Dialog(ident, name, prefix, "settings", "Çap sıxlığının tənzimlənməsi", 295, 171, f"{first}-{first + 20}",
               title)
    d.group(first, "TYPE_GROUP", "Sənədin növü", MARGIN, 7, 110, 72)
    for i, (type_name, text) in enumerate(types):
        d.radio(first + 1 + i, type_name, text, 15, 20 + i * 13, 96)
    d.label(first + 20, "NOTE", note, MARGIN, 85, 110, 40)
    sliders = [("DENSITY", "Çap sıxlığı", "Açıq", "Tünd", "%"),
               ("DRYING_TIME", "Mürəkkəbin quruma müddəti", "Qısa", "Uzun", "san")]
    for i, (slider_name, caption, low, high, unit) in enumerate(sliders):
        base, y = first + 5 + 6 * i, 7 + 67 * i
        d.group(base, f"{slider_name}_GROUP", caption, 123, y, 165, 62)
        d.label(base + 1, f"{slider_name}_LOW", low, 131, y + 16, 22)
        d.slider(base + 2, slider_name, 155, y + 11, 98, 18)
        d.label(base + 3, f"{slider_name}_HIGH", high, 256, y + 16, 24)
        value = d.edit(base + 4, f"{slider_name}_VALUE", 155, y + 35, 30)
        d.label(base + 5, f"{slider_name}_UNIT", unit, value.x + value.w + 4, y + 38, 20)
    d.ok_cancel_help(first + 17, first + 18, first + 19)
    return d


def print_density():
    return density_dialog(4035, "PRINT_DENSITY", "DENSITY", 4036, "print density",
                          [("TEXT", "Mətn"), ("TEXT_GRAPHICS", "Mətn && Qrafika"),
                           ("TEXT_PHOTOS", "Mətn && Fotoşəkillər"), ("USER_DEFINED", "İstifadəçinin təyin etdiyi")],
                          "Mürəkkəb kağızda yayılırsa, çap sıxlığını azaldın.")


def print_density_by_content():
    return density_dialog(6600, "PRINT_DENSITY2", "DENSITY2", 6601, "print density, form by document content",
                          [("TEXT", "Mətn"), ("TEXT_IMAGES", "Təsvirli mətn"), ("IMAGE", "Təsvir"),
                           ("MANUAL", "Əl ilə")],
                          "Çap sıxlığı sənədin növünə görə avtomatik seçilir.")


def expansion():
    d = Dialog(4065, "EXPANSION", "EXPAND", "settings", "Genişlənmə", 247, 190, "4066-4079",
               "expansion of borderless printing")
    d.group(4066, "METHOD_GROUP", "Haşiyəsiz çap", MARGIN, 7, 233, 40)
    d.radio(4067, "AUTO", "Avtomatik genişlənmə", 15, 20, 150)
    d.radio(4068, "KEEP_SIZE", "Ölçünü saxla", 15, 32, 150)
    d.group(4069, "AMOUNT_GROUP", "Genişlənmə dərəcəsi", MARGIN, 52, 233, 56)
    d.slider(4070, "AMOUNT", 15, 64, 217, 18)
    d.label(4071, "MINIMUM", "Minimum", 15, 86, 60)
    d.label(4072, "MIDDLE", "Orta", 94, 86, 60, kind="label_centre")
    d.label(4073, "MAXIMUM", "Maksimum", 172, 86, 60, kind="label_right")
    d.add("icon", 4074, "HINT_ICON", "", MARGIN, 116, 21, 20)
    d.label(4076, "HINT", "Genişlənmə dərəcəsi artdıqca təsvirin kənarlarından daha böyük hissə kəsilir.",
            32, 118, 208, 24)
    d.line(4075, "DIVIDER", MARGIN, 160, 233)
    d.ok_cancel_help(4077, 4078, 4079)
    return d


def paper_settings():
    d = Dialog(4115, "PAPER_SETTINGS", "PAPERSET", "settings", "Kağız parametrləri", 213, 121, "4116-4120",
               "output paper size for a document that does not fit")
    d.label(4116, "MESSAGE", "Sənəd seçilmiş kağız ölçüsündə çap edilə bilməz.\nÇıxış kağızının ölçüsünü seçin.",
            MARGIN, 7, 199, 32)
    d.label(4118, "OUTPUT_SIZE_LABEL", "Çıxış kağızının ölçüsü:", MARGIN, 47, 199)
    d.combo(4117, "OUTPUT_SIZE", MARGIN, 58, 199)
    d.ok_cancel_help(4119, 4120)
    return d


def paper_output():
    d = Dialog(6430, "PAPER_OUTPUT", "PAPEROUT", "settings", "Kağız çıxarılışı parametrləri", 207, 118,
               "6431-6439", "paper output direction and tray")
    d.group(6431, "DIRECTION_GROUP", "Çıxış istiqaməti", MARGIN, 7, 193, 54)
    d.radio(6432, "STANDARD", "Standart", 15, 20, 170)
    d.radio(6433, "NON_STANDARD", "Qeyri-standart", 15, 33, 170)
    d.radio(6434, "EITHER", "İstənilən", 15, 46, 170)
    d.label_combo(6435, 6436, "TRAY", "Çıxış nimçəsi:", MARGIN, 69, 60, 129)
    d.ok_cancel_help(6437, 6438, 6439)
    return d


def dialogs():
    return [user_paper_size(), user_paper_size_with_width_list(), binding(), binding_short(), print_density(),
            print_density_by_content(), expansion(), paper_settings(), paper_output()]
