"""The 32 x 32 unit icons. Pure white is see-through, so no icon paints with it: the light parts
are pale grey. Friends are pale armour with blue or green, foes black and red."""
from .shading import materials, render

# Material numbers shared by all icons.
BODY, TRIM, DARK, GREY, GLASS, LAMP, GOLD, FLAME = range(1, 9)
FLAT = (GLASS, LAMP, FLAME)

SCHEMES = {
    # The hero machine: pale grey and blue with gold and green eyes.
    "hero": {BODY: (222, 226, 234), TRIM: (48, 96, 208), DARK: (64, 72, 104), GREY: (150, 156, 172),
             GLASS: (96, 232, 200), LAMP: (120, 255, 160), GOLD: (240, 196, 64), FLAME: (255, 170, 60)},
    # The support machine: olive green with yellow.
    "support": {BODY: (112, 164, 88), TRIM: (236, 196, 64), DARK: (56, 72, 56), GREY: (156, 160, 150),
                GLASS: (140, 220, 255), LAMP: (140, 230, 255), GOLD: (236, 196, 64), FLAME: (255, 170, 60)},
    # The carrier: grey and white with a blue stripe.
    "carrier": {BODY: (206, 210, 218), TRIM: (70, 112, 196), DARK: (84, 90, 104), GREY: (150, 154, 164),
                GLASS: (120, 210, 255), LAMP: (255, 220, 96), GOLD: (240, 196, 64), FLAME: (120, 200, 255)},
    # The enemy's machines: black with red.
    "enemy": {BODY: (64, 60, 72), TRIM: (200, 40, 52), DARK: (34, 30, 40), GREY: (112, 106, 120),
              GLASS: (255, 90, 64), LAMP: (255, 60, 48), GOLD: (200, 160, 72), FLAME: (255, 140, 40)},
    # The boss: dark red with yellow eyes.
    "boss": {BODY: (150, 36, 44), TRIM: (72, 40, 48), DARK: (44, 28, 34), GREY: (128, 112, 116),
             GLASS: (255, 230, 64), LAMP: (255, 236, 80), GOLD: (224, 176, 64), FLAME: (255, 140, 40)},
}


def kazahaya():
    """A slim standing robot seen from the front, a sword at its hip."""
    m = materials()
    m.rect(11, 18, 14, 25, BODY)
    m.rect(11, 21, 14, 22, TRIM)
    m.rect(10, 26, 14, 29, TRIM)
    m.rect(12, 16, 15, 17, DARK)
    m.polygon([(10, 9), (16, 9), (16, 16), (12, 16)], BODY)
    m.rect(12, 10, 15, 12, TRIM)
    m.rect(14, 13, 15, 14, GOLD)
    m.ellipse(9, 10.5, 3, 2.5, TRIM)
    m.rect(7, 13, 8, 19, BODY)
    m.rect(7, 20, 8, 21, GREY)
    m.rect(13, 4, 15, 8, BODY)
    m.rect(13, 6, 15, 6, GLASS)
    m.line(15, 4, 10, 0, GOLD)
    m.line(14, 4, 10, 1, GOLD)
    m.mirror()
    # The sword hangs at the left hip, hilt up.
    m.rect(26, 14, 28, 14, GOLD)
    m.rect(27, 12, 27, 13, DARK)
    m.rect(27, 15, 27, 28, GREY)
    return m


def kazahaya_jet():
    """The same machine folded into a fighter, seen from above, nose up."""
    m = materials()
    m.polygon([(16, 1), (16, 29), (12, 29), (13, 7)], BODY)
    m.polygon([(13, 11), (2, 21), (2, 25), (13, 21)], TRIM)
    m.polygon([(13, 22), (8, 27), (8, 30), (13, 27)], BODY)
    m.rect(14, 7, 15, 11, GLASS)
    m.line(14, 14, 11, 18, GOLD)
    m.rect(13, 29, 15, 30, FLAME)
    m.rect(3, 21, 4, 24, BODY)
    m.mirror()
    return m


def hayate():
    """A broad robot with a cannon over its right shoulder and a round shield on its left arm."""
    m = materials()
    m.rect(9, 19, 14, 25, BODY)
    m.rect(8, 26, 14, 29, DARK)
    m.rect(10, 16, 15, 18, DARK)
    m.rect(8, 9, 15, 15, BODY)
    m.rect(11, 10, 15, 12, TRIM)
    m.ellipse(7, 10.5, 4, 3.5, BODY)
    m.rect(4, 13, 7, 20, BODY)
    m.rect(4, 21, 7, 22, GREY)
    m.rect(12, 3, 15, 8, BODY)
    m.rect(12, 5, 15, 6, DARK)
    m.rect(13, 5, 15, 5, GLASS)
    m.mirror()
    # The cannon rises behind the viewer's left shoulder.
    m.rect(4, 0, 7, 9, GREY)
    m.rect(4, 0, 7, 1, DARK)
    m.rect(3, 6, 8, 8, DARK)
    # The round shield covers the other forearm.
    m.ellipse(26, 18, 5.5, 6, TRIM)
    m.ellipse(26, 18, 2.5, 3, BODY)
    m.set(25, 17, GOLD)
    return m


