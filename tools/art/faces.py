"""The 64 x 64 faces: busts in a simple anime style, told apart by hair, eyes, clothes and mood."""
from dataclasses import dataclass, field

from .raster import Canvas, darker, lighter, mix
from .shading import materials, render

SIZE = 64
# Material numbers.
(SKIN, SKIN_SHADE, HAIR, HAIR_BACK, CLOTH, CLOTH_TRIM, WHITE_EYE, IRIS, IRIS_DARK, PUPIL, SHINE, LASH, MOUTH, BLUSH,
 ACCESSORY, GLASS_RIM, HAIR_SHINE, GEAR, GEAR_LIGHT, VISOR, VISOR_SHINE, CAP, CAP_BAND, SCAR, STRAND) = range(1, 26)
FLAT = (SKIN_SHADE, WHITE_EYE, IRIS, IRIS_DARK, PUPIL, SHINE, LASH, MOUTH, BLUSH, GLASS_RIM, HAIR_SHINE,
        GEAR_LIGHT, VISOR_SHINE, SCAR, STRAND)

SKINS = {"fair": (252, 220, 196), "warm": (240, 196, 160), "pale": (236, 224, 228), "tan": (204, 150, 110)}


@dataclass
class Face:
    hair: tuple
    eyes: tuple
    clothes: tuple
    background: tuple
    style: str = "short"          # short, messy, long, bob, swept, cropped
    skin: str = "fair"
    mood: str = "smile"           # smile, calm, grin, frown, smirk
    eye_shape: str = "round"      # round, sharp, narrow, kind
    trim: tuple = (236, 200, 72)
    visor: tuple = (236, 150, 60)
    cap: tuple = (40, 52, 96)
    # round_glasses, headset, goggles, cap, knit_cap, helmet, high_collar, scar, blush, beard, long_beard,
    # bushy_brows, brows, badge, lashes
    extras: list = field(default_factory=list)


def draw_back_hair(m, face):
    m.ellipse(32, 25, 16, 15.5, HAIR_BACK)
    if face.style == "long":
        m.polygon([(16, 24), (48, 24), (51, 60), (44, 57), (40, 50), (24, 50), (20, 57), (13, 60)], HAIR_BACK)
    elif face.style == "bob":
        m.polygon([(16, 24), (48, 24), (50, 44), (42, 42), (22, 42), (14, 44)], HAIR_BACK)
    elif face.style == "swept":
        m.polygon([(16, 20), (48, 20), (53, 56), (46, 50), (40, 44), (24, 44), (18, 50), (11, 56)], HAIR_BACK)


def draw_strands(m):
    """Dark lines down long hair, so that it reads as hair and not as a hood."""
    for x in (14, 17, 46, 49, 52):
        for y in range(26, SIZE):
            if m.get(x, y) == HAIR_BACK and (x + y) % 9:
                m.set(x, y, STRAND)


def draw_body(m, face):
    m.polygon([(1, 64), (4, 57), (14, 51), (24, 48), (40, 48), (50, 51), (60, 57), (63, 64)], CLOTH)
    neck = GEAR if "helmet" in face.extras else SKIN
    m.rect(27, 40, 36, 52, neck)
    if neck == SKIN:
        m.rect(27, 43, 36, 45, SKIN_SHADE)
    if "high_collar" in face.extras:
        # A coat collar that stands up around the neck, closed by a clasp.
        m.polygon([(18, 54), (21, 41), (27, 46), (32, 54)], CLOTH)
        m.polygon([(46, 54), (43, 41), (37, 46), (32, 54)], CLOTH)
        m.polygon([(20, 44), (21, 41), (27, 46), (26, 49)], CLOTH_TRIM)
        m.polygon([(44, 44), (43, 41), (37, 46), (38, 49)], CLOTH_TRIM)
        m.rect(31, 54, 32, 63, CLOTH_TRIM)
        return
    # A collar that opens in a V.
    m.polygon([(22, 49), (32, 59), (42, 49), (40, 47), (32, 54), (24, 47)], CLOTH_TRIM)
    m.polygon([(27, 50), (32, 55), (37, 50)], neck)
    if "badge" in face.extras:
        m.rect(43, 58, 46, 60, ACCESSORY)


