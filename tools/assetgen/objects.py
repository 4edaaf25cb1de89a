"""Level objects: rope points, rails, spikes, boards, rewards, the goal and the rope skins."""
import math

from .canvas import Canvas, shade
from .style import (BLUE, BLUE_DARK, GOLD, GOLD_DARK, GREEN, GREEN_DARK, INK, METAL, METAL_DARK, PINK, PURPLE,
                    PURPLE_DARK, RED, RED_DARK, WOOD, WOOD_DARK, WOOD_LIGHT)

BRASS = (232, 184, 84)
BRASS_DARK = (138, 92, 30)
ARROW_ANGLES = {"down": 90, "up": -90, "left": 180, "right": 0}


def _ball(c, base, dark, r=None):
    cx, cy = c.w / 2, c.h / 2
    r = r or c.w / 2 - 1
    m = c.ellipse(cx, cy, r)
    c.shadow(m, 0.8, 1.4, 1.2, opacity=0.4)
    c.fill(m, c.radial(cx - 0.35 * r, cy - 0.4 * r, 1.5 * r, [(0, shade(base, 1.45)), (0.5, base), (1, dark)]))
    c.gloss(c.ellipse(cx - 0.1 * r, cy - 0.45 * r, 0.62 * r, 0.36 * r), cx, cy - 0.8 * r, cx, cy - 0.1 * r, 0.7)
    c.fill(c.ring(m, 0.09 * r), shade(dark, 0.6))
    return m


def anchor(c):
    """The plain rope point: a brass peg with a screw head; its radius is the capture radius."""
    cx, cy, r = c.w / 2, c.h / 2, c.w / 2 - 1
    _ball(c, BRASS, BRASS_DARK, r)
    head = c.ellipse(cx, cy, 0.45 * r)
    c.fill(head, c.radial(cx - 3, cy - 3, r * 0.6, [(0, (250, 236, 190)), (1, (170, 120, 50))]))
    slot = c.line_mask([(cx - 0.3 * r, cy + 0.3 * r), (cx + 0.3 * r, cy - 0.3 * r)], 2.4)
    c.fill(c.shift(slot, 0.3, 0.5), (255, 240, 200), 0.7)
    c.fill(slot, BRASS_DARK)
    c.fill(c.ring(head, 1.0), BRASS_DARK)


def arrow_point(c, direction, base, dark):
    """A glossy ball with a white arrow: a rope point that also turns the gravity."""
    cx, cy, r = c.w / 2, c.h / 2, c.w / 2 - 1
    _ball(c, base, dark, r)
    a = math.radians(ARROW_ANGLES[direction])
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux

    def at(f, s):
        return (cx + ux * f * r + nx * s * r, cy + uy * f * r + ny * s * r)

    arrow = c.polygon([at(0.62, 0), at(0.05, 0.5), at(0.05, 0.2), at(-0.55, 0.2), at(-0.55, -0.2), at(0.05, -0.2),
                       at(0.05, -0.5)])
    c.shadow(arrow, 0.4, 0.8, 0.6, colour=shade(dark, 0.5), opacity=0.6)
    c.fill(arrow, (255, 255, 255))
    c.fill(c.ring(arrow, 0.9), shade(dark, 0.8), 0.8)


def slider_knob(c):
    """The plain slider: a red knob with grip ridges, so it reads as something to drag."""
    cx, cy, r = c.w / 2, c.h / 2, c.w / 2 - 1
    _ball(c, RED, RED_DARK, r)
    for dx in (-0.3, 0, 0.3):
        ridge = c.line_mask([(cx + dx * r, cy - 0.35 * r), (cx + dx * r, cy + 0.35 * r)], 2.2)
        c.fill(c.shift(ridge, 0.4, 0.6), RED_DARK, 0.8)
        c.fill(ridge, (255, 200, 190))


def touch_circle(c):
    """A dashed glowing ring around a slider that has not been dragged."""
    cx, cy, r = c.w / 2, c.h / 2, c.w / 2 - 4
    ring = c.subtract(c.ellipse(cx, cy, r), c.ellipse(cx, cy, r - 3))
    dashes = c.blank()
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = math.radians(i * 30 + 18)
        dashes = c.union(dashes, c.polygon([(cx, cy), (cx + 2 * r * math.cos(a0), cy + 2 * r * math.sin(a0)),
                                            (cx + 2 * r * math.cos(a1), cy + 2 * r * math.sin(a1))]))
    dashed = c.intersect(ring, dashes)
    c.fill(c.blur(dashed, 1.8), (255, 240, 150), 0.9)
    c.fill(dashed, (255, 255, 255))


