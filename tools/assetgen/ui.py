"""Buttons, icons and text pictures of the screens."""
import math

from PIL import ImageFont

from .canvas import mix, shade
from .style import CREAM, INK, WOOD, WOOD_DARK, WOOD_LIGHT, font_for


def fitted_size(c, text, lang, max_w, max_h, start):
    """The largest font size (design units) not above `start` at which the text fits the box."""
    font, index = font_for(lang)
    size = start
    while size > 8:
        f = ImageFont.truetype(font, int(size * c.ss), index=index)
        x0, y0, x1, y1 = f.getbbox(text, anchor="mm") if "\n" not in text else \
            _multiline_box(f, text)
        if (x1 - x0) <= max_w * c.ss and (y1 - y0) <= max_h * c.ss:
            return size
        size -= 1
    return size


def _multiline_box(font, text):
    widths = [font.getbbox(line) for line in text.split("\n")]
    height = sum(b[3] - b[1] for b in widths) * 1.25
    return 0, 0, max(b[2] - b[0] for b in widths), height


def label(c, x, y, text, lang, size, fill=CREAM, stroke=INK, stroke_w=None, gradient=None, shadow=True,
          anchor="mm"):
    """Game-font text with a dark stroke, an optional vertical gradient and a soft drop shadow."""
    font, index = font_for(lang)
    stroke_w = size * 0.09 if stroke_w is None else stroke_w
    outer = c.text_mask(x, y, text, font, size, anchor, stroke_w, index, size * 0.2)
    inner = c.text_mask(x, y, text, font, size, anchor, 0, index, size * 0.2)
    if shadow:
        c.shadow(outer, 0.04 * size, 0.08 * size, 0.05 * size, opacity=0.45)
    if stroke_w > 0:
        c.fill(outer, stroke)
    if gradient:
        top, bottom = y - size * 0.5, y + size * 0.5
        c.fill(inner, c.linear(x, top, x, bottom, gradient))
    else:
        c.fill(inner, fill)


def nail_head(c, x, y, r, colour=(210, 210, 216)):
    head = c.ellipse(x, y, r)
    c.fill(head, colour)
    c.fill(c.ring(head, 0.26 * r), INK)


def _grain(c, mask, x0, y0, x1, y1, colour, n=5):
    lines = c.blank()
    for i in range(n):
        y = y0 + (i + 0.5) * (y1 - y0) / n
        wave = [(x, y + 1.2 * math.sin(x / 23.0 + i * 1.7)) for x in range(int(x0), int(x1) + 4, 4)]
        lines = c.union(lines, c.line_mask(wave, 0.8, False))
    c.fill(c.intersect(lines, mask), colour, 0.22)


def sign_button(c, text, lang, colour, dark, state="normal"):
    """A painted wooden sign with its label; 'pressed' glows, 'disabled' is grey."""
    if state == "disabled":
        colour, dark = (176, 176, 176), (110, 110, 110)
    if state == "pressed":
        colour, dark = shade(colour, 1.2), shade(dark, 1.15)
    w, h = c.w, c.h
    m = c.rrect(3, 3, w - 3, h - 5, h * 0.32)
    c.shadow(m, 0, 2.5, 2.2, opacity=0.5)
    c.fill(m, c.linear(0, 3, 0, h - 5, [(0, shade(colour, 1.25)), (0.55, colour), (1, dark)]))
    _grain(c, m, 3, 3, w - 3, h - 5, shade(dark, 0.6))
    c.gloss(c.rrect(10, 6, w - 10, h * 0.45, h * 0.2), 0, 6, 0, h * 0.45, 0.45)
    if state == "pressed":
        c.fill(c.ring(m, 5), (255, 240, 160), 0.55)
    c.fill(c.ring(m, 2.4), INK)
    for x in (h * 0.32, w - h * 0.32):
        nail_head(c, x, h * 0.47, 3.2, (200, 200, 206) if state != "disabled" else (150, 150, 150))
    size = fitted_size(c, text, lang, w - h * 0.95, h * 0.5, h * 0.42)
    fill = CREAM if state != "disabled" else (235, 235, 235)
    label(c, w / 2, h * 0.46, text, lang, size, fill=fill, stroke=shade(dark, 0.55))


