"""Watermark, anti-copy pattern, security text and confidential job dialogs."""
from dlgkit import MARGIN, Dialog

# The watermark and anti-copy dialogs share their frame: a preview on the upper left, a
# layout group below it, and the text and its look on the right.
BIG_W, BIG_H = 432, 314
LEFT_W = 193
RIGHT_X, RIGHT_W = 207, 218
RIGHT_LABEL_X, RIGHT_FIELD_X, RIGHT_FIELD_END = 215, 259, 417
LEFT_LABEL_X, LEFT_FIELD_X = 15, 89
BROWSE_W = 54
VALUE_W = 32  # a slider's value edit; its spin takes the right part of it at run time


def preview(d, group_id, panel_id):
    d.group(group_id, "PREVIEW_GROUP", "Önbaxış", MARGIN, 7, LEFT_W, 130)
    d.add("panel", panel_id, "PREVIEW", "", 15, 19, LEFT_W - 16, 110)


def row_label_combo(d, label_id, combo_id, name, text, y, kind="combo", label_x=RIGHT_LABEL_X,
                    field_x=RIGHT_FIELD_X, field_end=RIGHT_FIELD_END):
    d.label(label_id, f"{name}_LABEL", text, label_x, y + 3, field_x - label_x - 4)
    d.combo(combo_id, name, field_x, y, field_end - field_x, kind=kind)


def slider_value(d, ids, name, text, label_x, field_x, y, slider_w, unit):
    """Label, slider, value edit with spin and a unit: five identifiers."""
    d.label(ids[0], f"{name}_LABEL", text, label_x, y + 4, field_x - label_x - 4)
    slider = d.slider(ids[1], name, field_x, y, slider_w)
    value = d.edit(ids[2], f"{name}_VALUE", slider.x + slider.w + 4, y, VALUE_W)
    spin = d.spin(ids[3], f"{name}_SPIN", value)
    d.label(ids[4], f"{name}_UNIT", unit, spin.x + spin.w + 3, y + 3, 12)
    return slider


def slider_ends(d, low_id, high_id, name, low, high, slider):
    y, w = slider.y + slider.h + 1, slider.w // 2 - 1
    d.label(low_id, f"{name}_LOW", low, slider.x, y, w)
    d.label(high_id, f"{name}_HIGH", high, slider.x + slider.w - w, y, w, kind="label_right")


def font_group(d, ids, y):
    """Font, style, colour (a list with colour swatches) and density."""
    group, font_l, font, style_l, style, colour_l, colour, *density = ids
    d.group(group, "FONT_GROUP", "Şrift", RIGHT_X, y, RIGHT_W, 92)
    row_label_combo(d, font_l, font, "FONT", "Şrift:", y + 12)
    row_label_combo(d, style_l, style, "STYLE", "Üslub:", y + 29)
    row_label_combo(d, colour_l, colour, "COLOUR", "Rəng:", y + 46, kind="colour_combo")
    slider = slider_value(d, density[:5], "DENSITY", "Sıxlıq:", RIGHT_LABEL_X, RIGHT_FIELD_X, y + 63, 94, "%")
    slider_ends(d, density[5], density[6], "DENSITY", "Açıq", "Tünd", slider)


def angle_rows(d, ids, y):
    slider = slider_value(d, ids[:5], "ANGLE", "Bucaq:", LEFT_LABEL_X, 63, y, 64, "°")
    d.value(ids[5], "ANGLE_RANGE", slider.x, slider.y + slider.h + 1, 64, text="(-90° - 90°)")


