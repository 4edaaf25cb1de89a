"""Particle textures, the swipe streak and the help overlays."""
import math

from .canvas import Canvas
from .hero import leaf_shape
from .style import INK, font_for


def sparkle_star(c):
    """White star with a soft halo: the flower burst tints it with random colours."""
    cx, cy = c.w / 2, c.h / 2
    r = c.w / 2 - 2
    halo = c.ellipse(cx, cy, r * 0.7)
    c.fill(c.blur(halo, r * 0.25), (255, 255, 255), 0.5)
    m = c.polygon(c.star_points(cx, cy, r, r * 0.45))
    m = c.dilate(c.erode(m, r * 0.06), r * 0.05)
    c.fill(m, c.radial(cx, cy, r, [(0, (255, 255, 255)), (1, (215, 215, 215))]))
    c.fill(c.ring(m, 1.2), (160, 160, 160))


def falling_leaf(c):
    """A pale leaf; the leaf particles tint it from green to orange."""
    lf = leaf_shape(c, 6, c.h - 10, c.w * 0.92, c.h * 0.42, -40)
    c.fill(lf, c.linear(0, c.h, c.w, 0, [(0, (200, 200, 200)), (1, (255, 255, 255))]))
    vein = [(8, c.h - 12), (c.w * 0.7, c.h * 0.3)]
    c.fill(c.line_mask(vein, 1.6), (150, 150, 150))
    for t in (0.3, 0.5, 0.7):
        x0, y0 = 8 + (c.w * 0.7 - 8) * t, c.h - 12 - (c.h - 12 - c.h * 0.3) * t
        c.fill(c.line_mask([(x0, y0), (x0 + 7, y0 + 3)], 1.0), (160, 160, 160))
        c.fill(c.line_mask([(x0, y0), (x0 - 3, y0 - 7)], 1.0), (160, 160, 160))
    c.fill(c.ring(lf, 1.5), (120, 120, 120))


def juice_drop(c):
    """A glossy droplet of juice for the burst when the orange is torn."""
    cx, cy = c.w / 2, c.h / 2 + 4
    r = c.w * 0.32
    m = c.union(c.ellipse(cx, cy, r), c.polygon([(cx - r * 0.9, cy - r * 0.3), (cx, cy - r * 2.0),
                                                 (cx + r * 0.9, cy - r * 0.3)]))
    m = c.dilate(c.erode(m, 1.5), 1.2)
    c.fill(c.blur(m, 1.5), (255, 255, 255), 0.4)
    c.fill(m, c.radial(cx - r * 0.3, cy - r * 0.2, r * 1.6, [(0, (255, 255, 255)), (1, (205, 205, 205))]))
    c.fill(c.ellipse(cx - r * 0.35, cy - r * 0.2, r * 0.22, r * 0.3), (255, 255, 255))


def streak(c):
    """Swipe trail texture: left quarter the bright tip, middle the body, right quarter the fading end."""
    w, h = c.w, c.h
    across = c.linear(0, 0, 0, h, [(0, (255, 255, 255, 0)), (0.3, (255, 200, 80, 150)), (0.5, (255, 255, 240, 255)),
                                   (0.7, (255, 200, 80, 150)), (1, (255, 255, 255, 0))])
    along = c.linear(0, 0, w, 0, [(0, (255, 255, 255, 255)), (0.2, (255, 255, 255, 255)), (0.3, (255, 255, 255, 235)),
                                  (0.7, (255, 255, 255, 200)), (0.8, (255, 255, 255, 120)), (1, (255, 255, 255, 0))])
    c.fill(along.getchannel("A"), across)
    tip = c.ellipse(w * 0.1, h / 2, w * 0.12, h * 0.35)
    c.fill(c.blur(tip, h * 0.08), (255, 255, 255), 0.9)


