"""Pictures that carry words: titles, notices, score captions, links, the logo and the icon."""
import math

from .canvas import Canvas
from .hero import whole
from .objects import ROPE_SKINS, anchor
from .style import CREAM, INK, font_for
from .texts import CN_ONLY, text
from .ui import fitted_size, label, nail_head, panel, plain_board

WARM = [(0, (255, 238, 120)), (1, (255, 150, 30))]


def caption(c, key, lang, size=None, gradient=WARM):
    """Bright words with a dark outline, filling the picture."""
    words = text(key, lang)
    size = fitted_size(c, words, lang, c.w - 12, c.h - 10, size or c.h * 0.7)
    label(c, c.w / 2, c.h / 2, words, lang, size, gradient=gradient, stroke_w=size * 0.12)


def score_caption(c, key, lang):
    """'BEST:' or 'SCORE:', ending at the right edge: the game writes the number just right of the picture."""
    words = text(key, lang)
    size = fitted_size(c, words, lang, c.w - 8, c.h - 6, c.h * 0.75)
    label(c, c.w - 4, c.h / 2, words, lang, size, gradient=[(0, (255, 250, 230)), (1, (255, 214, 150))],
          stroke=(150, 70, 20), stroke_w=size * 0.1, anchor="rm")


def notice_text(c, key, lang, colour=(110, 56, 20)):
    """A line of plain words for a notice strip."""
    words = text(key, lang)
    font, index = font_for(lang)
    size = fitted_size(c, words, lang, c.w - 16, c.h - 8, c.h * 0.62)
    ribbon = c.rrect(2, 2, c.w - 2, c.h - 2, c.h / 2 - 2)
    c.shadow(ribbon, 0, 2, 2, opacity=0.35)
    c.fill(ribbon, (255, 246, 220), 0.92)
    c.fill(c.ring(ribbon, 2), INK, 0.8)
    c.fill(c.text_mask(c.w / 2, c.h / 2, words, font, size, index=index), colour)


def link_text(c, words, lang, colour=(90, 90, 90)):
    """Underlined grey words: a link."""
    font, index = font_for(lang)
    size = fitted_size(c, words, lang, c.w - 8, c.h - 12, c.h * 0.55)
    m = c.text_mask(c.w / 2, c.h / 2 - 2, words, font, size, index=index)
    c.fill(m, colour)
    box = m.getbbox()
    if box:
        y = c.h / 2 + size * 0.55
        c.fill(c.rrect(box[0] / c.ss, y, box[2] / c.ss, y + 1.6, 0.8), colour)


def title(c, lang):
    """The game's name on a wooden sign hanging from two ropes, the orange peeking over its corner."""
    w, h = c.w, c.h
    skin = ROPE_SKINS[0]
    for x in (w * 0.22, w * 0.78):
        strand = c.line_mask([(x, 0), (x, h * 0.3)], 7, False)
        c.fill(strand, skin[1])
        c.fill(c.ring(strand, 1.6), skin[2])
    sign = c.rrect(14, h * 0.26, w - 14, h * 0.96, 36)
    c.shadow(sign, 0, 5, 5, opacity=0.5)
    c.fill(sign, c.linear(0, h * 0.26, 0, h * 0.96, [(0, (150, 96, 50)), (1, (96, 56, 26))]))
    c.gloss(c.rrect(30, h * 0.28, w - 30, h * 0.5, 24), 0, h * 0.28, 0, h * 0.5, 0.25)
    c.fill(c.ring(sign, 3), INK)
    for x in (w * 0.22, w * 0.78):
        nail_head(c, x, h * 0.32, 5)
    words = text("title", lang)
    size = fitted_size(c, words, lang, w - 90, h * 0.42, h * 0.3)
    y = h * 0.58 if lang == "cn" else h * 0.62
    label(c, w / 2, y, words, lang, size, gradient=[(0, (255, 240, 120)), (0.5, (255, 170, 40)), (1, (230, 100, 20))],
          stroke_w=size * 0.12)
    if lang == "cn":
        label(c, w / 2, h * 0.86, "Swingberry", "en", h * 0.09, fill=CREAM, stroke_w=2.0)
    whole(c, w - 46, h * 0.26, 30)


