"""The 480 x 480 event pictures, drawn at half size in banded, dithered colours and doubled, so
that they share the chunky look of the icons."""
import math
import random

from .raster import Canvas, darker, lighter, mix

HALF = 240
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def ramp(stops, t):
    """The colour at t (0..1) along (position, colour) stops."""
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0)
    return stops[-1][1]


def dithered(stops, t, x, y, steps):
    """t quantised to `steps` bands, the bands mixed by an ordered dither."""
    level = t * (steps - 1) + (BAYER[y % 4][x % 4] + 0.5) / 16 - 0.5
    return ramp(stops, max(0.0, min(1.0, round(level) / (steps - 1))))


def sky(canvas, stops, horizon, steps=14):
    for y in range(horizon):
        for x in range(canvas.width):
            canvas.set(x, y, dithered(stops, y / (horizon - 1), x, y, steps))


def glow(canvas, cx, cy, radius, colour, strength, bottom):
    """Lightens what is already drawn, more towards the centre."""
    for y in range(max(0, int(cy - radius)), min(bottom, int(cy + radius) + 1)):
        for x in range(max(0, int(cx - radius)), min(canvas.width, int(cx + radius) + 1)):
            d = math.hypot(x - cx, y - cy) / radius
            if d < 1:
                amount = strength * (1 - d) ** 2
                level = round(amount * 6 + (BAYER[y % 4][x % 4] + 0.5) / 16 - 0.5) / 6
                if level > 0:
                    canvas.set(x, y, mix(canvas.get(x, y), colour, level))


def sun(canvas, cx, cy, radius, colour, horizon):
    for y in range(int(cy - radius), min(horizon, int(cy + radius) + 1)):
        for x in range(int(cx - radius), int(cx + radius) + 1):
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius:
                canvas.set(x, y, colour if y % 7 or y < cy - radius / 2 else lighter(colour, 0.2))


def cloud(canvas, cx, cy, width, body, lit, rng):
    """A flat bank of puffs, lit from below by a low sun."""
    puffs = [(cx + rng.uniform(-width / 2, width / 2), cy + rng.uniform(-2, 1), rng.uniform(4, 8))
             for _ in range(max(3, int(width / 6)))]
    for px, py, r in puffs:
        canvas.ellipse(px, py, r * 1.6, r * 0.7, body)
    for px, py, r in puffs:
        for x in range(int(px - r * 1.4), int(px + r * 1.4)):
            y = int(py + r * 0.7 * math.sqrt(max(0.0, 1 - ((x + 0.5 - px) / (r * 1.6)) ** 2))) - 1
            canvas.set(x, y, lit)
            canvas.set(x, y - 1, mix(body, lit, 0.5))


def sea(canvas, horizon, stops, sparkle, sun_x, rng, steps=10, fade=0.0):
    height = canvas.height - horizon
    for y in range(horizon, canvas.height):
        t = (y - horizon) / (height - 1)
        for x in range(canvas.width):
            canvas.set(x, y, dithered(stops, t, x, y, steps))
    # Short crests, thicker and longer towards the viewer; many on the path of the sun.
    for y in range(horizon + 1, canvas.height):
        depth = (y - horizon) / height
        for _ in range(int(3 + depth * 10)):
            length = int(2 + depth * 10 * rng.random())
            x = rng.randrange(canvas.width)
            colour = lighter(canvas.get(x, y), 0.18 + 0.1 * depth)
            canvas.line(x, y, x + length, y, colour)
        spread = 6 + depth * 40
        for _ in range(int(5 + 6 * (1 - depth))):
            x = int(sun_x + rng.gauss(0, spread))
            length = int(2 + 8 * depth * rng.random())
            canvas.line(x, y, x + length, y, mix(sparkle, canvas.get(min(max(x, 0), canvas.width - 1), y),
                                                 fade * depth))