def pointer_hand(c):
    """A white glove whose raised index finger ends in the picture's upper-right corner."""
    w, h = c.w, c.h
    finger = c.rrect(w - 19, 2, w - 5, h * 0.62, 7)
    fist = c.rrect(w * 0.14, h * 0.42, w - 3, h - 12, 14)
    folded = c.union(*[c.ellipse(w * 0.3 + 10.5 * i, h * 0.47, 7.5) for i in range(3)])
    thumb = c.line_mask([(w * 0.3, h * 0.72), (w * 0.1, h * 0.5)], 11)
    hand = c.union(finger, fist, folded, thumb)
    c.shadow(hand, 1.5, 2.5, 2.0, opacity=0.45)
    c.fill(hand, c.linear(0, 0, w, h, [(0, (255, 255, 255)), (1, (214, 220, 232))]))
    for i in range(3):
        x = w * 0.3 + 10.5 * i + 5
        c.fill(c.line_mask([(x, h * 0.5), (x, h * 0.58)], 1.2), (150, 156, 170))
    c.fill(c.line_mask([(w - 12, h * 0.4), (w - 12, h * 0.46)], 1.2), (150, 156, 170))
    c.fill(c.ring(hand, 1.8), INK)
    cuff = c.rrect(w * 0.2, h - 14, w - 6, h - 2, 4)
    c.fill(cuff, (250, 140, 22))
    c.fill(c.ring(cuff, 1.4), INK)


def _arrow_head(c, x, y, direction, size):
    return c.polygon([(x + direction * size, y), (x - direction * size * 0.2, y - size * 0.8),
                      (x - direction * size * 0.2, y + size * 0.8)])


def cut_path(c):
    """A white dashed swipe with an arrow head; the game tints it orange."""
    w, h = c.w, c.h
    mid = h / 2
    dashes = c.blank()
    x = 4
    while x < w - 30:
        dashes = c.union(dashes, c.line_mask([(x, mid), (min(x + 18, w - 30), mid)], 6))
        x += 28
    shape = c.union(dashes, _arrow_head(c, w - 16, mid, 1, 14))
    c.fill(c.ring(c.dilate(shape, 2), 2.5), (120, 120, 120), 0.8)
    c.fill(shape, (255, 255, 255))


def drag_path(c):
    """A white double-headed arrow along a slider's rail; the game tints it orange."""
    w, h = c.w, c.h
    mid = h / 2
    shaft = c.line_mask([(22, mid), (w - 22, mid)], 6)
    shape = c.union(shaft, _arrow_head(c, w - 16, mid, 1, 14), _arrow_head(c, 16, mid, -1, 14))
    c.fill(c.ring(c.dilate(shape, 2), 2.5), (120, 120, 120), 0.8)
    c.fill(shape, (255, 255, 255))


def tilt_picture(c, lang, text):
    """A phone rocking left and right, and what to do in words."""
    w, h = c.w, c.h
    panel = c.rrect(2, 2, w - 2, h - 2, 22)
    c.shadow(panel, 2, 3, 3, opacity=0.4)
    c.fill(panel, (255, 248, 230), 0.92)
    c.fill(c.ring(panel, 2.5), INK)
    cx, cy = w / 2, h * 0.38
    for angle, alpha in ((-18, 0.35), (18, 0.35), (0, 1.0)):
        ph = Canvas(60, 96, c.ss)
        body = ph.rrect(2, 2, 58, 94, 10)
        ph.fill(body, (60, 64, 80))
        ph.fill(ph.rrect(7, 10, 53, 80, 4), ph.linear(0, 10, 0, 80, [(0, (150, 210, 255)), (1, (90, 160, 230))]))
        ph.fill(ph.ellipse(30, 87, 3.5), (200, 200, 210))
        ph.fill(ph.ring(body, 1.5), INK)
        img = ph.img.rotate(angle, expand=True, resample=3)
        if alpha < 1:
            img.putalpha(img.getchannel("A").point(lambda v, a=alpha: int(v * a)))
        c.paste_image(img, cx - img.size[0] / c.ss / 2, cy - img.size[1] / c.ss / 2)
    for side in (-1, 1):
        arc = [(cx + side * (52 + 6 * math.sin(t / 10 * math.pi)), cy - 36 + t * 7) for t in range(11)]
        c.fill(c.line_mask(arc, 5), (250, 140, 22))
        c.fill(c.polygon([(cx + side * 52, cy + 44), (cx + side * 44, cy + 30), (cx + side * 60, cy + 32)]),
               (250, 140, 22))
    font, index = font_for(lang)
    size = 26 if lang == "cn" else 22
    m = c.text_mask(w / 2, h * 0.84, text, font, size, index=index)
    c.fill(m, (120, 60, 20))

