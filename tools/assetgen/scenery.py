"""Full-screen pictures: the shed walls of the levels, the garden screens and the frame around them."""
import math
import random

from PIL import ImageChops

from .canvas import Canvas, shade
from .hero import leaf_shape
from .style import INK

TALL = 1424  # covers windows up to 20:9; the 960-unit level frame sits in the middle


def planks(c, base, rng, width=80, y0=0, y1=None, grain=0.18, knots=True):
    """Upright planks across the canvas, each a little different, with grain, knots and nails."""
    y1 = c.h if y1 is None else y1
    for i in range(int(math.ceil(c.w / width))):
        x0, x1 = i * width, min(c.w, (i + 1) * width)
        tone = shade(base, 0.9 + 0.2 * rng.random())
        board = c.rrect(x0, y0, x1, y1, 0)
        c.fill(board, c.linear(x0, 0, x1, 0, [(0, shade(tone, 1.08)), (0.7, tone), (1, shade(tone, 0.86))]))
        for k in range(6):
            x = x0 + 6 + k * (width - 12) / 5 + rng.uniform(-3, 3)
            amp, period, phase = rng.uniform(1, 3), rng.uniform(90, 220), rng.uniform(0, 6.3)
            wave = [(x + amp * math.sin(y / period * 6.28 + phase), y) for y in range(int(y0), int(y1) + 8, 8)]
            c.fill(c.line_mask(wave, rng.uniform(0.6, 1.2), False), shade(tone, 0.7), grain)
        if knots:
            for _ in range(rng.randint(0, 2)):
                kx, ky = rng.uniform(x0 + 15, x1 - 15), rng.uniform(y0 + 30, y1 - 30)
                for ring in range(3):
                    m = c.subtract(c.ellipse(kx, ky, 8 - ring * 2.5, 12 - ring * 3.5),
                                   c.ellipse(kx, ky, 6.8 - ring * 2.5, 10.5 - ring * 3.5))
                    c.fill(m, shade(tone, 0.62), 0.5)
        c.fill(c.rrect(x1 - 1.5, y0, x1 + 1.5, y1, 0), shade(base, 0.45), 0.85)
        c.fill(c.rrect(x0 + 1.5, y0, x0 + 3, y1, 0), shade(tone, 1.2), 0.5)


def nails(c, rng, xs, ys):
    for x in xs:
        for y in ys:
            head = c.ellipse(x + rng.uniform(-2, 2), y + rng.uniform(-4, 4), 3.2)
            c.fill(head, (150, 150, 156))
            c.fill(c.ring(head, 0.9), (60, 56, 56))


def vignette(c, strength=0.45, colour=(30, 14, 4)):
    paint = c.radial(c.w / 2, c.h / 2, c.w * 0.95, [(0, colour + (0,)), (0.55, colour + (0,)),
                                                     (1, colour + (int(255 * strength),))], ry=c.h * 0.62)
    c.fill(c.blank(255), paint)


def cut_hole(c, x, y, r):
    """Make the wall transparent where the goal's door shows through."""
    keep = ImageChops.invert(c.ellipse(x, y, r))
    c.img.putalpha(ImageChops.multiply(c.img.getchannel("A"), keep))


def ivy(c, x, y, length, rng, lean):
    """A hanging strand of ivy drawn on its own canvas and laid on the picture."""
    local = Canvas(160, length + 40, c.ss)
    pts = [(80 + lean * 40 * math.sin(t / 12.0) * (t / 30.0), 0 + t * (length / 30.0)) for t in range(31)]
    local.fill(local.line_mask(pts, 2.4), (70, 110, 40))
    for i in range(3, 31, 2):
        px, py = pts[i]
        side = 1 if i % 4 == 1 else -1
        lf = leaf_shape(local, px, py, rng.uniform(18, 26), rng.uniform(10, 14), 90 + side * rng.uniform(30, 60))
        local.fill(lf, local.linear(px - 20, py, px + 20, py + 20, [(0, (120, 190, 70)), (1, (56, 130, 44))]))
        local.fill(local.ring(lf, 1.2), (36, 80, 28))
    c.paste_image(local.img, x - 80, y)