def tsubame():
    """A carrier shaped like a swallow, seen from above: pointed bow, swept wings, forked tail."""
    m = materials()
    m.polygon([(16, 1), (16, 29), (12, 25), (11, 8)], BODY)
    m.polygon([(12, 9), (5, 13), (0, 22), (1, 25), (6, 21), (12, 18)], BODY)
    m.polygon([(2, 19), (0, 22), (1, 25), (5, 22)], TRIM)
    m.polygon([(13, 22), (6, 31), (9, 31), (15, 26)], GREY)
    m.rect(15, 6, 15, 24, TRIM)
    m.rect(14, 9, 15, 11, GLASS)
    m.rect(12, 18, 13, 18, FLAME)
    m.mirror()
    m.rect(15, 14, 16, 16, DARK)
    m.rect(15, 25, 16, 26, FLAME)
    return m


def drone():
    """A hovering eye with four rotors, seen from above."""
    m = materials()
    m.line(6, 6, 12, 12, DARK, 2)
    m.ellipse(6.5, 6.5, 4.5, 4.5, GREY)
    m.ellipse(6.5, 6.5, 2, 2, DARK)
    m.ellipse(16, 16, 7.5, 7.5, BODY)
    m.ellipse(16, 16, 5, 5, TRIM)
    m.mirror()
    for y in range(16):
        for x in range(32):
            m.set(x, 31 - y, m.get(x, y))
    m.ellipse(16, 16, 3.2, 3.2, DARK)
    m.ellipse(16, 16, 1.8, 1.8, LAMP)
    return m


def tank():
    """A squat tank seen from above, gun forward, a red stripe over the hull."""
    m = materials()
    m.rect(4, 8, 9, 28, DARK)
    for y in range(9, 28, 3):
        m.rect(4, y, 9, y, GREY)
    m.rect(10, 10, 15, 27, BODY)
    m.rect(10, 22, 15, 24, TRIM)
    m.ellipse(16, 17, 6.5, 6, BODY)
    m.rect(11, 15, 15, 16, TRIM)
    m.rect(15, 2, 15, 11, GREY)
    m.rect(14, 2, 15, 3, DARK)
    m.mirror()
    m.set(19, 18, LAMP)
    return m


def garm():
    """A wolf-shaped machine in profile, head to the left, crouched to spring."""
    m = materials()
    # Body and haunch.
    m.polygon([(9, 12), (24, 11), (30, 16), (29, 22), (11, 21)], BODY)
    m.ellipse(25, 17, 5.5, 6, BODY)
    # Legs, front and back.
    m.polygon([(9, 19), (13, 19), (12, 28), (14, 30), (8, 30), (9, 27)], DARK)
    m.polygon([(22, 20), (28, 20), (27, 27), (30, 30), (24, 30), (23, 26)], DARK)
    # Tail swept up behind.
    m.polygon([(28, 13), (31, 5), (31, 12), (30, 16)], TRIM)
    # Head, snout and ears.
    m.polygon([(3, 10), (10, 7), (14, 10), (14, 16), (8, 17), (1, 15)], BODY)
    m.polygon([(8, 8), (10, 1), (12, 8)], BODY)
    m.polygon([(11, 8), (14, 2), (15, 10)], TRIM)
    m.polygon([(1, 15), (8, 15), (7, 18), (3, 18)], DARK)
    m.set(2, 16, GREY)
    m.set(4, 16, GREY)
    m.set(6, 16, GREY)
    m.rect(7, 10, 9, 11, LAMP)
    # Armour plates along the back and a spine of blades.
    for x in range(14, 26, 4):
        m.rect(x, 14, x + 2, 16, TRIM)
        m.polygon([(x, 12), (x + 2, 7), (x + 3, 12)], GREY)
    return m


ICONS = {
    "kazahaya": (kazahaya, "hero"),
    "kazahaya_jet": (kazahaya_jet, "hero"),
    "hayate": (hayate, "support"),
    "tsubame": (tsubame, "carrier"),
    "drone": (drone, "enemy"),
    "tank": (tank, "enemy"),
    "garm": (garm, "boss"),
}


def unit_icon(name):
    build, scheme = ICONS[name]
    return render(build(), SCHEMES[scheme], flat=FLAT)