def watermark():
    d = Dialog(4320, "WATERMARK", "WMARK", "settings", "Su nişanı", BIG_W, BIG_H, "4321-4379", "watermark")
    preview(d, 4321, 4322)

    d.group(4323, "SOURCE_GROUP", "Su nişanı", RIGHT_X, 7, RIGHT_W, 70)
    d.radio(4324, "TEXT", "Mətn:", RIGHT_LABEL_X, 21, 40)
    d.radio(4326, "FILE", "Fayl:", RIGHT_LABEL_X, 39, 40)
    d.combo(4325, "TEXT_VALUE", RIGHT_FIELD_X, 19, RIGHT_FIELD_END - RIGHT_FIELD_X, kind="combo_edit")
    d.edit(4327, "FILE_NAME", RIGHT_FIELD_X, 37, RIGHT_FIELD_END - RIGHT_FIELD_X - BROWSE_W - 4)
    d.button(4328, "BROWSE", "Gözdən keçir...", RIGHT_FIELD_END - BROWSE_W, 37, BROWSE_W)
    d.button(4329, "SECURITY_TEXT", "Təhlükəsizlik mətni əlavə et...", RIGHT_FIELD_X, 55, 120)

    font_group(d, (4332, 4333, 4334, 4335, 4336, 4330, 4331, 4337, 4338, 4339, 4340, 4341, 4342, 4343), 82)

    y = 179
    d.group(4344, "POSITION_GROUP", "Mövqe", RIGHT_X, y, RIGHT_W, 67)
    d.label(4345, "POSITION_LABEL", "Mövqe:", RIGHT_LABEL_X, y + 15, 40)
    d.combo(4346, "POSITION", RIGHT_FIELD_X, y + 12, 100)
    d.button(4347, "CENTRE", "Mərkəzləşdir", RIGHT_FIELD_END - 54, y + 12, 54)
    for i, (axis, ids) in enumerate([("X", (4348, 4349, 4350, 4351)), ("Y", (4352, 4353, 4354, 4355))]):
        row_y = y + 29 + 17 * i
        d.label(ids[0], f"{axis}_LABEL", f"{axis}:", RIGHT_LABEL_X, row_y + 4, 40)
        slider = d.slider(ids[1], f"POSITION_{axis}", RIGHT_FIELD_X, row_y, 94)
        value = d.edit(ids[2], f"POSITION_{axis}_VALUE", slider.x + slider.w + 4, row_y, VALUE_W)
        d.spin(ids[3], f"POSITION_{axis}_SPIN", value)

    y = 142
    d.group(4356, "LAYOUT_GROUP", "Tərtibat", MARGIN, y, LEFT_W, 134)
    angle_rows(d, (4357, 4358, 4359, 4360, 4361, 4362), y + 12)
    slider = slider_value(d, (4363, 4364, 4365, 4366, 4367), "SIZE", "Ölçü:", LEFT_LABEL_X, 63, y + 39, 64, "%")
    slider_ends(d, 4368, 4369, "SIZE", "Kiçik", "Böyük", slider)
    d.number_row(4370, 4371, 4372, None, "LINE_HEIGHT", "Sətir hündürlüyü:", LEFT_LABEL_X, y + 66, 70, 30)
    row_label_combo(d, 4373, 4374, "LAYERING", "Laylama:", y + 83, label_x=LEFT_LABEL_X, field_x=LEFT_FIELD_X,
                    field_end=192)
    d.check(4375, "TEXT_ORDER", "Mətn ardıcıllığını dəyiş", LEFT_LABEL_X, y + 101, 177)
    d.check(4376, "FIRST_PAGE_ONLY", "Yalnız birinci səhifə", LEFT_LABEL_X, y + 114, 177)
    d.ok_cancel_help(4377, 4378, 4379)
    return d


def anti_copy_pattern():
    d = Dialog(6180, "ANTICOPY", "ANTICOPY", "settings", "Anti-köçürmə şablonu parametrləri", BIG_W, BIG_H,
               "6181-6231", "anti-copy pattern")
    preview(d, 6181, 6182)

    d.group(6183, "PATTERN_GROUP", "Şablon", RIGHT_X, 7, RIGHT_W, 70)
    d.label(6184, "NAME_LABEL", "Şablonun adı:", RIGHT_LABEL_X, 22, 60)
    d.edit(6185, "NAME", 279, 19, RIGHT_FIELD_END - 279)
    d.label(6186, "TEXT_LABEL", "Mətn:", RIGHT_LABEL_X, 39, 60)
    d.edit(6187, "TEXT", 279, 36, RIGHT_FIELD_END - 279)
    d.button(6188, "SECURITY_TEXT", "Təhlükəsizlik mətni daxil et...", 279, 54, 120)

    font_group(d, (6189, 6190, 6191, 6192, 6193, 6194, 6195, 6196, 6197, 6198, 6199, 6200, 6201, 6202), 82)

    y = 179
    d.group(6203, "RESULT_GROUP", "Surətin nəticəsi", RIGHT_X, y, RIGHT_W, 74)
    d.radio(6204, "NEGATIVE", "Neqativ", RIGHT_LABEL_X, y + 13, 56)
    d.radio(6206, "POSITIVE", "Pozitiv", RIGHT_LABEL_X, y + 33, 56)
    d.label(6205, "NEGATIVE_NOTE", "Gizli mətn surətdə ağ hərflərlə görünür.", 275, y + 13, 142, 16)
    d.label(6207, "POSITIVE_NOTE", "Gizli mətn surətdə tünd hərflərlə görünür.", 275, y + 33, 142, 16)
    row_label_combo(d, 6208, 6209, "BACKGROUND", "Fon şablonu:", y + 53, field_x=275)

    y = 142
    d.group(6210, "LAYOUT_GROUP", "Tərtibat", MARGIN, y, LEFT_W, 144)
    combos = dict(label_x=LEFT_LABEL_X, field_x=LEFT_FIELD_X, field_end=192)
    row_label_combo(d, 6211, 6212, "LAYOUT", "Yerləşmə:", y + 12, **combos)
    row_label_combo(d, 6213, 6214, "PATTERN_SIZE", "Şablonun ölçüsü:", y + 29, **combos)
    angle_rows(d, (6215, 6216, 6217, 6218, 6219, 6220), y + 46)
    d.number_row(6221, 6222, 6223, None, "LINE_HEIGHT", "Sətir hündürlüyü:", LEFT_LABEL_X, y + 73, 70, 30)
    row_label_combo(d, 6224, 6225, "LAYERING", "Laylama:", y + 90, **combos)
    row_label_combo(d, 6226, 6227, "SIZE", "Ölçü:", y + 107, **combos)
    d.check(6228, "TEXT_ORDER", "Mətn ardıcıllığını dəyiş", LEFT_LABEL_X, y + 125, 177)
    d.ok_cancel_help(6229, 6230, 6231)
    return d