def level_wall(c, base, hole, decor_seed):
    """A level's back wall: shed planks, ivy in the top corners and the goal's opening cut out."""
    rng = random.Random(decor_seed)
    planks(c, base, rng)
    frame_top = (c.h - 960) / 2
    nails(c, rng, [x + 40 for x in range(0, c.w, 80)], [frame_top - 60, c.h - frame_top + 60])
    vignette(c, 0.4)
    floor = c.h / 2 + 480 - 140  # the status line sits near the window's bottom edge: darken below here
    c.fill(c.rrect(0, floor, c.w, c.h, 0), c.linear(0, floor, 0, c.h, [(0, (40, 20, 6, 0)), (0.4, (40, 20, 6, 110)),
                                                                      (1, (40, 20, 6, 150))]))
    ivy(c, 40, 0, frame_top + 70, rng, 1)
    ivy(c, c.w - 40, 0, frame_top + 50, rng, -1)
    hx, hy_up = hole
    cut_hole(c, hx, c.h / 2 - hy_up, 41)


def back_wall(c):
    """Seen only through the goal's opening: the warm dark inside of the birdhouse."""
    c.fill(c.blank(255), c.linear(0, 0, 0, c.h, [(0, (70, 36, 22)), (0.5, (96, 52, 28)), (1, (60, 30, 18))]))
    rng = random.Random(7)
    for i in range(0, c.w, 48):
        c.fill(c.rrect(i, 0, i + 2, c.h, 0), (40, 20, 12), 0.6)
    for _ in range(40):
        x, y = rng.uniform(0, c.w), rng.uniform(0, c.h)
        c.fill(c.blur(c.ellipse(x, y, 6), 4), (255, 190, 90), 0.25)


def outer_frame(c):
    """Around a level shown at 0.9 scale: dark walnut boards with a bevelled inner edge."""
    rng = random.Random(11)
    planks(c, (110, 66, 36), rng, width=64, grain=0.25)
    vignette(c, 0.55)
    edge = c.subtract(c.rrect(20, 36, c.w - 20, c.h - 36, 12), c.rrect(28, 44, c.w - 28, c.h - 44, 8))
    c.fill(edge, (230, 180, 110), 0.6)


def sky(c, top=(120, 196, 250), bottom=(214, 240, 255), y1=None):
    y1 = c.h if y1 is None else y1
    c.fill(c.blank(255), c.linear(0, 0, 0, y1, [(0, top), (1, bottom)]))


def sun(c, x, y, r):
    c.fill(c.blur(c.ellipse(x, y, r * 2.2), r * 0.8), (255, 250, 210), 0.5)
    rays = c.blank()
    for i in range(12):
        a = math.radians(i * 30)
        rays = c.union(rays, c.polygon([(x, y), (x + 4 * r * math.cos(a - 0.08), y + 4 * r * math.sin(a - 0.08)),
                                        (x + 4 * r * math.cos(a + 0.08), y + 4 * r * math.sin(a + 0.08))]))
    c.fill(c.blur(rays, 3), (255, 255, 230), 0.25)
    disc = c.ellipse(x, y, r)
    c.fill(disc, c.radial(x - r * 0.3, y - r * 0.3, r * 1.4, [(0, (255, 250, 200)), (1, (255, 200, 60))]))


def cloud(c, x, y, s):
    puffs = [c.ellipse(x + dx * s, y + dy * s, rr * s) for dx, dy, rr in
             ((0, 0, 30), (-34, 10, 22), (34, 8, 24), (-14, -16, 22), (16, -14, 20), (58, 16, 16), (-58, 16, 14))]
    m = c.union(*puffs)
    c.shadow(m, 0, 4 * s, 4 * s, colour=(120, 160, 200), opacity=0.3)
    c.fill(m, c.linear(0, y - 40 * s, 0, y + 30 * s, [(0, (255, 255, 255)), (1, (226, 238, 250))]))