def rail(c):
    """A slotted metal rail, drawn lying along x; upright rails are this turned."""
    w, h = c.w, c.h
    bar = c.rrect(0.5, 0.5, w - 0.5, h - 0.5, h / 2 - 0.5)
    c.shadow(bar, 0.6, 1.2, 1.0, opacity=0.4)
    c.fill(bar, c.linear(0, 0, 0, h, [(0, (236, 240, 246)), (0.45, METAL), (1, METAL_DARK)]))
    slot = c.rrect(h * 0.6, h * 0.38, w - h * 0.6, h * 0.62, h * 0.12)
    c.fill(slot, (44, 48, 58))
    for x in (h / 2, w - h / 2):
        bolt = c.ellipse(x, h / 2, h * 0.22)
        c.fill(bolt, (120, 126, 136))
        c.fill(c.ring(bolt, 0.6), (40, 44, 52))
    c.fill(c.ring(bar, 1.0), (40, 44, 54))


def turned(c, draw, angle):
    """Draw on a canvas of the swapped size and turn the result by `angle` degrees (counter-clockwise)."""
    inner = Canvas(c.h, c.w, c.ss) if angle % 180 else Canvas(c.w, c.h, c.ss)
    draw(inner)
    c.img = inner.img.rotate(angle, expand=True)


def _tooth(c, x0, x1, base, tip):
    """One metal tooth from the base line y=base to its tip at y=tip, split into a lit and a shaded face."""
    mid = (x0 + x1) / 2
    left = c.polygon([(x0, base), (mid, tip), (mid, base)])
    right = c.polygon([(mid, base), (mid, tip), (x1, base)])
    c.fill(left, c.linear(x0, base, mid, tip, [(0, (150, 158, 170)), (1, (250, 252, 255))]))
    c.fill(right, c.linear(mid, tip, x1, base, [(0, (150, 158, 170)), (1, (70, 76, 88))]))
    return c.union(left, right)


def spike_row(c):
    """Two sharp teeth on a base plate, pointing up; rows of these tile edge to edge."""
    w, h = c.w, c.h
    teeth = c.blank()
    for i in range(2):
        x0 = i * w / 2 + 0.5
        teeth = c.union(teeth, _tooth(c, x0, x0 + w / 2 - 1, h - 3, 0.6))
    plate = c.rrect(0, h - 4.5, w, h, 1.5)
    c.fill(plate, c.linear(0, h - 4.5, 0, h, [(0, (170, 176, 186)), (1, (70, 76, 86))]))
    c.fill(c.ring(c.union(teeth, plate), 0.9), (30, 34, 44))


def spiked_ball(c):
    """A heavy spiked ball that slides to and fro."""
    cx, cy = c.w / 2, c.h / 2
    r_in, r_out = c.w * 0.3, c.w / 2 - 0.5
    spikes = c.blank()
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        tip = (cx + r_out * math.cos(a), cy + r_out * math.sin(a))
        b1 = (cx + r_in * math.cos(a - 0.42), cy + r_in * math.sin(a - 0.42))
        b2 = (cx + r_in * math.cos(a + 0.42), cy + r_in * math.sin(a + 0.42))
        spikes = c.union(spikes, c.polygon([b1, tip, b2, (cx, cy)]))
    c.shadow(spikes, 0.8, 1.4, 1.2, opacity=0.4)
    c.fill(spikes, c.linear(0, 0, c.w, c.h, [(0, (245, 248, 252)), (1, (80, 86, 98))]))
    c.fill(c.ring(spikes, 0.9), (30, 34, 44))
    ball = c.ellipse(cx, cy, r_in + 1)
    c.fill(ball, c.radial(cx - 3, cy - 4, r_in * 1.6, [(0, (210, 214, 224)), (1, (58, 62, 74))]))
    c.gloss(c.ellipse(cx - 2, cy - 4, r_in * 0.6, r_in * 0.35), cx, cy - r_in, cx, cy, 0.7)
    c.fill(c.ring(ball, 1.0), (30, 34, 44))


def spike_bar(c):
    """A short bar with teeth above and below."""
    w, h = c.w, c.h
    mid = h / 2
    shapes = c.blank()
    n = 4
    for i in range(n):
        x0 = i * w / n + 0.5
        shapes = c.union(shapes, _tooth(c, x0, x0 + w / n - 1, mid - 2, 0.5))
        shapes = c.union(shapes, _tooth(c, x0, x0 + w / n - 1, mid + 2, h - 0.5))
    bar = c.rrect(0.5, mid - 3.5, w - 0.5, mid + 3.5, 3)
    c.fill(bar, c.linear(0, mid - 3.5, 0, mid + 3.5, [(0, (200, 80, 60)), (1, (120, 30, 24))]))
    for i in range(n):
        c.fill(c.ellipse((i + 0.5) * w / n, mid, 1.4), (255, 210, 200))
    c.fill(c.ring(c.union(shapes, bar), 0.9), (30, 34, 44))