def congratulations(c, key, lang):
    ribbon = c.polygon([(0, c.h * 0.3), (40, c.h * 0.2), (c.w - 40, c.h * 0.2), (c.w, c.h * 0.3),
                        (c.w - 24, c.h * 0.58), (c.w, c.h * 0.86), (c.w - 40, c.h * 0.8), (40, c.h * 0.8),
                        (0, c.h * 0.86), (24, c.h * 0.58)])
    c.shadow(ribbon, 0, 3, 3, opacity=0.45)
    c.fill(ribbon, c.linear(0, 0, 0, c.h, [(0, (255, 110, 90)), (1, (190, 40, 40))]))
    c.gloss(c.rrect(40, c.h * 0.22, c.w - 40, c.h * 0.45, 6), 0, c.h * 0.2, 0, c.h * 0.45, 0.4)
    c.fill(c.ring(ribbon, 2.4), INK)
    words = text(key, lang)
    size = fitted_size(c, words, lang, c.w - 100, c.h * 0.58, c.h * 0.4)
    label(c, c.w / 2, c.h * 0.5, words, lang, size, gradient=[(0, (255, 255, 230)), (1, (255, 210, 110))],
          stroke=(120, 20, 20), stroke_w=size * 0.1)


def framed_notice(c, key, lang):
    """Words on a paper notice in a wooden frame (the exit question)."""
    panel(c)
    words = text(key, lang)
    size = fitted_size(c, words, lang, c.w - 70, c.h * 0.3, 40)
    font, index = font_for(lang)
    c.fill(c.text_mask(c.w / 2, c.h * 0.34, words, font, size, index=index), (110, 56, 20))
    whole(c, c.w / 2, c.h * 0.63, 26, fear=0.6)


def ad_notice(c, key, lang):
    """White words on the black notice shown before an advertisement."""
    words = text(key, lang)
    size = fitted_size(c, words, lang, c.w - 20, c.h * 0.45, 34)
    font, index = font_for(lang)
    c.fill(c.text_mask(c.w / 2, c.h * 0.35, words, font, size, index=index), (255, 255, 255))
    for i in range(3):
        c.fill(c.ellipse(c.w / 2 - 30 + i * 30, c.h * 0.75, 7), (250, 140, 22), 1.0 - i * 0.25)


def status_cn(c):
    """The Chinese status line: three captions; the game puts numbers at 0.3, 0.6 and 1.1 of the width."""
    strip = c.rrect(2, 4, c.w - 2, c.h - 4, c.h / 2 - 4)
    c.fill(strip, (255, 246, 226), 0.85)
    c.fill(c.ring(strip, 1.8), (200, 120, 60), 0.8)
    font, index = font_for("cn")
    for words, centre in zip(CN_ONLY["status"], (0.13, 0.46, 0.86)):
        c.fill(c.text_mask(c.w * centre, c.h / 2, words + ":", font, c.h * 0.48, index=index), (230, 110, 30))


def chapter_cn(c):
    """'第 … 章' with room in the middle for the chapter number."""
    first, last = CN_ONLY["chapter"]
    for words, x in ((first, c.w * 0.2), (last, c.w * 0.8)):
        label(c, x, c.h / 2, words, "cn", c.h * 0.62, fill=(255, 255, 255), stroke=(90, 50, 20), stroke_w=2.5)


def about_board(c, words):
    """The about screen's wooden sign with its Chinese words."""
    plain_board(c)
    size = fitted_size(c, words, "cn", c.w - 60, c.h * 0.5, 36)
    label(c, c.w / 2, c.h * 0.46, words, "cn", size, fill=(255, 255, 255), stroke=(90, 50, 20), stroke_w=2.2)


def game_notice(c):
    """The healthy-gaming advice shown by the builds for mainland stores."""
    panel(c, radius=18)
    lines = CN_ONLY["game_notice"].split("\n")
    font, index = font_for("cn")
    c.fill(c.text_mask(c.w / 2, 44, lines[0], font, 24, index=index), (150, 60, 20))
    for i, line in enumerate(lines[1:]):
        size = fitted_size(c, line, "cn", c.w - 60, 30, 17)
        c.fill(c.text_mask(c.w / 2, 92 + i * 34, line, font, size, index=index), (100, 60, 30))


