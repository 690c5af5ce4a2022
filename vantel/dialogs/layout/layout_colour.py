"""Colour and image dialogs: colour correction, tone correction, image options, enhancement."""
from dlgkit import BUTTON_H, MARGIN, Dialog

RESET_TEXT = "Sıfırla"
VALUE_W = 30  # a slider's value edit; its spin takes the right part of it at run time


def slider_row(d, first_id, name, text, x, y, label_w, slider_w):
    """Label, slider, value edit and spin on one row: four identifiers from first_id."""
    d.label(first_id, f"{name}_LABEL", text, x, y + 4, label_w)
    d.slider(first_id + 1, name, x + label_w + 4, y, slider_w)
    value = d.edit(first_id + 2, f"{name}_VALUE", x + label_w + slider_w + 8, y, VALUE_W)
    d.spin(first_id + 3, f"{name}_SPIN", value)


def before_after(d, first_id, x, y, w, h):
    """Labelled sample pictures before and after the correction, side by side."""
    half = (w - 6) // 2
    d.label(first_id, "BEFORE_LABEL", "Əvvəl", x, y, half, kind="label_centre")
    d.add("panel", first_id + 1, "BEFORE", "", x, y + 10, half, h - 10)
    d.label(first_id + 2, "AFTER_LABEL", "Sonra", x + half + 6, y, half, kind="label_centre")
    d.add("panel", first_id + 3, "AFTER", "", x + half + 6, y + 10, half, h - 10)


# Colour circle: the circle and the six colour marks around it, at the hues' angles
# (red at 0°, yellow 60°, green 120°, cyan 180°, blue 240°, magenta 300°).
CIRCLE_X, CIRCLE_Y, CIRCLE_SIZE = 229, 60, 64
MARK_SIZE = 8
CIRCLE_MARKS = [  # identifier, name, letter, offset of the mark's corner from the circle's corner
    (4156, "MARK_C", "C", (-12, 28)),
    (4157, "MARK_M", "M", (48, 65)),
    (4158, "MARK_Y", "Y", (48, -8)),
    (4159, "MARK_R", "R", (68, 28)),
    (4160, "MARK_G", "G", (8, -8)),
    (4161, "MARK_B", "B", (8, 65)),
]


def colour_correction():
    d = Dialog(4130, "COLOUR_CORRECTION", "COLOUR", "settings", "Rəng Korreksiyası", 407, 321, "4131-4208",
               "colour correction")
    left_x, col_w = MARGIN, 193
    right_x = 207
    d.group(4131, "MANAGEMENT_GROUP", "Rəng idarəetməsi", left_x, 7, col_w, 66)
    d.radio(4132, "COLOUR_CONTROLS", "Rəng nəzarəti", 15, 20, 177)
    d.radio(4133, "ENHANCEMENT_MODE", "", 15, 32, 177)  # the driver names the enhancement mode
    d.radio(4134, "ICM", "ICM", 15, 44, 177)
    d.radio(4135, "NO_ADJUSTMENT", "Rəng korreksiyası yoxdur", 15, 56, 177)

    d.group(4136, "OPTIONS_GROUP", "Parametrlər", left_x, 78, col_w, 93)
    d.label_combo(4137, 4138, "SCENE", "Səhnə korreksiyası:", 15, 90, 70, 103)
    d.check(4139, "CAMERA", "Rəqəmsal kamera korreksiyası", 15, 107, 177)
    d.check(4140, "SMOOTH_SKIN", "Dərini hamarla", 15, 120, 177)
    d.label_combo(4141, 4142, "COLOUR_MODE", "Rəng rejimi:", 15, 134, 70, 103)
    d.label_combo(4143, 4144, "GAMMA", "Qamma:", 15, 151, 70, 103)

    d.group(4145, "SAMPLE_GROUP", "Nümunə", left_x, 176, col_w, 110)
    before_after(d, 4146, 15, 188, 177, 74)
    d.label_combo(4150, 4151, "SAMPLE", "Nümunə şəkli:", 15, 267, 60, 113)

    d.group(4152, "METHOD_GROUP", "Tənzimləmə üsulu", right_x, 7, col_w, 28)
    d.radio(4153, "BY_CIRCLE", "Rəng dairəsi", 215, 19, 85)
    d.radio(4154, "BY_SLIDERS", "Sürgülər", 305, 19, 85)

    d.group(4155, "CIRCLE_GROUP", "Rəng dairəsi", right_x, 40, col_w, 96)
    d.add("owner_button", 4190, "CIRCLE", "", CIRCLE_X, CIRCLE_Y, CIRCLE_SIZE, CIRCLE_SIZE)
    for ident, name, letter, (dx, dy) in CIRCLE_MARKS:
        d.label(ident, name, letter, CIRCLE_X + dx, CIRCLE_Y + dy, MARK_SIZE, kind="label_centre")
    # The point chosen on the circle, as numbers.
    d.label(4162, "HORIZONTAL_LABEL", "Üfüqi:", 312, 62, 60)
    horizontal = d.edit(4163, "HORIZONTAL", 312, 72, 30)
    d.spin(4164, "HORIZONTAL_SPIN", horizontal)
    d.label(4165, "VERTICAL_LABEL", "Şaquli:", 312, 92, 60)
    vertical = d.edit(4166, "VERTICAL", 312, 102, 30)
    d.spin(4167, "VERTICAL_SPIN", vertical)

    d.group(4168, "ADJUST_GROUP", "Tənzimləmə", right_x, 141, col_w, 78)
    for i, (name, text) in enumerate([("BRIGHTNESS", "Parlaqlıq:"), ("CONTRAST", "Kontrast:"),
                                      ("SATURATION", "Doyma:"), ("DENSITY", "Sıxlıq:")]):
        slider_row(d, 4169 + 4 * i, name, text, 215, 152 + 16 * i, 44, 84)

    # Each ink against its complementary colour, as on a colour-balance control.
    d.group(4185, "BALANCE_GROUP", "Rəng balansı", right_x, 223, col_w, 63)
    balance = [((4186, 4187, 4188, 4189, 4191, 4192), "CYAN", "Firuzəyi:", "R", "C"),
               ((4193, 4194, 4195, 4196, 4197, 4198), "MAGENTA", "Al-bənövşəyi:", "G", "M"),
               ((4199, 4200, 4201, 4202, 4203, 4204), "YELLOW", "Sarı:", "B", "Y")]
    for i, (ids, name, text, low, high) in enumerate(balance):
        y = 235 + 16 * i
        d.label(ids[0], f"{name}_LABEL", text, 215, y + 4, 44)
        d.label(ids[1], f"{name}_LOW", low, 263, y + 4, 8, kind="label_centre")
        d.slider(ids[2], name, 273, y, 64)
        d.label(ids[3], f"{name}_HIGH", high, 339, y + 4, 8, kind="label_centre")
        value = d.edit(ids[4], f"{name}_VALUE", 351, y, VALUE_W)
        d.spin(ids[5], f"{name}_SPIN", value)

    d.button(4205, "RESET", RESET_TEXT, MARGIN, 321 - MARGIN - BUTTON_H)
    d.ok_cancel_help(4206, 4207, 4208)
    return d