def board(c, outline_m):
    """A wooden tray whose drawn edge is exactly its physics outline (metres, y up, about the centre)."""
    cx, cy = c.w / 2, c.h / 2
    pts = [(cx + x * 64, cy - y * 64) for x, y in outline_m]
    m = c.polygon(pts)
    c.shadow(m, 0.8, 1.6, 1.4, opacity=0.45)
    long_x = c.w > c.h
    grain = c.linear(0, 0, 0, c.h, [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)]) if long_x else \
        c.linear(0, 0, c.w, 0, [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)])
    c.fill(m, grain)
    lines = c.blank()
    for i in range(7):
        if long_x:
            y = 3 + i * (c.h - 6) / 6
            wave = [(x, y + 0.8 * math.sin(x / 17.0 + i)) for x in range(0, int(c.w) + 1, 4)]
        else:
            x = 3 + i * (c.w - 6) / 6
            wave = [(x + 0.8 * math.sin(y / 17.0 + i), y) for y in range(0, int(c.h) + 1, 4)]
        lines = c.union(lines, c.line_mask(wave, 0.7, False))
    c.fill(c.intersect(lines, m), WOOD_DARK, 0.35)
    c.fill(c.ring(m, 1.8), INK)


def star(c, base, dark, points=5, sparkle=True):
    """A glossy, rounded star filling the canvas."""
    cx, cy = c.w / 2, c.h / 2 + c.h * 0.03
    r = c.w / 2 - 1.5
    m = c.polygon(c.star_points(cx, cy, r, r * 0.5, points))
    m = c.dilate(c.erode(m, r * 0.08), r * 0.06)
    c.shadow(m, 0.6, 1.2, 1.2, opacity=0.4)
    c.fill(m, c.radial(cx - 0.2 * r, cy - 0.3 * r, 1.2 * r, [(0, shade(base, 1.5)), (0.55, base), (1, dark)]))
    inner = c.polygon(c.star_points(cx, cy, r * 0.55, r * 0.3, points))
    c.fill(c.blur(inner, r * 0.05), shade(base, 1.35), 0.6)
    c.gloss(c.intersect(m, c.rrect(0, 0, c.w, cy - 0.05 * r, 0)), cx, cy - r, cx, cy, 0.55)
    c.fill(c.ring(m, max(1.0, 0.07 * r)), shade(dark, 0.6))
    if sparkle:
        sx, sy = cx - 0.38 * r, cy - 0.35 * r
        glint = c.polygon([(sx, sy - 0.16 * r), (sx + 0.04 * r, sy - 0.04 * r), (sx + 0.16 * r, sy),
                           (sx + 0.04 * r, sy + 0.04 * r), (sx, sy + 0.16 * r), (sx - 0.04 * r, sy + 0.04 * r),
                           (sx - 0.16 * r, sy), (sx - 0.04 * r, sy - 0.04 * r)])
        c.fill(glint, (255, 255, 255), 0.9)


GOAL_HOLE = (68, 116, 40)  # centre x, y and radius of the opening: 0.19 x 168 = 32 units below the centre


