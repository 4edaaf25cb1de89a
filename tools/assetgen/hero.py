"""The orange: its body, the 22 face frames, the cover (leaf and shine) and its dress."""
import math

from .canvas import Canvas
from .style import INK, LEAF, LEAF_DARK, ORANGE, ORANGE_DARK, ORANGE_LIGHT

PEEL_INK = (130, 52, 8)


def body(c, cx, cy, r):
    """A round, dimpled orange with its outline."""
    m = c.ellipse(cx, cy, r)
    c.shadow(m, 0.8, 1.2, 1.2, opacity=0.35)
    paint = c.radial(cx - 0.3 * r, cy - 0.35 * r, 1.45 * r,
                     [(0, ORANGE_LIGHT), (0.45, ORANGE), (1, ORANGE_DARK)])
    c.fill(m, paint)
    pores = c.blank()
    for i in range(26):
        a = i * 2.399963
        d = r * 0.82 * math.sqrt((i + 0.5) / 26)
        pores = c.union(pores, c.ellipse(cx + d * math.cos(a), cy + d * math.sin(a), 0.035 * r))
    c.fill(c.intersect(pores, m), (255, 226, 150), 0.35)
    c.fill(c.ring(m, 0.07 * r), PEEL_INK, 0.85)


def _eye(c, x, y, r, blink, fear):
    """One eye: white, pupil and glint; `blink` closes the lid, `fear` widens the eye."""
    rx, ry = 0.19 * r, (0.22 + 0.06 * fear) * r
    if blink > 0.97:
        c.fill(c.line_mask(_arc(x, y + 0.02 * r, rx * 1.05, 0.35 * ry, 200, 340), 0.06 * r), INK)
        return
    white = c.ellipse(x, y, rx, ry)
    c.fill(white, (255, 255, 255))
    pr = (0.11 - 0.04 * fear) * r
    pupil = c.ellipse(x + 0.02 * r, y + (0.04 - 0.03 * fear) * r, pr)
    c.fill(c.intersect(pupil, white), (40, 24, 16))
    c.fill(c.intersect(c.ellipse(x + 0.05 * r, y - 0.02 * r, 0.04 * r), white), (255, 255, 255))
    if blink > 0:
        top = y - ry
        edge = top + 2 * ry * blink
        lid = c.intersect(c.rrect(x - rx - 1, top - 1, x + rx + 1, edge, 0), white)
        c.fill(lid, c.linear(x, top, x, edge, [(0, ORANGE), (1, (232, 116, 14))]))
        c.fill(c.intersect(c.rrect(x - rx, edge - 0.035 * r, x + rx, edge + 0.01 * r, 0), white), INK)
    c.fill(c.ring(white, 0.045 * r), INK, 0.9)


def _arc(cx, cy, rx, ry, a0, a1, steps=18):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def _mouth(c, cx, cy, r, fear):
    """A smile that flattens and then opens into a frightened 'o'."""
    if fear < 0.5:
        bend = 1.0 - 2 * fear  # 1: wide smile, 0: flat
        pts = _arc(cx, cy - 0.02 * r, 0.2 * r, 0.13 * r * max(bend, 0.08), 200, 340)
        c.fill(c.line_mask(pts, 0.07 * r), INK)
        return
    k = (fear - 0.5) * 2  # 0: just opening, 1: round 'o'
    mouth = c.ellipse(cx, cy + 0.02 * r, (0.15 - 0.04 * k) * r, (0.04 + 0.12 * k) * r)
    c.fill(mouth, (110, 20, 16))
    tongue = c.ellipse(cx, cy + (0.06 + 0.08 * k) * r, 0.08 * r, 0.05 * r)
    c.fill(c.intersect(tongue, mouth), (240, 96, 90))
    c.fill(c.ring(mouth, 0.05 * r), INK)


def face(c, cx, cy, r, blink=0.0, fear=0.0):
    """Eyes, cheeks, brows and mouth; every frame keeps a readable face."""
    ey = cy - 0.12 * r
    for side in (-1, 1):
        c.fill(c.ellipse(cx + side * 0.48 * r, cy + 0.2 * r, 0.14 * r, 0.09 * r), (255, 110, 90), 0.45 * (1 - fear))
        _eye(c, cx + side * 0.32 * r, ey, r, blink, fear)
        if fear > 0.05:
            x = cx + side * 0.32 * r
            y = ey - (0.36 + 0.06 * fear) * r
            brow = [(x - side * 0.16 * r, y + 0.02 * r * fear), (x + side * 0.14 * r, y - 0.09 * r * fear)]
            c.fill(c.line_mask(brow, 0.06 * r), INK, min(1.0, fear * 1.6))
    _mouth(c, cx, cy + 0.3 * r, r, fear)
    if fear > 0.6:
        drop = c.polygon([(cx + 0.78 * r, cy - 0.62 * r), (cx + 0.66 * r, cy - 0.38 * r), (cx + 0.9 * r, cy - 0.38 * r)])
        drop = c.union(drop, c.ellipse(cx + 0.78 * r, cy - 0.36 * r, 0.12 * r))
        c.fill(drop, (150, 210, 255), (fear - 0.6) / 0.4)
        c.fill(c.ring(drop, 0.04 * r), (40, 90, 160), (fear - 0.6) / 0.4)


def orange_frame(c, blink=0.0, fear=0.0):
    """A whole face frame on a 64 x 64 canvas: the hero's picture."""
    r = c.w / 2 - 1
    body(c, c.w / 2, c.h / 2, r)
    face(c, c.w / 2, c.h / 2, r, blink, fear)