def user_watermarks():
    d = Dialog(4275, "USER_WATERMARKS", "UWMARK", "settings", "İstifadəçinin təyin etdiyi su nişanları", 183, 217,
               "4276-4293", "user-defined watermarks")
    d.radio(4276, "TEXT", "Mətn", MARGIN, 7, 60)
    d.radio(4277, "BITMAP", "Nöqtəli təsvir", 71, 7, 100)
    d.label(4278, "LIST_LABEL", "Siyahı:", MARGIN, 22, 169)
    d.add("list", 4279, "LIST", "", MARGIN, 32, 169, 50)
    fields = [(4280, 4281, "NAME", "Ad:"), (4282, 4283, "TEXT_VALUE", "Mətn:"),
              (4284, 4285, "FILE_NAME", "Faylın adı:")]
    for i, (label_id, edit_id, name, text) in enumerate(fields):
        y = 87 + 17 * i
        d.label(label_id, f"{name}_LABEL", text, MARGIN, y + 3, 40)
        d.edit(edit_id, name, 51, y, 125)
    d.button(4286, "BROWSE", "Gözdən keçir...", 116, 138, 60)
    d.check(4287, "ADMIN_PROTECTED", "Administrator qoruması", MARGIN, 157, 169)
    d.button(4288, "SAVE", "Saxla", MARGIN, 172)
    d.button(4289, "DELETE", "Sil", 61, 172)
    d.button(4290, "PREVIEW", "Önbaxış", 126, 172)
    d.ok_cancel_help(4291, 4292, 4293)
    return d


def user_anti_copy_patterns():
    d = Dialog(6140, "USER_ANTICOPY", "UANTICOPY", "settings", "İstifadəçinin təyin etdiyi anti-köçürmə şablonu",
               183, 217, "6141-6153", "user-defined anti-copy patterns")
    d.label(6141, "LIST_LABEL", "Siyahı:", MARGIN, 7, 169)
    d.add("list", 6142, "LIST", "", MARGIN, 17, 169, 60)
    d.label(6143, "NAME_LABEL", "Ad:", MARGIN, 86, 40)
    d.edit(6144, "NAME", 51, 83, 125)
    d.label(6145, "TEXT_LABEL", "Mətn:", MARGIN, 103, 40)
    d.edit(6146, "TEXT", 51, 100, 125, 40, kind="memo")
    d.check(6147, "ADMIN_PROTECTED", "Administrator qoruması", MARGIN, 146, 169)
    d.button(6148, "SAVE", "Saxla", MARGIN, 162)
    d.button(6149, "DELETE", "Sil", 61, 162)
    d.line(6153, "DIVIDER", MARGIN, 185, 169)
    d.ok_cancel_help(6150, 6151, 6152)
    return d


def watermark_features():
    d = Dialog(6100, "WATERMARK_FEATURES", "WMFEAT", "settings", "Su nişanı funksiyaları", 256, 152, "6101-6116",
               "anti-copy pattern, watermark, header and footer")
    combo_w, button_x, settings_x = 134, 145, 199
    for i, (ids, name, text) in enumerate([((6101, 6102, 6103, 6104), "ANTICOPY", "Anti-köçürmə şablonu:"),
                                           ((6105, 6106, 6107, 6108), "WATERMARK", "Su nişanı:")]):
        y = 7 + 33 * i
        d.label(ids[0], f"{name}_LABEL", text, MARGIN, y, combo_w)
        d.combo(ids[1], name, MARGIN, y + 10, combo_w)
        d.button(ids[2], f"{name}_EDIT", "Əlavə et/Sil...", button_x, y + 9)
        d.button(ids[3], f"{name}_SETTINGS", "Parametrlər...", settings_x, y + 9)
    d.label(6109, "HEADER_FOOTER_LABEL", "Yuxarı sərlövhə/Aşağı sərlövhə:", MARGIN, 73, 180)
    d.radio(6110, "HEADER_FOOTER_ON", "Aktivdir", 15, 85, 60)
    d.radio(6111, "HEADER_FOOTER_OFF", "Söndürülüb", 79, 85, 60)
    d.button(6112, "HEADER_FOOTER_SETTINGS", "Parametrlər...", settings_x, 83)
    d.button(6113, "RESTORE_DEFAULTS", "Standartları bərpa et", MARGIN, 152 - MARGIN - 14, 80)
    d.buttons_right([(6114, "OK", "Tamam"), (6115, "CANCEL", "Ləğv et"), (6116, "HELP", "Yardım")], width=46)
    return d