def draw_head(m, face):
    m.ellipse(32, 28, 13, 13.5, SKIN)
    m.polygon([(19.2, 28), (44.8, 28), (43, 37), (36, 45), (28, 45), (21, 37)], SKIN)
    m.ellipse(18.5, 32, 2, 3, SKIN)
    m.ellipse(45.5, 32, 2, 3, SKIN)


def bangs_spikes(style):
    """(centre x, tip y, half width) of the locks that fall over the forehead."""
    if style in ("long", "bob"):
        return [(19, 40, 3), (23, 28, 4), (28, 27, 4), (33, 28, 4), (38, 27, 4), (42, 29, 4), (46, 40, 3)]
    if style == "swept":
        return [(19, 38, 2), (24, 25, 5), (40, 25, 5), (45, 38, 2)]
    if style == "messy":
        return [(18, 33, 3), (23, 29, 4), (28, 26, 3), (32, 30, 4), (37, 27, 3), (42, 29, 4), (46, 33, 3)]
    if style == "cropped":
        return [(22, 22, 5), (30, 22, 5), (38, 22, 5), (44, 26, 3), (20, 26, 3)]
    return [(19, 32, 3), (24, 27, 4), (30, 28, 4), (36, 26, 4), (41, 28, 4), (45, 32, 3)]