def destination(c, roof, roof_dark, emblem):
    """A birdhouse whose round opening lies over the goal sensor; the roof colour marks the chapter."""
    hx, hy, hr = GOAL_HOLE
    body = c.rrect(14, 60, c.w - 14, c.h - 1, 10)
    hole = c.ellipse(hx, hy, hr)
    frame = c.subtract(body, hole)
    c.shadow(body, 1.2, 2.4, 2.0, opacity=0.45)
    c.fill(frame, c.linear(0, 60, 0, c.h, [(0, WOOD_LIGHT), (1, WOOD_DARK)]))
    for x in (40, 68, 96):
        c.fill(c.intersect(c.line_mask([(x, 62), (x, c.h - 2)], 0.8, False), frame), WOOD_DARK, 0.5)
    rim = c.subtract(c.ellipse(hx, hy, hr + 5), hole)
    c.fill(rim, c.linear(0, hy - hr, 0, hy + hr, [(0, (120, 70, 30)), (1, (226, 170, 100))]))
    c.fill(c.ring(c.ellipse(hx, hy, hr + 5), 1.2), INK)
    c.fill(c.subtract(c.ellipse(hx, hy, hr + 1.2), hole), INK)
    c.fill(c.ring(body, 2.0), INK)
    roof_shape = c.polygon([(c.w / 2, 2), (c.w - 2, 70), (c.w - 8, 76), (8, 76), (2, 70)])
    roof_shape = c.dilate(c.erode(roof_shape, 2), 1.5)
    c.shadow(roof_shape, 1, 2.5, 2, opacity=0.5)
    c.fill(roof_shape, c.linear(0, 0, 0, 76, [(0, shade(roof, 1.3)), (1, roof_dark)]))
    for i in range(1, 4):
        y = 8 + i * 16
        shingle = c.line_mask([(c.w / 2 - y * 0.95, y + 4), (c.w / 2 + y * 0.95, y + 4)], 1.0, False)
        c.fill(c.intersect(shingle, roof_shape), shade(roof_dark, 0.75), 0.6)
    c.gloss(roof_shape, 0, 0, 0, 40, 0.45)
    c.fill(c.ring(roof_shape, 2.0), INK)
    emblem(c, c.w / 2, 46)


def window(c):
    """The wooden shutter that closes the goal until every reward is taken."""
    m = c.rrect(1, 1, c.w - 1, c.h - 1, 8)
    c.fill(m, c.linear(0, 0, c.w, 0, [(0, (160, 104, 56)), (0.5, (206, 146, 84)), (1, (150, 94, 50))]))
    for x in range(16, int(c.w), 16):
        c.fill(c.line_mask([(x, 2), (x, c.h - 2)], 1.2, False), WOOD_DARK, 0.6)
    for y in (24, c.h - 24):
        c.fill(c.rrect(4, y - 4, c.w - 4, y + 4, 2), (110, 70, 36), 0.9)
    cx, cy = c.w / 2, c.h / 2
    shackle = c.subtract(c.rrect(cx - 10, cy - 22, cx + 10, cy + 2, 10), c.rrect(cx - 5, cy - 17, cx + 5, cy + 2, 5))
    c.fill(shackle, (180, 186, 196))
    c.fill(c.ring(shackle, 0.9), (40, 44, 54))
    lock = c.rrect(cx - 15, cy - 6, cx + 15, cy + 18, 5)
    c.fill(lock, c.linear(0, cy - 6, 0, cy + 18, [(0, GOLD), (1, GOLD_DARK)]))
    c.fill(c.ellipse(cx, cy + 5, 3.5), INK)
    c.fill(c.polygon([(cx - 2, cy + 5), (cx + 2, cy + 5), (cx + 3, cy + 13), (cx - 3, cy + 13)]), INK)
    c.fill(c.ring(lock, 1.2), INK)
    c.fill(c.ring(m, 2.0), INK)


def door(c):
    """The juicy swirl inside the goal, turned by the game; two-fold symmetric so it spins smoothly."""
    cx, cy, r = c.w / 2, c.h / 2, c.w / 2
    c.fill(c.ellipse(cx, cy, r), c.radial(cx, cy, r, [(0, (255, 250, 200)), (0.5, (255, 170, 40)),
                                                      (1, (180, 70, 10))]))
    for arm in range(2):
        pts = []
        for i in range(60):
            t = i / 59
            a = math.radians(arm * 180 + t * 400)
            d = r * (0.08 + 0.9 * t)
            pts.append((cx + d * math.cos(a), cy + d * math.sin(a)))
        c.fill(c.line_mask(pts, 6.0), (255, 236, 160), 0.75)
    c.fill(c.ellipse(cx, cy, 0.16 * r), (255, 255, 230))


ROPE_SKINS = [
    # (file, base colour, strand colour, style)
    ("rope.png", (244, 214, 150), (150, 100, 46), "twist"),
    ("rope2.png", (246, 246, 240), (222, 40, 40), "twist"),
    ("rope3.png", (104, 186, 60), (40, 112, 30), "vine"),
    ("rope4.png", (70, 150, 230), (250, 250, 255), "twist"),
    ("rope5.png", (170, 96, 210), (255, 150, 200), "twist"),
    ("rope6.png", (250, 206, 70), (176, 112, 20), "chain"),
    ("rope7.png", (255, 80, 80), (60, 140, 255), "rainbow"),
    ("rope8.png", (40, 40, 44), (255, 214, 30), "twist"),
]