def insert_security_text():
    d = Dialog(6070, "INSERT_SECURITY_TEXT", "SECTEXT", "settings", "Təhlükəsizlik mətni daxil et", 173, 120,
               "6071-6079", "items to insert into a security text")
    d.label(6071, "HINT", "Düyməni basdıqda uyğun məlumat mətnin kursor olan yerinə əlavə edilir.", MARGIN, 7, 159, 24)
    items = [("USER_NAME", "İstifadəçi adı"), ("DATE", "Tarix"), ("IP_ADDRESS", "IP ünvanı"),
             ("COLLATION_COUNT", "Nüsxə sayı"), ("COMPUTER_NAME", "Kompüterin adı"), ("TIME", "Vaxt"),
             ("DOCUMENT_NAME", "Sənədin adı")]
    for i, (name, text) in enumerate(items):
        d.button(6072 + i, name, text, MARGIN + (i % 2) * 82, 33 + (i // 2) * 16, 77)
    d.buttons_right([(6079, "CLOSE", "Bağla")])
    return d


def confidential_job():
    d = Dialog(5550, "CONFIDENTIAL_JOB", "CONFJOB", "settings", "Məxfi iş parametrləri", 200, 105, "5551-5560",
               "confidential job")
    d.label(5551, "PASSWORD_LABEL", "Parol:", MARGIN, 10, 60)
    d.edit(5552, "PASSWORD", 71, 7, 40, kind="password").style += " | ES_NUMBER"
    d.label(5553, "PASSWORD_HINT", "(4 rəqəm)", 115, 10, 78)
    d.label(5554, "USER_NAME_LABEL", "İstifadəçi adı:", MARGIN, 28, 60)
    d.edit(5555, "USER_NAME", 71, 25, 122)
    d.label(5556, "JOB_NAME_LABEL", "İşin adı:", MARGIN, 46, 60)
    d.edit(5557, "JOB_NAME", 71, 43, 122)
    d.ok_cancel_help(5558, 5559, 5560)
    return d


def confidential_job_choices():
    d = Dialog(6260, "CONFIDENTIAL_JOB2", "CONFJOB2", "settings", "Məxfi iş parametrləri", 223, 210, "6261-6277",
               "confidential job, form with name choices")
    d.label(6261, "INSTRUCTION", "Məxfi işi çap etmək üçün printerin idarəetmə panelində bu parolu daxil edin.",
            MARGIN, 7, 209, 16)
    d.group(6262, "PASSWORD_GROUP", "Parol", MARGIN, 28, 209, 46)
    d.label(6263, "PASSWORD_LABEL", "Parol:", 15, 42, 50)
    d.edit(6264, "PASSWORD", 69, 39, 40, kind="password").style += " | ES_NUMBER"
    d.label(6265, "PASSWORD_HINT", "0 - 9 rəqəmlərindən ibarət dördrəqəmli parol", 15, 58, 193)
    d.group(6266, "USER_GROUP", "İstifadəçi adı", MARGIN, 79, 209, 46)
    d.radio(6267, "USER_LOGIN", "Sistemə giriş adından istifadə et", 15, 92, 130)
    d.radio(6269, "USER_CUSTOM", "Fərdi:", 15, 107, 50)
    d.value(6268, "USER_LOGIN_NAME", 149, 93, 59)
    d.edit(6270, "USER_NAME", 69, 105, 139)
    d.group(6271, "JOB_GROUP", "İşin adı", MARGIN, 130, 209, 46)
    d.radio(6272, "JOB_AUTO", "Avtomatik", 15, 143, 130)
    d.radio(6273, "JOB_CUSTOM", "Fərdi:", 15, 158, 50)
    d.edit(6274, "JOB_NAME", 69, 156, 139)
    d.ok_cancel_help(6275, 6276, 6277)
    return d


def dialogs():
    return [watermark(), anti_copy_pattern(), user_watermarks(), user_anti_copy_patterns(), watermark_features(),
            insert_security_text(), confidential_job(), confidential_job_choices()]