def hills(c, base_y, colour, amp, period, phase):
    pts = [(x, base_y - amp * math.sin(x / period + phase) - amp * 0.5 * math.sin(x / (period * 0.37) + phase * 2))
           for x in range(-8, int(c.w) + 16, 8)]
    pts += [(c.w + 8, c.h), (-8, c.h)]
    m = c.polygon(pts)
    c.fill(m, c.linear(0, base_y - amp, 0, base_y + 200, [(0, shade(colour, 1.15)), (1, shade(colour, 0.8))]))
    c.fill(c.ring(m, 2), shade(colour, 0.6), 0.6)


def fence(c, y_top, y_bottom, colour=(250, 240, 224)):
    post_w, gap = 34, 14
    rails_mask = c.union(c.rrect(0, y_top + 30, c.w, y_top + 44, 3), c.rrect(0, y_bottom - 44, c.w, y_bottom - 30, 3))
    c.shadow(rails_mask, 0, 3, 3, opacity=0.35)
    c.fill(rails_mask, shade(colour, 0.9))
    c.fill(c.ring(rails_mask, 1.5), shade(colour, 0.55))
    for x in range(-10, int(c.w) + 10, post_w + gap):
        post = c.polygon([(x, y_top + 14), (x + post_w / 2, y_top), (x + post_w, y_top + 14), (x + post_w, y_bottom),
                          (x, y_bottom)])
        c.shadow(post, 2, 3, 3, opacity=0.3)
        c.fill(post, c.linear(x, 0, x + post_w, 0, [(0, colour), (1, shade(colour, 0.85))]))
        c.fill(c.ring(post, 1.6), shade(colour, 0.5))


def grass(c, y, rng, colour=(96, 180, 60)):
    c.fill(c.rrect(0, y, c.w, c.h, 0), c.linear(0, y, 0, c.h, [(0, colour), (1, shade(colour, 0.7))]))
    blades = c.blank()
    for x in range(0, int(c.w), 6):
        hgt = rng.uniform(10, 26)
        lean = rng.uniform(-6, 6)
        blades = c.union(blades, c.polygon([(x - 3, y + 4), (x + lean, y - hgt), (x + 3, y + 4)]))
    c.fill(blades, shade(colour, 1.1))


def flowers(c, y0, y1, rng, count):
    colours = [(255, 120, 140), (255, 210, 70), (255, 255, 255), (180, 120, 240), (255, 150, 60)]
    for _ in range(count):
        x, y = rng.uniform(10, c.w - 10), rng.uniform(y0, y1)
        s = rng.uniform(5, 9)
        col = rng.choice(colours)
        for i in range(5):
            a = math.radians(i * 72 + rng.uniform(0, 20))
            petal = c.ellipse(x + s * math.cos(a), y + s * math.sin(a), s * 0.75)
            c.fill(petal, col)
        c.fill(c.ellipse(x, y, s * 0.55), (250, 190, 40))


def branch(c, x0, y0, x1, y1, rng):
    """A leafy branch reaching in from the edge (the menu's rope hangs from its end)."""
    pts = [(x0 + (x1 - x0) * t / 20, y0 + (y1 - y0) * t / 20 + 14 * math.sin(t / 20 * math.pi)) for t in range(21)]
    wood = c.blank()
    for i in range(20):
        wood = c.union(wood, c.line_mask(pts[i:i + 2], 26 - i * 0.8))
    c.shadow(wood, 3, 5, 4, opacity=0.35)
    c.fill(wood, c.linear(0, y0 - 20, 0, y0 + 30, [(0, (150, 100, 60)), (1, (90, 56, 30))]))
    c.fill(c.ring(wood, 2), INK, 0.8)
    for i in range(2, 19, 2):
        px, py = pts[i]
        for side in (-1, 1):
            lf = leaf_shape(c, px, py, rng.uniform(34, 46), rng.uniform(16, 22), side * 90 + rng.uniform(-50, 50))
            c.fill(lf, c.linear(px - 30, py - 30, px + 30, py + 30, [(0, (130, 200, 80)), (1, (50, 130, 44))]))
            c.fill(c.ring(lf, 1.6), (32, 84, 28))