def plain_board(c, colour=WOOD, dark=WOOD_DARK):
    """A blank wooden sign; the game writes the caption on it."""
    w, h = c.w, c.h
    m = c.rrect(3, 3, w - 3, h - 5, h * 0.3)
    c.shadow(m, 0, 2.5, 2.2, opacity=0.5)
    c.fill(m, c.linear(0, 3, 0, h - 5, [(0, shade(colour, 1.1)), (0.5, colour), (1, dark)]))
    _grain(c, m, 3, 3, w - 3, h - 5, shade(dark, 0.6))
    c.gloss(c.rrect(10, 6, w - 10, h * 0.42, h * 0.2), 0, 6, 0, h * 0.42, 0.3)
    c.fill(c.ring(m, 2.4), INK)


def round_button(c, colour, dark, icon, pressed=False):
    """A glossy round button carrying a white icon."""
    if pressed:
        colour, dark = shade(colour, 1.2), shade(dark, 1.15)
    cx, cy, r = c.w / 2, c.h / 2 - 1, c.w / 2 - 3
    m = c.ellipse(cx, cy, r)
    c.shadow(m, 0, 2.0, 2.0, opacity=0.5)
    c.fill(m, c.radial(cx - 0.3 * r, cy - 0.4 * r, 1.5 * r, [(0, shade(colour, 1.35)), (0.55, colour), (1, dark)]))
    glyph = icon(c, cx, cy, r)
    c.fill(c.shift(c.dilate(glyph, 0.6), 0.6, 1.2), shade(dark, 0.5), 0.7)
    c.fill(glyph, (255, 255, 255))
    c.gloss(c.ellipse(cx, cy - 0.45 * r, 0.7 * r, 0.4 * r), 0, cy - r, 0, cy - 0.1 * r, 0.45)
    if pressed:
        c.fill(c.ring(m, 4), (255, 240, 160), 0.6)
    c.fill(c.ring(m, 2.2), INK)


# -- icons: each returns the mask of a white glyph inside a circle of radius r ---------------------
def icon_home(c, x, y, r):
    roof = c.polygon([(x, y - 0.6 * r), (x + 0.62 * r, y - 0.02 * r), (x - 0.62 * r, y - 0.02 * r)])
    house = c.rrect(x - 0.42 * r, y - 0.1 * r, x + 0.42 * r, y + 0.5 * r, 0.06 * r)
    door = c.rrect(x - 0.12 * r, y + 0.12 * r, x + 0.12 * r, y + 0.5 * r, 0.05 * r)
    return c.subtract(c.union(roof, house), door)


def icon_reset(c, x, y, r):
    arc = [(x + 0.45 * r * math.cos(math.radians(a)), y + 0.45 * r * math.sin(math.radians(a)))
           for a in range(-60, 230, 10)]
    head_a = math.radians(-60)
    hx, hy = x + 0.45 * r * math.cos(head_a), y + 0.45 * r * math.sin(head_a)
    head = c.polygon([(hx + 0.28 * r, hy - 0.05 * r), (hx - 0.16 * r, hy - 0.28 * r), (hx - 0.02 * r, hy + 0.25 * r)])
    return c.union(c.line_mask(arc, 0.17 * r), head)


def icon_hint(c, x, y, r):
    bulb = c.ellipse(x, y - 0.15 * r, 0.36 * r)
    neck = c.polygon([(x - 0.22 * r, y + 0.1 * r), (x + 0.22 * r, y + 0.1 * r), (x + 0.15 * r, y + 0.32 * r),
                      (x - 0.15 * r, y + 0.32 * r)])
    base = c.rrect(x - 0.17 * r, y + 0.36 * r, x + 0.17 * r, y + 0.52 * r, 0.06 * r)
    glow = c.subtract(c.ellipse(x - 0.08 * r, y - 0.2 * r, 0.14 * r), c.ellipse(x - 0.02 * r, y - 0.14 * r, 0.14 * r))
    return c.subtract(c.union(bulb, neck, base), glow)


