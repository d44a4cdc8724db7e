#!/usr/bin/env python3
"""Draw the map tiles and synthesise the sound effects that an installation needs.

    make_resources.py [RESOURCES_FOLDER]

The output is committed; run this again only after changing it. Everything is deterministic.
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

TILE = 32

# Bitmap name -> (base colour, texture) for each terrain of Data/System/terrain.txt.
TERRAINS = {
    "plain": ((112, 176, 72), "speckle"),
    "road": ((184, 168, 128), "stripes"),
    "forest": ((40, 112, 48), "trees"),
    "mountain": ((136, 112, 80), "peaks"),
    "shoal": ((96, 168, 208), "waves"),
    "sea": ((32, 80, 168), "waves"),
    "base": ((152, 152, 160), "grid"),
    "space": ((8, 8, 24), "stars"),
    "moon": ((168, 168, 160), "craters"),
    "sky": ((136, 192, 240), "clouds"),
    "wall": ((80, 72, 72), "bricks"),
}
VARIANTS = 2


def shade(colour, amount):
    return tuple(max(0, min(255, c + amount)) for c in colour)


def texture(kind, x, y, rng, variant):
    """How much lighter (+) or darker (-) one pixel is than the base colour."""
    phase = variant * 7
    if kind == "speckle":
        return rng.choice((-12, 0, 0, 0, 10))
    if kind == "stripes":
        return -30 if x in (3, 4, 27, 28) else rng.choice((-6, 0, 6))
    if kind == "trees":
        cx, cy = (x + phase) % 16 - 8, y % 16 - 8
        return 40 if cx * cx + cy * cy < 30 else -20
    if kind == "peaks":
        return 50 if abs(x - 16) + (31 - y) < 26 and abs(x - 16) * 2 < (y + phase % 5) else -10
    if kind == "waves":
        return 30 if math.sin((x + phase) / 3.0 + y / 1.5) > 0.85 else 0
    if kind == "grid":
        return -40 if x % 16 == 0 or y % 16 == 0 else 0
    if kind == "stars":
        return 220 if rng.random() < 0.02 else 0
    if kind == "craters":
        cx, cy = x - 12 - phase, y - 18
        return -35 if 9 < cx * cx + cy * cy < 30 else rng.choice((-5, 0, 5))
    if kind == "clouds":
        return 80 if math.sin((x + phase) / 5.0) + math.cos(y / 4.0) > 1.3 else 0
    if kind == "bricks":
        offset = 8 if (y // 8) % 2 else 0
        return -40 if y % 8 == 0 or (x + offset) % 16 == 0 else 0
    return 0


def bmp_bytes(pixels):
    """A 24-bit bottom-up Windows bitmap of TILE x TILE pixels."""
    row_size = (TILE * 3 + 3) & ~3
    image = bytearray()
    for y in reversed(range(TILE)):
        row = bytearray()
        for x in range(TILE):
            r, g, b = pixels[y][x]
            row += bytes((b, g, r))
        image += row + bytes(row_size - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, TILE, TILE, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    return header + info + bytes(image)


def draw_tiles(root):
    for name, (colour, kind) in TERRAINS.items():
        folder = root / "Bitmap" / "Map" / name
        folder.mkdir(parents=True, exist_ok=True)
        for variant in range(VARIANTS):
            rng = random.Random(f"{name}{variant}")
            pixels = [[shade(colour, texture(kind, x, y, rng, variant)) for x in range(TILE)] for y in range(TILE)]
            (folder / f"{name}{variant:04d}.bmp").write_bytes(bmp_bytes(pixels))


def envelope(t, length):
    return min(1.0, t / 0.005) * max(0.0, 1.0 - t / length)


# Name -> (seconds, sample function of time and a random source).
SOUNDS = {
    "Swing.wav": (0.25, lambda t, rng: rng.uniform(-1, 1) * math.sin(math.pi * t / 0.25) * 0.5),
    "Beam.wav": (0.5, lambda t, rng: math.sin(2 * math.pi * (1800 - 2400 * t) * t) * 0.5),
    "Explode.wav": (0.8, lambda t, rng: rng.uniform(-1, 1) * math.exp(-4 * t) * 0.9),
    "Crash.wav": (0.4, lambda t, rng: (rng.uniform(-1, 1) * 0.6 + math.sin(2 * math.pi * 90 * t) * 0.4)
                  * math.exp(-6 * t)),
}
RATE = 22050


def synthesise_sounds(root):
    folder = root / "Sound"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (length, sample) in SOUNDS.items():
        rng = random.Random(name)
        frames = bytearray()
        for n in range(int(length * RATE)):
            t = n / RATE
            value = max(-1.0, min(1.0, sample(t, rng) * envelope(t, length)))
            frames += struct.pack("<h", int(value * 32000))
        with wave.open(str(folder / name), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(bytes(frames))


if __name__ == "__main__":
    resources = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources")
    draw_tiles(resources)
    synthesise_sounds(resources)
