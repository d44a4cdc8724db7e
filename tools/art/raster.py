"""A small pixel canvas: exact shapes without smoothing, and writers for BMP and PNG files."""
import struct
import zlib

WHITE = (255, 255, 255)


def mix(a, b, amount):
    """The colour `amount` (0..1) of the way from a to b."""
    return tuple(round(x + (y - x) * amount) for x, y in zip(a, b))


def lighter(colour, amount=0.35):
    return mix(colour, (255, 250, 240), amount)


def darker(colour, amount=0.35):
    return mix(colour, (16, 12, 28), amount)


class Canvas:
    def __init__(self, width, height, colour=WHITE):
        self.width = width
        self.height = height
        self.rows = [[colour] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.rows[y][x]

    def set(self, x, y, colour):
        if self.inside(x, y):
            self.rows[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Both corners are inside the box."""
        for y in range(max(0, y0), min(self.height, y1 + 1)):
            for x in range(max(0, x0), min(self.width, x1 + 1)):
                self.rows[y][x] = colour

    def ellipse(self, cx, cy, rx, ry, colour):
        """A filled ellipse around a centre that may fall between pixels."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x + 0.5 - cx) / rx if rx else 0
                dy = (y + 0.5 - cy) / ry if ry else 0
                if dx * dx + dy * dy <= 1.0:
                    self.set(x, y, colour)

    def polygon(self, points, colour):
        """Filled with even-odd crossings, sampled at pixel centres."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
            sy = y + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= sy < y1) or (y1 <= sy < y0):
                    crossings.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                for x in range(int(a + 0.5), int(b + 0.5)):
                    self.set(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            if width == 1:
                self.set(x, y, colour)
            else:
                self.rect(x - width // 2, y - width // 2, x + (width - 1) // 2, y + (width - 1) // 2, colour)

    def outline(self, colour, background=WHITE, diagonal=False):
        """Rings every shape with one pixel of `colour` on the background."""
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        ring = []
        for y in range(self.height):
            for x in range(self.width):
                if self.rows[y][x] != background:
                    continue
                for dx, dy in steps:
                    nx, ny = x + dx, y + dy
                    if self.inside(nx, ny) and self.rows[ny][nx] not in (background, colour):
                        ring.append((x, y))
                        break
        for x, y in ring:
            self.rows[y][x] = colour

    def mirror(self):
        """Copies the left half onto the right, for shapes that are the same on both sides."""
        for row in self.rows:
            for x in range(self.width // 2):
                row[self.width - 1 - x] = row[x]

    def paste(self, other, left, top, key=None):
        for y in range(other.height):
            for x in range(other.width):
                colour = other.rows[y][x]
                if colour != key:
                    self.set(left + x, top + y, colour)

    def scaled(self, factor):
        other = Canvas(self.width * factor, self.height * factor)
        other.rows = [[c for c in row for _ in range(factor)] for row in self.rows for _ in range(factor)]
        return other

    def bmp(self):
        """A 24-bit bottom-up Windows bitmap."""
        row_size = (self.width * 3 + 3) & ~3
        image = bytearray()
        for row in reversed(self.rows):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            image += line + bytes(row_size - len(line))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
        return header + info + bytes(image)

    def png(self):
        raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in self.rows)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        body = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        return b"\x89PNG\r\n\x1a\n" + body