def _triangle(c, x, y, r, direction):
    return c.dilate(c.erode(c.polygon([(x + direction * 0.42 * r, y), (x - direction * 0.28 * r, y - 0.45 * r),
                                       (x - direction * 0.28 * r, y + 0.45 * r)]), 0.04 * r), 0.03 * r)


def icon_prev(c, x, y, r):
    return _triangle(c, x - 0.05 * r, y, r, -1)


def icon_next(c, x, y, r):
    return _triangle(c, x + 0.05 * r, y, r, 1)


def icon_back(c, x, y, r):
    shaft = c.line_mask([(x - 0.25 * r, y), (x + 0.42 * r, y)], 0.2 * r)
    head = c.polygon([(x - 0.5 * r, y), (x - 0.1 * r, y - 0.38 * r), (x - 0.1 * r, y + 0.38 * r)])
    return c.union(shaft, head)


def _note(c, x, y, r):
    head = c.ellipse(x - 0.2 * r, y + 0.3 * r, 0.17 * r, 0.13 * r)
    stem = c.line_mask([(x - 0.05 * r, y + 0.3 * r), (x - 0.05 * r, y - 0.42 * r)], 0.1 * r, False)
    flag = c.polygon([(x - 0.1 * r, y - 0.45 * r), (x + 0.3 * r, y - 0.25 * r), (x + 0.3 * r, y - 0.08 * r),
                      (x - 0.1 * r, y - 0.28 * r)])
    return c.union(head, stem, flag)


def icon_music_on(c, x, y, r):
    waves = c.blank()
    for k in (0.5, 0.68):
        arc = [(x + 0.05 * r + k * r * math.cos(math.radians(a)), y - 0.05 * r + k * r * math.sin(math.radians(a)))
               for a in range(-35, 40, 8)]
        waves = c.union(waves, c.line_mask(arc, 0.08 * r))
    return c.union(_note(c, x - 0.1 * r, y, r), waves)


def icon_music_off(c, x, y, r):
    slash = c.line_mask([(x - 0.5 * r, y - 0.45 * r), (x + 0.5 * r, y + 0.45 * r)], 0.12 * r)
    return c.union(_note(c, x, y, r), slash)


def icon_f(c, x, y, r):
    return c.text_mask(x + 0.05 * r, y + 0.08 * r, "f", font_for("en")[0], 1.1 * r)


def icon_bird(c, x, y, r):
    body = c.ellipse(x, y + 0.05 * r, 0.38 * r, 0.27 * r)
    head = c.ellipse(x + 0.28 * r, y - 0.2 * r, 0.17 * r)
    wing = c.polygon([(x - 0.3 * r, y - 0.05 * r), (x - 0.5 * r, y - 0.45 * r), (x + 0.1 * r, y - 0.05 * r)])
    tail = c.polygon([(x - 0.3 * r, y + 0.1 * r), (x - 0.62 * r, y - 0.05 * r), (x - 0.5 * r, y + 0.25 * r)])
    beak = c.polygon([(x + 0.42 * r, y - 0.25 * r), (x + 0.6 * r, y - 0.2 * r), (x + 0.42 * r, y - 0.12 * r)])
    return c.union(body, head, wing, tail, beak)


def icon_info(c, x, y, r):
    dot = c.ellipse(x, y - 0.38 * r, 0.11 * r)
    stem = c.rrect(x - 0.1 * r, y - 0.16 * r, x + 0.1 * r, y + 0.45 * r, 0.04 * r)
    foot = c.rrect(x - 0.2 * r, y + 0.36 * r, x + 0.2 * r, y + 0.47 * r, 0.03 * r)
    cap = c.rrect(x - 0.2 * r, y - 0.16 * r, x + 0.05 * r, y - 0.06 * r, 0.03 * r)
    return c.union(dot, stem, foot, cap)


def icon_check(c, x, y, r):
    return c.line_mask([(x - 0.42 * r, y + 0.02 * r), (x - 0.12 * r, y + 0.32 * r), (x + 0.45 * r, y - 0.32 * r)],
                       0.2 * r)


def icon_cross(c, x, y, r):
    return c.union(c.line_mask([(x - 0.32 * r, y - 0.32 * r), (x + 0.32 * r, y + 0.32 * r)], 0.2 * r),
                   c.line_mask([(x - 0.32 * r, y + 0.32 * r), (x + 0.32 * r, y - 0.32 * r)], 0.2 * r))


