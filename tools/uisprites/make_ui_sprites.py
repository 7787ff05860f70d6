#!/usr/bin/env python3
"""Draws the white interface sprites of the HUD and the menus into content/ui/sprites/.

The pictures are white with grey shading so that an Image's colour tints them (one gem serves all
three worlds). Shapes are signed-distance functions, supersampled 4 x 4 for smooth edges.
Run from anywhere: python3 tools/uisprites/make_ui_sprites.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "ui", "sprites")
SAMPLES = 4


def write_png(path, size, pixels):
    """pixels: rows of (r, g, b, a) floats in 0..1, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes(max(0, min(255, round(c * 255))) for c in (r, g, b, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(name, size, shade):
    """shade(x, y) -> (grey, alpha) for a point in [-1, 1]^2, y up."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            grey = alpha = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) / SAMPLES) / size) * 2 - 1
                    y = 1 - ((py + (sy + 0.5) / SAMPLES) / size) * 2
                    g, a = shade(x, y)
                    grey += g * a
                    alpha += a
            n = SAMPLES * SAMPLES
            g = grey / alpha if alpha > 0 else 1.0
            row.append((g, g, g, alpha / n))
        rows.append(row)
    write_png(os.path.join(OUT, name + ".png"), size, rows)


def rounded_box(x, y, half_w, half_h, radius):
    qx, qy = abs(x) - half_w + radius, abs(y) - half_h + radius
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius


def inside(d):
    return 1.0 if d <= 0 else 0.0


def rounded(x, y):
    # 9-slice panel: the corner radius is a third of the picture, matching a border of 32 of 96 pixels.
    return 1.0, inside(rounded_box(x, y, 1, 1, 0.66))


def ring(x, y):
    r = math.hypot(x, y)
    return 1.0, inside(abs(r - 0.86) - 0.1)


def disc_soft(x, y):
    r = math.hypot(x, y)
    return 1.0, max(0.0, 1 - r) ** 2


def gem(x, y):
    # A cut stone: a crown above a pointed pavilion, facets in three greys.
    y -= 0.05
    top, girdle, bottom = 0.55, 0.2, -0.85
    if y > top or y < bottom:
        return 1.0, 0.0
    if y >= girdle:
        half = 0.55 + (0.9 - 0.55) * (top - y) / (top - girdle)
        if abs(x) > half:
            return 1.0, 0.0
        if abs(x) < 0.35 * (1 - (top - y) / (top - girdle)) + 0.2:
            return 1.0, 1.0
        return (0.82 if x < 0 else 0.92), 1.0
    half = 0.9 * (y - bottom) / (girdle - bottom)
    if abs(x) > half:
        return 1.0, 0.0
    return (0.62 if x < 0 else 0.74), 1.0


def coin(x, y):
    r = math.hypot(x, y)
    if r > 0.95:
        return 1.0, 0.0
    if r > 0.8:
        return 0.72, 1.0
    if abs(r - 0.6) < 0.05:
        return 0.8, 1.0
    return 1.0, 1.0


def triangle(x, y):
    # Pointing right, slightly rounded by shrinking the distance field.
    d = max(-x - 0.55, (x * 0.5 + abs(y) * 0.866) - 0.38)
    return 1.0, inside(d + 0.0)


def pause(x, y):
    return 1.0, inside(min(rounded_box(x + 0.32, y, 0.16, 0.62, 0.08), rounded_box(x - 0.32, y, 0.16, 0.62, 0.08)))


def restart(x, y):
    r = math.hypot(x, y)
    angle = math.degrees(math.atan2(y, x)) % 360
    arc = abs(r - 0.58) < 0.13 and not (20 < angle < 80)
    # Arrow head at the gap's start, pointing along the turn.
    hx, hy = x - 0.5, y - 0.42
    head = (hy > -0.02) and (abs(hx) < 0.32 - hy * 0.9) and hy < 0.36
    return 1.0, 1.0 if arc or head else 0.0


def home(x, y):
    roof = y > 0.05 and y < 0.8 and abs(x) < (0.8 - y) * 1.05
    body = rounded_box(x, y + 0.38, 0.55, 0.45, 0.05) <= 0
    door = rounded_box(x, y + 0.55, 0.15, 0.28, 0.04) <= 0
    return 1.0, 1.0 if (roof or body) and not door else 0.0


def video(x, y):
    body = rounded_box(x + 0.15, y, 0.55, 0.42, 0.1) <= 0
    lens = (x > 0.35) and (x < 0.85) and abs(y) < 0.12 + (x - 0.35) * 0.6
    return 1.0, 1.0 if body or lens else 0.0


def star(x, y):
    # Five points: the radius swings between the tips and the notches with the angle.
    r = math.hypot(x, y + 0.05)
    a = math.atan2(x, y + 0.05)
    k = abs(((a / (2 * math.pi / 5)) % 1) - 0.5) * 2  # 1 at a tip, 0 in a notch
    edge = 0.42 + (0.92 - 0.42) * k ** 1.6
    return (0.86 if x < 0 else 1.0), inside(r - edge)


def star_outline(x, y):
    r = math.hypot(x, y + 0.05)
    a = math.atan2(x, y + 0.05)
    k = abs(((a / (2 * math.pi / 5)) % 1) - 0.5) * 2
    edge = 0.42 + (0.92 - 0.42) * k ** 1.6
    return 1.0, 1.0 if -0.13 < r - edge <= 0 else 0.0


def segment(x, y, ax, ay, bx, by):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t)


def check(x, y):
    d = min(segment(x, y, -0.62, 0.02, -0.18, -0.45), segment(x, y, -0.18, -0.45, 0.66, 0.5))
    return 1.0, inside(d - 0.14)


def cross(x, y):
    d = min(segment(x, y, -0.55, -0.55, 0.55, 0.55), segment(x, y, -0.55, 0.55, 0.55, -0.55))
    return 1.0, inside(d - 0.13)


def gear(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    teeth = 0.78 if math.cos(8 * a) > 0.1 else 0.6
    return 1.0, 1.0 if r < teeth and r > 0.26 else 0.0


def speaker(x, y):
    box = rounded_box(x + 0.55, y, 0.16, 0.22, 0.04) <= 0
    cone = -0.45 < x < 0.02 and abs(y) < 0.22 + (x + 0.45) * 1.1
    r = math.hypot(x - 0.02, y)
    wave = x > 0.12 and (abs(r - 0.42) < 0.07 or abs(r - 0.7) < 0.07) and abs(math.atan2(y, x - 0.02)) < 0.8
    return 1.0, 1.0 if box or cone or wave else 0.0


def note(x, y):
    head1 = math.hypot((x + 0.42) / 1.25, y + 0.55) < 0.2
    head2 = math.hypot((x - 0.42) / 1.25, y + 0.4) < 0.2
    stem1 = -0.24 < x + 0.0 < -0.12 and -0.55 < y < 0.62
    stem2 = 0.6 < x < 0.72 and -0.4 < y < 0.78
    beam = -0.24 < x < 0.72 and abs(y - (0.62 + (x + 0.24) * 0.167)) < 0.11
    return 1.0, 1.0 if head1 or head2 or stem1 or stem2 or beam else 0.0


def cart(x, y):
    basket = -0.6 < x < 0.62 and -0.2 < y < 0.42 and x > -0.6 + (0.42 - y) * 0.2
    handle = segment(x, y, -0.85, 0.6, -0.6, 0.42) < 0.07
    wheels = math.hypot(x + 0.35, y + 0.5) < 0.14 or math.hypot(x - 0.4, y + 0.5) < 0.14
    return 1.0, 1.0 if basket or handle or wheels else 0.0


def grid(x, y):
    cells = [rounded_box(x - cx, y - cy, 0.3, 0.3, 0.08) for cx in (-0.42, 0.42) for cy in (-0.42, 0.42)]
    return 1.0, inside(min(cells))


SPRITES = {
    "rounded": (96, rounded),
    "ring": (128, ring),
    "glow": (128, disc_soft),
    "gem": (128, gem),
    "coin": (128, coin),
    "arrow": (128, triangle),
    "pause": (128, pause),
    "restart": (128, restart),
    "home": (128, home),
    "video": (128, video),
    "star": (128, star),
    "star_outline": (128, star_outline),
    "check": (128, check),
    "cross": (128, cross),
    "gear": (128, gear),
    "speaker": (128, speaker),
    "note": (128, note),
    "cart": (128, cart),
    "grid": (128, grid),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, (size, shade) in SPRITES.items():
        render(name, size, shade)
        print("wrote", os.path.normpath(os.path.join(OUT, name + ".png")))