def draw_front_hair(m, face):
    # The crown of the hair: the upper half of an ellipse over the head.
    m.ellipse(32, 24, 15, 13, HAIR)
    for y in range(24, 40):
        for x in range(SIZE):
            if m.get(x, y) == HAIR:
                m.set(x, y, SKIN)
    for cx, tip, half in bangs_spikes(face.style):
        m.polygon([(cx - half, 18), (cx + half, 18), (cx + (half / 2 if cx > 32 else -half / 2), tip)], HAIR)
    # A band of shine across the crown.
    for x in range(22, 43):
        y = round(15 + ((x - 32) / 11) ** 2 * 4)
        if m.get(x, y) == HAIR and (x // 3) % 3 != 2:
            m.set(x, y, HAIR_SHINE)
    if face.style == "messy":
        # Tufts that stick out every way.
        for base, tip in [((18, 18), (13, 16)), ((22, 13), (17, 10)), ((28, 11), (26, 6)), ((34, 10), (38, 7)),
                          ((41, 12), (47, 11)), ((46, 20), (51, 21))]:
            m.polygon([(base[0] - 3, base[1] + 2), tip, (base[0] + 3, base[1] + 1)], HAIR)


def draw_eye(m, face, left, top, mirrored):
    """One eye, six pixels wide; the right one is the left one mirrored."""
    def put(x, y, material):
        m.set(left + (5 - x if mirrored else x), top + y, material)

    if face.eye_shape == "kind":
        # Closed in a smile: an arch of lashes with a crease beneath.
        for x, y in ((0, 2), (1, 1), (2, 0), (3, 0), (4, 1), (5, 2)):
            put(x, y, LASH)
        put(6, 3, SKIN_SHADE)
        put(-1, 3, SKIN_SHADE)
        return

    height = {"round": 7, "sharp": 5, "narrow": 3}[face.eye_shape]
    for y in range(height):
        for x in range(6):
            iris = IRIS_DARK if y < 2 else IRIS
            pupil = 2 <= x <= 3 and 1 <= y <= height - 3 and height > 3
            put(x, y, WHITE_EYE if x in (0, 5) and y > 0 else (PUPIL if pupil else iris))
    for x in range(-1, 7):
        put(x, -1, LASH)
    put(-1, 0, LASH)
    put(6, 0, LASH)
    if face.eye_shape == "sharp":
        put(-2, -2, LASH)
        put(-1, -2, LASH)
    if "lashes" in face.extras:
        for x in range(0, 6):
            put(x, -2, LASH)
        put(-2, -1, LASH)
    put(1, 1, SHINE)
    put(2, 1, SHINE)
    if height > 3:
        put(4, height - 2, SHINE)
    for x in range(1, 5):
        put(x, height, SKIN_SHADE)


def draw_features(m, face):
    top = {"round": 30, "sharp": 31, "narrow": 32, "kind": 32}[face.eye_shape]
    draw_eye(m, face, 22, top, False)
    draw_eye(m, face, 36, top, True)
    m.set(21, top, LASH)
    m.set(42, top, LASH)
    if "brows" in face.extras:
        m.line(21, top - 4, 27, top - 3, HAIR_BACK)
        m.line(42, top - 4, 36, top - 3, HAIR_BACK)
    elif face.mood in ("frown", "smirk") or face.eye_shape == "sharp":
        m.line(21, top - 4, 27, top - 2, LASH)
        m.line(42, top - 4, 36, top - 2, LASH)
    m.set(32, 39, SKIN_SHADE)
    m.set(31, 39, SKIN_SHADE)
    mouths = {
        "smile": [(29, 42), (30, 43), (31, 43), (32, 43), (33, 43), (34, 42)],
        "calm": [(30, 43), (31, 43), (32, 43), (33, 43)],
        "grin": [(29, 42), (30, 42), (31, 42), (32, 42), (33, 42), (34, 42), (30, 43), (31, 43), (32, 43),
                 (33, 43), (31, 44), (32, 44)],
        "frown": [(29, 44), (30, 43), (31, 43), (32, 43), (33, 43), (34, 44)],
        "smirk": [(30, 43), (31, 43), (32, 43), (33, 42), (34, 41)],
    }
    for x, y in mouths[face.mood]:
        m.set(x, y, MOUTH)
    if "blush" in face.extras:
        for x in (21, 23, 25, 38, 40, 42):
            m.set(x, top + 8, BLUSH)
    if "scar" in face.extras:
        m.line(42, top - 5, 39, top + 9, SCAR)
    if "bushy_brows" in face.extras:
        m.rect(20, top - 4, 27, top - 3, HAIR)
        m.rect(36, top - 4, 43, top - 3, HAIR)
    if "long_beard" in face.extras:
        m.polygon([(20, 36), (25, 40), (39, 40), (44, 36), (44, 46), (38, 55), (32, 58), (26, 55), (20, 46)], HAIR)
        m.rect(29, 42, 34, 42, MOUTH)
        m.rect(26, 40, 37, 41, HAIR_BACK)
    if "beard" in face.extras:
        m.polygon([(22, 38), (26, 41), (38, 41), (42, 38), (40, 45), (34, 48), (30, 48), (24, 45)], HAIR)
        m.rect(29, 42, 34, 42, MOUTH)

def ring(m, cx, cy, radius, material, bottom=SIZE):
    for y in range(int(cy - radius) - 1, min(bottom, int(cy + radius) + 2)):
        for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
            if abs(((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5 - radius) < 0.6:
                m.set(x, y, material)


def draw_gear(m, face):
    """What is worn on the head, drawn over hair and face."""
    top = {"round": 30, "sharp": 31, "narrow": 32, "kind": 32}[face.eye_shape]
    if "round_glasses" in face.extras:
        ring(m, 25, top + 3, 5, GLASS_RIM)
        ring(m, 39, top + 3, 5, GLASS_RIM)
        m.rect(30, top + 2, 34, top + 2, GLASS_RIM)
    if "goggles" in face.extras:
        m.rect(17, 18, 46, 20, GEAR)
        for cx in (26, 38):
            m.ellipse(cx, 18.5, 5, 4, GEAR)
            m.ellipse(cx, 18.5, 3.5, 2.6, VISOR)
            m.set(cx - 2, 17, VISOR_SHINE)
            m.set(cx - 1, 17, VISOR_SHINE)
    if "headset" in face.extras:
        ring(m, 32, 26, 16, GEAR, bottom=27)
        for cx in (17.5, 46.5):
            m.ellipse(cx, 30, 3, 4.5, GEAR)
            m.rect(int(cx) - 1, 29, int(cx), 30, GEAR_LIGHT)
        m.line(46, 34, 42, 41, GLASS_RIM)
        m.rect(40, 41, 41, 42, GLASS_RIM)
    if "knit_cap" in face.extras:
        m.ellipse(32, 20, 16, 13, CAP)
        for y in range(20, SIZE):
            for x in range(SIZE):
                if m.get(x, y) == CAP:
                    m.set(x, y, SKIN if 19 <= x <= 44 and y < 40 else HAIR)
        m.rect(16, 17, 47, 23, CAP_BAND)
        for x in range(17, 47, 3):
            m.rect(x, 18, x, 22, CAP)
        m.ellipse(32, 6, 4.5, 4, ACCESSORY)
    if "cap" in face.extras:
        m.polygon([(16, 21), (14, 12), (22, 7), (42, 7), (50, 12), (48, 21)], CAP)
        m.rect(17, 18, 47, 21, CAP_BAND)
        m.polygon([(17, 22), (47, 22), (42, 26), (22, 26)], GEAR)
        m.rect(25, 23, 27, 23, GEAR_LIGHT)
        m.ellipse(32, 14, 3, 3, ACCESSORY)
        m.rect(26, 19, 38, 19, ACCESSORY)


def draw_helmet(m):
    """A closed helmet: nothing of the face shows."""
    m.ellipse(32, 27, 16, 17, CAP)
    m.polygon([(18, 27), (46, 27), (44, 36), (20, 36)], VISOR)
    m.line(23, 34, 29, 28, VISOR_SHINE)
    m.line(25, 34, 30, 29, VISOR_SHINE)
    m.polygon([(21, 38), (43, 38), (38, 47), (26, 47)], GEAR)
    for x in range(26, 39, 3):
        m.rect(x, 41, x, 44, CAP_BAND)
    m.rect(31, 9, 32, 26, CAP_BAND)


def backdrop(face):
    picture = Canvas(SIZE, SIZE)
    top, bottom = lighter(face.background, 0.45), face.background
    for y in range(SIZE):
        colour = mix(top, bottom, y / (SIZE - 1))
        for x in range(SIZE):
            # Faint diagonal bands give the flat colour some life.
            band = (x + y) // 6 % 2 == 0
            picture.set(x, y, lighter(colour, 0.08) if band else colour)
    return picture


def face_picture(face):
    m = materials(SIZE)
    draw_back_hair(m, face)
    if face.style in ("long", "swept"):
        draw_strands(m)
    draw_body(m, face)
    if "helmet" in face.extras:
        draw_helmet(m)
    else:
        draw_head(m, face)
        draw_front_hair(m, face)
        draw_features(m, face)
        draw_gear(m, face)
    skin = SKINS[face.skin]
    palette = {
        SKIN: skin, SKIN_SHADE: darker(skin, 0.2), HAIR: face.hair, HAIR_BACK: darker(face.hair, 0.25),
        CLOTH: face.clothes, CLOTH_TRIM: face.trim, WHITE_EYE: (250, 250, 252), IRIS: face.eyes,
        IRIS_DARK: darker(face.eyes, 0.45), PUPIL: darker(face.eyes, 0.8), SHINE: (252, 252, 252),
        LASH: (40, 28, 36), MOUTH: (168, 72, 80), BLUSH: (244, 150, 150), ACCESSORY: face.trim,
        GLASS_RIM: (60, 56, 72), HAIR_SHINE: lighter(face.hair, 0.5), GEAR: (58, 58, 70),
        GEAR_LIGHT: (150, 220, 255), VISOR: face.visor, VISOR_SHINE: lighter(face.visor, 0.6),
        CAP: face.cap, SCAR: (184, 112, 120), STRAND: darker(face.hair, 0.4), CAP_BAND: darker(face.cap, 0.5),
    }
    figure = render(m, palette, outline=(40, 28, 44), flat=FLAT)
    picture = backdrop(face)
    picture.paste(figure, 0, 0, key=(255, 255, 255))
    return picture