def pill_button(c, colour, dark, icon):
    """A wide glossy button with an icon (the exit notice's yes and no)."""
    w, h = c.w, c.h
    m = c.rrect(3, 3, w - 3, h - 5, h * 0.4)
    c.shadow(m, 0, 2.5, 2.2, opacity=0.5)
    c.fill(m, c.linear(0, 3, 0, h - 5, [(0, shade(colour, 1.3)), (0.55, colour), (1, dark)]))
    glyph = icon(c, w / 2, h / 2 - 1, h * 0.52)
    c.fill(c.shift(c.dilate(glyph, 0.6), 0.6, 1.2), shade(dark, 0.5), 0.7)
    c.fill(glyph, (255, 255, 255))
    c.gloss(c.rrect(10, 6, w - 10, h * 0.45, h * 0.2), 0, 6, 0, h * 0.45, 0.45)
    c.fill(c.ring(m, 2.4), INK)


def dot(c, colour, dark, hollow):
    cx, cy, r = c.w / 2, c.h / 2, c.w / 2 - 2
    m = c.ellipse(cx, cy, r)
    c.shadow(m, 0, 1.2, 1.2, opacity=0.4)
    c.fill(m, c.radial(cx - 0.3 * r, cy - 0.35 * r, 1.5 * r, [(0, shade(colour, 1.4)), (0.6, colour), (1, dark)]))
    if hollow:
        c.fill(c.ellipse(cx, cy, 0.45 * r), shade(dark, 0.8), 0.6)
    c.gloss(c.ellipse(cx, cy - 0.4 * r, 0.6 * r, 0.35 * r), 0, cy - r, 0, cy, 0.6)
    c.fill(c.ring(m, 1.4), INK)


def level_tile(c):
    """The level button: a wooden tile, dark in the middle so the yellow number reads, with a strip for the stars."""
    w, h = c.w, c.h
    m = c.rrect(2, 2, w - 2, h - 4, 16)
    c.shadow(m, 0, 2.5, 2.0, opacity=0.5)
    c.fill(m, c.linear(0, 0, 0, h, [(0, WOOD_LIGHT), (0.6, WOOD), (1, WOOD_DARK)]))
    face = c.rrect(9, 8, w - 9, h - 38, 12)
    c.fill(face, c.linear(0, 8, 0, h - 38, [(0, (132, 80, 42)), (1, (92, 52, 24))]))
    c.fill(c.ring(face, 1.5), (60, 32, 12), 0.8)
    strip = c.rrect(8, h - 33, w - 8, h - 10, 9)
    c.fill(strip, (70, 40, 16), 0.8)
    c.gloss(c.rrect(10, 6, w - 10, h * 0.35, 10), 0, 6, 0, h * 0.35, 0.3)
    c.fill(c.ring(m, 2.2), INK)


def chapter_board(c):
    """A chapter's board: light paper for the level tiles, a dark plaque low down for the white title."""
    w, h = c.w, c.h
    outer = c.rrect(3, 3, w - 3, h - 5, 30)
    c.shadow(outer, 0, 4, 4, opacity=0.5)
    c.fill(outer, c.linear(0, 0, 0, h, [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)]))
    _grain(c, outer, 3, 3, w - 3, h - 5, WOOD_DARK, 10)
    inner = c.rrect(16, 16, w - 16, h * 0.78, 20)
    c.fill(inner, c.linear(0, 16, 0, h * 0.78, [(0, (255, 244, 214)), (1, (240, 214, 166))]))
    c.fill(c.ring(inner, 2.0), WOOD_DARK)
    y = h * 0.86
    plaque = c.rrect(46, y - 30, w - 46, y + 30, 18)
    c.shadow(plaque, 0, 2.5, 2.5, opacity=0.5)
    c.fill(plaque, c.linear(0, y - 30, 0, y + 30, [(0, (120, 72, 36)), (1, (70, 38, 16))]))
    c.gloss(c.rrect(54, y - 27, w - 54, y - 6, 10), 0, y - 27, 0, y - 6, 0.25)
    c.fill(c.ring(plaque, 2.0), INK)
    for x in (58, w - 58):
        c.fill(c.ellipse(x, y, 5), (250, 150, 30))
        c.fill(c.ring(c.ellipse(x, y, 5), 1.0), INK)
    c.fill(c.ring(outer, 2.6), INK)
    for x, yy in ((26, 26), (w - 26, 26), (26, h - 28), (w - 26, h - 28)):
        nail_head(c, x, yy, 4)