def garden(c, rng, horizon):
    """Sky, sun, clouds, hills, the picket fence and the lawn: the menus' world."""
    sky(c, y1=horizon)
    sun(c, c.w * 0.82, horizon - 520, 46)
    for x, y, s in ((120, horizon - 600, 1.0), (470, horizon - 420, 0.8), (250, horizon - 260, 0.7)):
        cloud(c, x, y, s)
    hills(c, horizon - 20, (150, 210, 110), 30, 90, 0.5)
    hills(c, horizon + 40, (110, 186, 80), 24, 70, 2.0)
    fence(c, horizon + 40, horizon + 180)
    grass(c, horizon + 170, rng)
    flowers(c, horizon + 200, c.h - 10, rng, 40)


def menu_background(c):
    rng = random.Random(21)
    frame_top = (c.h - 960) / 2
    garden(c, rng, frame_top + 640)
    branch(c, -20, frame_top + 150, 170, frame_top + 190, rng)


def about_background(c):
    rng = random.Random(23)
    garden(c, rng, c.h - 420)


def shed_background(c):
    """Inside the shed: warm planks lit from a window, for the chapter boards and the shop."""
    rng = random.Random(31)
    planks(c, (210, 150, 90), rng)
    beam = c.polygon([(c.w * 0.55, 0), (c.w * 0.95, 0), (c.w * 0.45, c.h), (c.w * 0.05, c.h)])
    c.fill(c.blur(beam, 30), (255, 240, 190), 0.22)
    shelf = c.rrect(0, c.h - 96, c.w, c.h - 70, 0)
    c.shadow(shelf, 0, 6, 5, opacity=0.4)
    c.fill(shelf, c.linear(0, c.h - 96, 0, c.h - 70, [(0, (180, 120, 66)), (1, (110, 66, 34))]))
    c.fill(c.ring(shelf, 1.5), INK)
    vignette(c, 0.5)


def pass_background(c):
    """Sun rays behind the stars and confetti in the air: the level-complete screen."""
    rng = random.Random(41)
    cx, cy = c.w / 2, c.h / 2 - 0.17 * 960
    c.fill(c.blank(255), c.radial(cx, cy, c.h * 0.7, [(0, (255, 236, 150)), (0.5, (255, 180, 70)),
                                                     (1, (230, 110, 40))]))
    rays = c.blank()
    for i in range(16):
        a = math.radians(i * 22.5)
        rays = c.union(rays, c.polygon([(cx, cy), (cx + 1600 * math.cos(a - 0.09), cy + 1600 * math.sin(a - 0.09)),
                                        (cx + 1600 * math.cos(a + 0.09), cy + 1600 * math.sin(a + 0.09))]))
    c.fill(rays, (255, 250, 220), 0.22)
    colours = [(255, 255, 255), (90, 190, 255), (120, 220, 90), (255, 110, 140), (170, 110, 240)]
    for _ in range(70):
        x, y = rng.uniform(0, c.w), rng.uniform(0, c.h)
        a = rng.uniform(0, math.pi)
        dx, dy = 6 * math.cos(a), 6 * math.sin(a)
        m = c.line_mask([(x - dx, y - dy), (x + dx, y + dy)], 5)
        c.fill(m, rng.choice(colours), 0.8)
    grass(c, c.h - (c.h - 960) / 2 - 90, rng, (110, 190, 70))
    y = c.h / 2 + 480 - 0.555 * 960  # behind the best and current score lines
    plaque = c.rrect(110, y - 58, c.w - 110, y + 58, 26)
    c.shadow(plaque, 0, 4, 4, opacity=0.45)
    c.fill(plaque, c.linear(0, y - 58, 0, y + 58, [(0, (130, 80, 40)), (1, (84, 46, 20))]))
    c.gloss(c.rrect(124, y - 52, c.w - 124, y - 20, 16), 0, y - 52, 0, y - 20, 0.2)
    c.fill(c.ring(plaque, 2.5), INK)