def island(canvas, horizon, left, right, peak_x, peak_y, grass, rock, sand, lit_side):
    """A hill of grass over a rock cliff, a strip of beach at the waterline."""
    top = [(x, peak_y + (horizon - peak_y) * (abs(x - peak_x) / (peak_x - left if x < peak_x else right - peak_x))
            ** 2.2) for x in range(left, right + 1)]
    for x, y in top:
        for yy in range(int(y), horizon):
            colour = grass if yy < y + 9 + (x * 7 % 5) else rock
            if colour == rock and (x * 13 + yy // 5) % 7 == 0:
                colour = darker(rock, 0.2)
            if yy >= horizon - 2:
                colour = sand
            shade = (x - peak_x) * lit_side > 0
            canvas.set(x, yy, darker(colour, 0.25) if shade else colour)
        canvas.set(x, int(y), lighter(grass, 0.3))
    # Its darker reflection, broken into rippling rows.
    for x, y in top:
        depth = int((horizon - y) * 0.4)
        for yy in range(horizon, horizon + depth):
            if (yy - horizon) % 3 != 2:
                rx = x + round(1.5 * math.sin(yy * 0.9))
                if canvas.inside(rx, yy):
                    canvas.set(rx, yy, mix(canvas.get(rx, yy), darker(grass, 0.5), 0.55 - 0.3 * (yy - horizon) / depth))
    return top


def lighthouse(canvas, base_x, base_y, height, wall, shade, roof, lamp, stripe=None):
    """A tapering tower with a lantern room; the right side in shade."""
    top_y = base_y - height
    for y in range(top_y, base_y + 1):
        half = 4 + (y - top_y) * 3 / height
        for x in range(int(base_x - half), int(base_x + half) + 1):
            colour = wall if x < base_x + half * 0.35 else shade
            if stripe and ((y - top_y) // 8) % 2 == 1:
                colour = stripe if x < base_x + half * 0.35 else darker(stripe, 0.25)
            canvas.set(x, y, colour)
    canvas.rect(base_x - 6, top_y - 1, base_x + 6, top_y, darker(shade, 0.3))
    canvas.rect(base_x - 4, top_y - 7, base_x + 4, top_y - 2, darker(shade, 0.5))
    canvas.rect(base_x - 3, top_y - 6, base_x + 3, top_y - 3, lamp)
    canvas.polygon([(base_x - 5.5, top_y - 7), (base_x + 6.5, top_y - 7), (base_x + 0.5, top_y - 12)], roof)
    canvas.set(base_x, top_y - 13, roof)
    for y in range(top_y + 6, base_y - 4, 10):
        canvas.rect(base_x - 1, y, base_x, y + 2, darker(shade, 0.4))
    canvas.rect(base_x - 2, base_y - 4, base_x + 1, base_y, darker(shade, 0.5))
    return base_x, top_y - 5


def beams(canvas, x, y, colour, horizon):
    """Two pale rays swept out from the lamp."""
    for direction in (-1, 1):
        for step in range(4, 90):
            spread = step * 0.12
            for dy in range(-int(spread), int(spread) + 1):
                px, py = x + direction * step, y + dy - step * 0.05
                if canvas.inside(int(px), int(py)) and py < horizon and (int(px) + int(py)) % 2 == 0:
                    amount = 0.5 * (1 - step / 90)
                    canvas.set(int(px), int(py), mix(canvas.get(int(px), int(py)), colour, amount))


def gulls(canvas, points, colour):
    for x, y in points:
        canvas.line(x - 3, y - 1, x, y + 1, colour)
        canvas.line(x, y + 1, x + 3, y - 1, colour)


def swallow_ship(canvas, cx, cy, scale, body, belly, dark, lamp):
    """The carrier as it passes to the left: pointed bow, swept wings, forked tail, dark outline."""
    target, canvas = canvas, Canvas(canvas.width, canvas.height)

    def at(points):
        return [(cx + px * scale, cy + py * scale) for px, py in points]

    # The far wing and tail streamer, in shade.
    canvas.polygon(at([(-5, -3), (2, -9), (10, -15), (14, -16), (9, -10), (5, -3)]), dark)
    canvas.polygon(at([(11, -2), (22, -8), (27, -10), (17, -1)]), dark)
    # The hull, a stout spindle with a raised bridge.
    canvas.polygon(at([(-18, 0), (-13, -4), (10, -4), (17, -1), (17, 1), (10, 4), (-13, 4)]), body)
    canvas.polygon(at([(-6, -7), (3, -7), (6, -4), (-8, -4)]), body)
    canvas.rect(int(cx - 5 * scale), int(cy - 6 * scale), int(cx + 1 * scale), int(cy - 6 * scale), lamp)
    canvas.polygon(at([(-16, 1), (-12, 2), (11, 2), (16, 1), (10, 4), (-13, 4)]), belly)
    # The near wing and streamer, lit from below by the low sun.
    canvas.polygon(at([(-5, 2), (2, 8), (10, 14), (14, 15), (9, 9), (5, 2)]), body)
    canvas.polygon(at([(11, 1), (22, 7), (27, 9), (17, 1)]), body)
    for px in range(-9, 9, 3):
        canvas.rect(int(cx + px * scale), int(cy - 2 * scale), int(cx + px * scale) + 1, int(cy - 2 * scale), lamp)
    canvas.rect(int(cx + 16 * scale), int(cy - 1), int(cx + 17 * scale), int(cy + 1), (255, 200, 140))
    canvas.outline(darker(dark, 0.5))
    target.paste(canvas, 0, 0, key=(255, 255, 255))


def contrail(canvas, x0, y0, x1, y1, colour):
    for i in range(0, 101):
        x = x0 + (x1 - x0) * i / 100
        y = y0 + (y1 - y0) * i / 100 + math.sin(i / 9) * 0.6
        fade = i / 100
        for dy in (0, 1):
            px, py = int(x), int(y) + dy
            if canvas.inside(px, py) and (px + py) % (1 + int(fade * 3)) == 0:
                canvas.set(px, py, mix(canvas.get(px, py), colour, 0.7 - 0.5 * fade))


def title_scene():
    """Dawn over the lighthouse island. The top and the bottom stay dark, for white lettering."""
    rng = random.Random("title")
    c = Canvas(HALF, HALF)
    horizon = 150
    sky(c, [(0, (14, 18, 56)), (0.3, (34, 38, 100)), (0.55, (96, 84, 158)), (0.82, (236, 148, 138)),
            (1, (255, 210, 156))], horizon)
    glow(c, 62, horizon, 70, (255, 226, 170), 0.9, horizon)
    for cx, cy, w in ((40, 50, 50), (124, 46, 64), (196, 66, 60), (90, 94, 44), (210, 110, 36)):
        cloud(c, cx, cy, w, (120, 92, 156), (255, 178, 150), rng)
    sun(c, 62, horizon + 2, 13, (255, 240, 192), horizon)
    sea(c, horizon, [(0, (186, 140, 168)), (0.25, (84, 84, 150)), (0.6, (30, 44, 100)), (1, (12, 20, 52))],
        (255, 226, 168), 62, rng, fade=0.9)
    top = island(c, horizon, 128, 226, 172, 104, (56, 104, 76), (104, 88, 96), (220, 184, 150), lit_side=1)
    lamp_x, lamp_y = lighthouse(c, 176, 110, 42, (236, 234, 240), (176, 172, 204), (196, 56, 64), (255, 236, 150))
    beams(c, lamp_x, lamp_y, (255, 240, 190), horizon)
    for x, y in top[::9]:
        if abs(x - 176) > 9 and y < horizon - 12:
            c.ellipse(x, y, 3, 2.5, (40, 78, 60))
    gulls(c, [(96, 72), (108, 64), (84, 82)], (60, 48, 90))
    return c.scaled(2)


def ending_scene():
    """Sunset behind the lighthouse, and the carrier passing on its way home. The horizon is high,
    so that the middle, where the last words are printed, is dark sea."""
    rng = random.Random("ending")
    c = Canvas(HALF, HALF)
    horizon = 100
    sky(c, [(0, (46, 30, 88)), (0.45, (140, 58, 110)), (0.8, (236, 110, 80)), (1, (255, 188, 96))], horizon)
    glow(c, 46, horizon, 70, (255, 210, 120), 1.0, horizon)
    for cx, cy, w in ((60, 24, 60), (180, 34, 56), (120, 66, 60), (20, 76, 34)):
        cloud(c, cx, cy, w, (112, 52, 100), (255, 150, 100), rng)
    sun(c, 46, horizon + 3, 16, (255, 222, 140), horizon)
    sea(c, horizon, [(0, (176, 92, 100)), (0.08, (88, 46, 92)), (0.5, (44, 28, 72)), (1, (22, 16, 46))],
        (255, 200, 120), 46, rng, fade=0.6)
    island(c, horizon, 150, 236, 194, 70, (54, 40, 70), (70, 48, 76), (110, 70, 90), lit_side=-1)
    lamp_x, lamp_y = lighthouse(c, 190, 74, 36, (120, 96, 136), (82, 62, 100), (64, 40, 72), (255, 236, 150))
    beams(c, lamp_x, lamp_y, (255, 236, 170), horizon)
    contrail(c, 118, 44, 236, 30, (255, 230, 210))
    swallow_ship(c, 92, 46, 1.6, (160, 140, 172), (255, 176, 120), (96, 80, 112), (255, 240, 160))
    gulls(c, [(130, 78), (140, 72), (120, 84)], (60, 30, 70))
    return c.scaled(2)


SCENES = {"title": title_scene, "ending": ending_scene}