def padlock(c):
    w, h = c.w, c.h
    shackle = c.subtract(c.rrect(w * 0.22, 4, w * 0.78, h * 0.62, w * 0.28),
                         c.rrect(w * 0.34, h * 0.14, w * 0.66, h * 0.62, w * 0.16))
    c.shadow(shackle, 0.8, 1.5, 1.5, opacity=0.4)
    c.fill(shackle, c.linear(0, 0, w, 0, [(0, (230, 234, 240)), (1, (120, 126, 138))]))
    c.fill(c.ring(shackle, 1.6), INK)
    body = c.rrect(4, h * 0.42, w - 4, h - 4, 12)
    c.shadow(body, 0.8, 2, 2, opacity=0.45)
    c.fill(body, c.linear(0, h * 0.42, 0, h, [(0, (255, 220, 90)), (1, (200, 120, 20))]))
    c.gloss(c.rrect(8, h * 0.44, w - 8, h * 0.62, 8), 0, h * 0.44, 0, h * 0.62, 0.5)
    hole = c.union(c.ellipse(w / 2, h * 0.66, 7), c.polygon([(w / 2 - 4, h * 0.68), (w / 2 + 4, h * 0.68),
                                                             (w / 2 + 6, h * 0.86), (w / 2 - 6, h * 0.86)]))
    c.fill(hole, (80, 44, 10))
    c.fill(c.ring(body, 2.0), INK)


def video_badge(c):
    w, h = c.w, c.h
    m = c.rrect(1, 1, w - 1, h - 1, 7)
    c.fill(m, c.linear(0, 0, 0, h, [(0, (255, 110, 90)), (1, (190, 30, 30))]))
    c.fill(c.polygon([(w * 0.38, h * 0.26), (w * 0.68, h * 0.5), (w * 0.38, h * 0.74)]), (255, 255, 255))
    c.gloss(c.rrect(3, 2, w - 3, h * 0.45, 5), 0, 2, 0, h * 0.45, 0.4)
    c.fill(c.ring(m, 1.5), INK)


def check_badge(c):
    cx, cy, r = c.w / 2, c.h / 2, c.w / 2 - 2
    m = c.ellipse(cx, cy, r)
    c.shadow(m, 0, 1.2, 1.2, opacity=0.4)
    c.fill(m, c.radial(cx - 6, cy - 6, 1.5 * r, [(0, (150, 230, 110)), (1, (40, 130, 40))]))
    c.fill(icon_check(c, cx, cy, r * 1.05), (255, 255, 255))
    c.fill(c.ring(m, 1.6), INK)


def panel(c, paper=(255, 244, 214), frame=WOOD, radius=24):
    """A paper notice pinned in a wooden frame."""
    w, h = c.w, c.h
    outer = c.rrect(3, 3, w - 3, h - 5, radius)
    c.shadow(outer, 0, 3, 3, opacity=0.5)
    c.fill(outer, c.linear(0, 0, 0, h, [(0, shade(frame, 1.15)), (1, shade(frame, 0.75))]))
    _grain(c, outer, 3, 3, w - 3, h - 5, WOOD_DARK, 8)
    inner = c.rrect(15, 15, w - 15, h - 17, radius * 0.6)
    c.fill(inner, c.linear(0, 15, 0, h - 17, [(0, paper), (1, mix(paper, (230, 200, 150), 0.6))]))
    c.fill(c.ring(inner, 1.6), shade(frame, 0.6), 0.8)
    c.fill(c.ring(outer, 2.4), INK)
    for x, y in ((24, 24), (w - 24, 24), (24, h - 26), (w - 24, h - 26)):
        nail_head(c, x, y, 3.5)