def cover(c):
    """Drawn over every face frame: the stem, the leaf and the shine, never over the eyes."""
    cx, cy, r = c.w / 2, c.h / 2, 31
    top = cy - r
    shine = c.ellipse(cx - 0.5 * r, cy - 0.58 * r, 0.2 * r, 0.11 * r)
    c.fill(c.blur(shine, 0.6), (255, 255, 255), 0.8)
    c.fill(c.ellipse(cx - 0.72 * r, cy - 0.3 * r, 0.05 * r), (255, 255, 255), 0.7)
    stem = c.line_mask([(cx - 1, top + 3), (cx + 1, top - 3)], 3.2)
    c.fill(stem, (110, 70, 30))
    c.fill(c.ring(stem, 0.8), INK)
    leaf = leaf_shape(c, cx + 1, top - 2, 20, 9, -25)
    c.shadow(leaf, 0.6, 1.0, 0.8, opacity=0.35)
    c.fill(leaf, c.linear(cx, top - 10, cx + 18, top + 4, [(0, (150, 214, 80)), (1, LEAF)]))
    vein = [(cx + 2, top - 2), (cx + 17, top - 9)]
    c.fill(c.line_mask(vein, 1.0), LEAF_DARK, 0.8)
    c.fill(c.ring(leaf, 1.2), LEAF_DARK)


def leaf_shape(c, x, y, length, width, angle):
    """A pointed leaf from (x, y) along `angle` degrees (clockwise from the x axis)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    pts = []
    for i in range(21):
        t = i / 20
        half = width / 2 * math.sin(math.pi * t) ** 0.8
        pts.append((x + ux * length * t + nx * half, y + uy * length * t + ny * half))
    for i in range(20, -1, -1):
        t = i / 20
        half = width / 2 * math.sin(math.pi * t) ** 0.8
        pts.append((x + ux * length * t - nx * half, y + uy * length * t - ny * half))
    return c.polygon(pts)


def sunglasses(c):
    """Dark lenses over the eyes of a hero centred on this canvas."""
    cx, cy, r = c.w / 2, c.h / 2, 31
    ey = cy - 0.12 * r
    lenses = c.blank()
    for side in (-1, 1):
        x = cx + side * 0.32 * r
        lenses = c.union(lenses, c.rrect(x - 0.25 * r, ey - 0.2 * r, x + 0.25 * r, ey + 0.2 * r, 0.12 * r))
    bridge = c.line_mask([(cx - 0.1 * r, ey - 0.08 * r), (cx + 0.1 * r, ey - 0.08 * r)], 2.2, False)
    arms = c.union(c.line_mask([(cx - 0.56 * r, ey - 0.1 * r), (cx - 0.92 * r, ey - 0.2 * r)], 2.4),
                   c.line_mask([(cx + 0.56 * r, ey - 0.1 * r), (cx + 0.92 * r, ey - 0.2 * r)], 2.4))
    c.shadow(c.union(lenses, bridge, arms), 0.5, 1.0, 0.8, opacity=0.4)
    c.fill(c.union(bridge, arms), (30, 30, 36))
    c.fill(lenses, c.linear(cx, ey - 0.2 * r, cx, ey + 0.2 * r, [(0, (60, 60, 80)), (1, (14, 14, 24))]))
    for side in (-1, 1):
        x = cx + side * 0.32 * r
        glint = c.polygon([(x - 0.16 * r, ey - 0.06 * r), (x - 0.04 * r, ey - 0.16 * r),
                           (x + 0.02 * r, ey - 0.16 * r), (x - 0.12 * r, ey - 0.02 * r)])
        c.fill(glint, (255, 255, 255), 0.6)
    c.fill(c.ring(lenses, 1.0), (0, 0, 0))


def headphones(c):
    """A band over the top of the hero and a cup on each side."""
    cx, cy, r = c.w / 2, c.h / 2, 31
    band = c.line_mask(_arc(cx, cy - 2, r + 3, r + 5, 180, 0, 30), 5.0)
    c.shadow(band, 0.5, 1.0, 0.8, opacity=0.35)
    c.fill(band, c.linear(cx, cy - r - 8, cx, cy, [(0, (250, 90, 120)), (1, (180, 30, 70))]))
    c.fill(c.ring(band, 1.0), INK)
    for side in (-1, 1):
        x = cx + side * (r + 1)
        cup = c.rrect(x - 7, cy - 11, x + 7, cy + 11, 6)
        c.shadow(cup, 0.6, 1.0, 0.8, opacity=0.4)
        c.fill(cup, c.linear(x - 7, cy - 11, x + 7, cy + 11, [(0, (255, 120, 150)), (1, (170, 26, 64))]))
        pad = c.rrect(x - 3, cy - 8, x + 3, cy + 8, 3)
        c.fill(pad, (60, 40, 50), 0.7)
        c.gloss(cup, x, cy - 11, x, cy, 0.5)
        c.fill(c.ring(cup, 1.1), INK)


FACE_FRAMES = (
    # name, blink, fear: blink closes over 1..9; fear rises over orange3 1..6 then orange2 1..7.
    [("orange1_%d-hd.png" % k, (k - 1) / 8.0, 0.0) for k in range(1, 10)]
    + [("orange3_%d-hd.png" % k, 0.0, (k - 1) / 12.0) for k in range(1, 7)]
    + [("orange2_%d-hd.png" % k, 0.0, (k + 5) / 12.0) for k in range(1, 8)]
)



def whole(c, x, y, r, fear=0.0):
    """The orange with its face, stem and leaf at any size, for pictures that show it."""
    body(c, x, y, r)
    face(c, x, y, r, fear=fear)
    piece = Canvas(80, 80, c.ss)
    cover(piece)
    k = r / 31.0
    size = int(round(80 * c.ss * k))
    c.paste_image(piece.img.resize((size, size)), x - 40 * k, y - 40 * k)
