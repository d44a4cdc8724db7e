"""Pixel art from material maps: each material is drawn in three tones lit from the upper left,
and every shape is ringed by a dark outline."""
from .raster import Canvas, WHITE, darker, lighter

EMPTY = 0


def render(materials, palette, outline=(28, 22, 40), background=WHITE, flat=()):
    """`materials` is a Canvas of material numbers (0 = empty); `palette` maps them to colours.
    Materials in `flat` are drawn in their own colour only (eyes, lamps, glows)."""
    out = Canvas(materials.width, materials.height, background)
    for y in range(materials.height):
        for x in range(materials.width):
            m = materials.get(x, y)
            if m == EMPTY:
                continue
            base = palette[m]
            if m in flat:
                out.set(x, y, base)
                continue

            def other(dx, dy):
                nx, ny = x + dx, y + dy
                return not materials.inside(nx, ny) or materials.get(nx, ny) != m

            if other(0, -1) or other(-1, 0):
                colour = lighter(base, 0.45)
            elif other(0, 1) or other(1, 0):
                colour = darker(base, 0.38)
            else:
                colour = base
            out.set(x, y, colour)
    if outline is not None:
        out.outline(outline, background)
    return out


def materials(size=32):
    return Canvas(size, size, EMPTY)