def rope(c, base, strand, style):
    """One segment of rope; neighbours overlap by 40 %, so the diagonal strands read as twisted fibre."""
    w, h = c.w, c.h
    m = c.rrect(0, 0.4, w, h - 0.4, (h - 0.8) / 2)
    if style == "chain":
        link = c.subtract(m, c.rrect(1.8, 2.0, w - 1.8, h - 2.0, 1.0))
        c.fill(link, c.linear(0, 0, 0, h, [(0, shade(base, 1.5)), (1, strand)]))
        c.fill(c.ring(link, 0.5), shade(strand, 0.35))
        return
    c.fill(m, c.linear(0, 0, 0, h, [(0, shade(base, 1.3)), (0.5, base), (1, shade(base, 0.65))]))
    colours = [strand]
    if style == "rainbow":
        colours = [(255, 210, 40), (80, 200, 80), (60, 140, 255), (190, 90, 220)]
    for i, x in enumerate(range(-4, int(w) + 1, 4)):
        band = c.polygon([(x, h), (x + 2, h), (x + 2 + h * 0.7, 0), (x + h * 0.7, 0)])
        colour = colours[i % len(colours)]
        c.fill(c.intersect(band, m), colour, 0.85)
    if style == "vine":
        c.fill(c.intersect(c.ellipse(w * 0.7, h * 0.3, 1.3, 0.8), m), (190, 240, 140), 0.9)
    c.fill(c.intersect(c.rrect(0, 0.6, w, h * 0.35, 1), m), (255, 255, 255), 0.3)
    c.fill(c.ring(m, 0.55), shade(base, 0.3))


def _heart(c, x, y, s, colour):
    m = c.union(c.ellipse(x - 0.5 * s, y - 0.2 * s, 0.55 * s), c.ellipse(x + 0.5 * s, y - 0.2 * s, 0.55 * s),
                c.polygon([(x - 1.02 * s, y), (x + 1.02 * s, y), (x, y + 1.1 * s)]))
    c.fill(m, colour)
    c.fill(c.ring(m, 1.0), INK)


def _flower(c, x, y, s, colour):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        petal = c.ellipse(x + 0.7 * s * math.cos(a), y + 0.7 * s * math.sin(a), 0.55 * s)
        c.fill(petal, colour)
        c.fill(c.ring(petal, 0.9), INK, 0.8)
    c.fill(c.ellipse(x, y, 0.45 * s), (255, 214, 60))


def _leafy(c, x, y, s, colour):
    from .hero import leaf_shape
    for angle in (-150, -30):
        lf = leaf_shape(c, x, y + 0.2 * s, 1.6 * s, 0.8 * s, angle)
        c.fill(lf, colour)
        c.fill(c.ring(lf, 0.9), INK)
    c.fill(c.ellipse(x, y + 0.3 * s, 0.5 * s), (250, 140, 22))


def _sun(c, x, y, s, colour):
    for i in range(8):
        a = math.radians(i * 45)
        c.fill(c.line_mask([(x + 0.8 * s * math.cos(a), y + 0.8 * s * math.sin(a)),
                            (x + 1.25 * s * math.cos(a), y + 1.25 * s * math.sin(a))], 1.8), colour)
    disc = c.ellipse(x, y, 0.65 * s)
    c.fill(disc, colour)
    c.fill(c.ring(disc, 1.0), INK)


def _moon(c, x, y, s, colour):
    m = c.subtract(c.ellipse(x, y, 0.9 * s), c.ellipse(x + 0.45 * s, y - 0.25 * s, 0.75 * s))
    c.fill(m, colour)
    c.fill(c.ring(m, 1.0), INK)


def _emblem_star(c, x, y, s, colour):
    m = c.polygon(c.star_points(x, y, s, 0.45 * s))
    c.fill(m, colour)
    c.fill(c.ring(m, 1.0), INK)


DESTINATIONS = [
    # chapter file, roof, roof shadow, emblem
    ("destination.png", RED, RED_DARK, lambda c, x, y: _heart(c, x, y, 9, (255, 230, 230))),
    ("destination2.png", BLUE, BLUE_DARK, lambda c, x, y: _flower(c, x, y, 8, (255, 255, 255))),
    ("destination3.png", GREEN, GREEN_DARK, lambda c, x, y: _leafy(c, x, y, 9, (150, 220, 90))),
    ("destination4.png", PURPLE, PURPLE_DARK, lambda c, x, y: _emblem_star(c, x, y, 11, GOLD)),
    ("destination5.png", GOLD, GOLD_DARK, lambda c, x, y: _sun(c, x, y, 9, (255, 120, 40))),
    ("destination6.png", PINK, (170, 50, 80), lambda c, x, y: _moon(c, x, y, 10, (255, 246, 200))),
]