def tone_correction():
    d = Dialog(5820, "TONE_CORRECTION", "TONE", "settings", "Ton korreksiyası", 207, 254, "5822-5843",
               "tone correction of monochrome printing")
    d.group(5822, "ADJUST_GROUP", "Tənzimləmə", MARGIN, 7, 193, 78)
    for i, (name, text) in enumerate([("GAMMA", "Qamma:"), ("BRIGHTNESS", "Parlaqlıq:"), ("CONTRAST", "Kontrast:")]):
        slider_row(d, 5823 + 4 * i, name, text, 15, 20 + 18 * i, 44, 84)
    d.group(5835, "SAMPLE_GROUP", "Nümunə", MARGIN, 90, 193, 120)
    before_after(d, 5836, 15, 102, 177, 98)
    d.button(5840, "RESET", RESET_TEXT, 150, 214)
    d.ok_cancel_help(5841, 5842, 5843)
    return d


def image_options():
    d = Dialog(5190, "IMAGE_OPTIONS", "IMGOPT", "settings", "Təsvir seçimləri", 238, 193,
               "5191-5197, 5199-5210, 5213", "image options")
    left_x, right_x, col_w = MARGIN, 121, 110
    d.group(5191, "LOOK_GROUP", "Görünüş", left_x, 7, col_w, 100)
    d.label(5192, "APPEARANCE_LABEL", "Görünüş:", 15, 19, 94)
    d.combo(5193, "APPEARANCE", 15, 29, 94)
    d.label(5194, "SCREEN_LABEL", "Yarımton:", 15, 47, 94)
    d.combo(5195, "SCREEN", 15, 57, 94)
    d.check(5196, "RESOLUTION_ENHANCEMENT", "Ayırdetmənin yaxşılaşdırılması", 15, 74, 94, 18).style += \
        " | BS_MULTILINE"
    d.check(5197, "EDGE_SMOOTHING", "Kənarları hamarla", 15, 93, 94)
    d.group(5199, "SAVING_GROUP", "Qənaət", left_x, 112, col_w, 44)
    d.check(5200, "TONER_SAVE", "Toner qənaəti", 15, 125, 94)
    d.check(5201, "INK_SAVE", "Mürəkkəb qənaəti", 15, 139, 94)

    d.group(5203, "TEXT_GROUP", "Rəng və mətn", right_x, 7, col_w, 149)
    d.check(5204, "UNIVERSAL_COLOUR", "Universal rəngli çap", 129, 20, 94)
    d.button(5202, "ENHANCEMENT", "Təkmilləşdirilmə...", 141, 33, 82)
    d.check(5205, "EMPHASISE_TEXT", "Mətni vurğula", 129, 56, 94)
    d.check(5206, "EMPHASISE_LINES", "İncə xətləri vurğula", 129, 70, 94)
    d.check(5207, "RED_EYE", "Qırmızı göz effektini düzəlt", 129, 84, 94, 18).style += " | BS_MULTILINE"
    d.check(5208, "LIGHT_TEXT", "Açıq rəngli mətni və xətləri gücləndir", 129, 106, 94, 18).style += \
        " | BS_MULTILINE"
    d.ok_cancel_help(5209, 5210, 5213)
    return d


def enhancement_options():
    d = Dialog(5600, "ENHANCEMENT_OPTIONS", "ENHANCE", "settings", "Təkmilləşdirilmə seçimləri", 289, 121,
               "5601-5612", "treatment of coloured text and graphics in monochrome")
    d.group(5601, "GROUP", "Rəngli mətn və qrafika", MARGIN, 7, 275, 86)
    rows = [("RED_TEXT", "Qırmızı mətn:"), ("BLUE_TEXT", "Mavi mətn:"), ("OTHER_TEXT", "Digər rəngli mətn:"),
            ("GRAPHICS", "Qrafika və təsvirlər:")]
    for i, (name, text) in enumerate(rows):
        d.label_combo(5602 + 2 * i, 5603 + 2 * i, name, text, 15, 19 + 17 * i, 100, 155)
    d.ok_cancel_help(5610, 5611, 5612)
    return d


def dialogs():
    return [colour_correction(), tone_correction(), image_options(), enhancement_options()]