def age_notice(c):
    """The age rating badge."""
    age, words = CN_ONLY["agenotice"]
    badge = c.rrect(6, 4, c.w - 6, c.h * 0.72, 14)
    c.shadow(badge, 0, 2, 2, opacity=0.4)
    c.fill(badge, c.linear(0, 0, 0, c.h * 0.72, [(0, (120, 210, 90)), (1, (40, 140, 50))]))
    c.fill(c.ring(badge, 2.2), INK)
    label(c, c.w / 2, c.h * 0.37, age, "en", c.h * 0.34, fill=(255, 255, 255), stroke=(30, 90, 30))
    font, index = font_for("cn")
    c.fill(c.text_mask(c.w / 2, c.h * 0.87, words, font, c.h * 0.16, index=index), (80, 80, 80))


def logo(c):
    """The maker's mark: an orange slice and the studio's name."""
    cx, cy, r = c.w / 2, c.h * 0.36, c.h * 0.3
    disc = c.ellipse(cx, cy, r)
    c.shadow(disc, 1, 3, 3, opacity=0.4)
    c.fill(disc, (250, 150, 30))
    c.fill(c.ellipse(cx, cy, r * 0.86), (255, 236, 200))
    for i in range(8):
        a0, a1 = math.radians(i * 45 + 4), math.radians(i * 45 + 41)
        seg = c.polygon([(cx + r * 0.1 * math.cos((a0 + a1) / 2), cy + r * 0.1 * math.sin((a0 + a1) / 2))]
                        + [(cx + r * 0.78 * math.cos(a0 + (a1 - a0) * k / 6),
                            cy + r * 0.78 * math.sin(a0 + (a1 - a0) * k / 6)) for k in range(7)])
        c.fill(seg, c.radial(cx, cy, r * 0.8, [(0, (255, 200, 80)), (1, (250, 130, 20))]))
    c.fill(c.ring(disc, 2), INK)
    label(c, c.w / 2, c.h * 0.8, "SWINGBERRY", "en", c.h * 0.16, gradient=WARM, stroke_w=3)
    label(c, c.w / 2, c.h * 0.95, "GAMES", "en", c.h * 0.08, fill=CREAM, stroke_w=1.6, shadow=False)


def app_icon(c):
    """The app icon: the orange hanging from its peg on a sky-blue tile."""
    s = c.w / 120.0
    tile = c.rrect(2 * s, 2 * s, c.w - 2 * s, c.h - 2 * s, 26 * s)
    c.fill(tile, c.linear(0, 0, 0, c.h, [(0, (130, 210, 255)), (1, (70, 160, 230))]))
    c.fill(c.intersect(c.ellipse(c.w / 2, c.h * 1.15, c.w * 0.75, c.h * 0.4), tile), (100, 190, 70))
    peg = Canvas(22 * s, 22 * s, c.ss)
    anchor(peg)
    x, y = c.w / 2, c.h * 0.6
    strand = c.line_mask([(c.w / 2, 14 * s), (x, y - 28 * s)], 4 * s)
    base, dark = ROPE_SKINS[0][1], ROPE_SKINS[0][2]
    c.fill(strand, base)
    c.fill(c.ring(strand, 1.2 * s), dark)
    c.paste_image(peg.img, c.w / 2 - 11 * s, 3 * s)
    whole(c, x, y, 30 * s)
    c.gloss(c.rrect(8 * s, 4 * s, c.w - 8 * s, c.h * 0.4, 20 * s), 0, 0, 0, c.h * 0.4, 0.3)
    c.fill(c.ring(tile, 2.2 * s), INK)


def splash(c):
    """The launch picture: the title over the orange swinging from a branch."""
    cx = c.w / 2
    for x0, y0, x1, y1 in ((cx - 160, 40, cx, 300), (cx + 160, 40, cx, 300)):
        pts = [(x0 + (x1 - x0) * t / 12, y0 + (y1 - y0) * t / 12) for t in range(13)]
        skin = ROPE_SKINS[0]
        c.fill(c.line_mask(pts, 6), skin[1])
        c.fill(c.ring(c.line_mask(pts, 6), 1.4), skin[2])
        peg = Canvas(40, 40, c.ss)
        anchor(peg)
        c.paste_image(peg.img, x0 - 20, y0 - 20)
    whole(c, cx, 330, 62)
    label(c, cx, 500, "Swingberry", "en", 78, gradient=[(0, (255, 240, 120)), (0.5, (255, 170, 40)),
                                                       (1, (230, 100, 20))], stroke_w=9)
    label(c, cx, 580, "cut  -  swing  -  drop", "en", 26, fill=(120, 90, 60), stroke_w=0, shadow=False)

