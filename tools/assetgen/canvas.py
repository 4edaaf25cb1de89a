"""Supersampled drawing: shapes are masks in design units, painted with colours or gradients.

ImageDraw does not antialias, so every canvas is drawn at `ss` times its size and scaled down
with LANCZOS on premultiplied alpha (no dark fringes)."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont


def mix(a, b, t):
    """Colour between a and b; alpha defaults to opaque."""
    a = tuple(a) + (255,) * (4 - len(a))
    b = tuple(b) + (255,) * (4 - len(b))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(colour, k):
    """Darker (k < 1) or lighter (k > 1) version of a colour, alpha kept."""
    rgb = colour[:3]
    if k < 1:
        out = [int(round(v * k)) for v in rgb]
    else:
        out = [int(round(v + (255 - v) * (k - 1))) for v in rgb]
    return tuple(out) + tuple(colour[3:4] or (255,))


def _lut(stops):
    """256-entry lookup per channel for colour stops [(t, rgba), ...], t in 0..1."""
    stops = sorted((t, tuple(c) + (255,) * (4 - len(c))) for t, c in stops)
    tables = [[], [], [], []]
    for i in range(256):
        t = i / 255.0
        lo, hi = stops[0], stops[-1]
        for a, b in zip(stops, stops[1:]):
            if a[0] <= t <= b[0]:
                lo, hi = a, b
                break
        span = hi[0] - lo[0]
        f = 0.0 if span <= 0 else min(1.0, max(0.0, (t - lo[0]) / span))
        for ch in range(4):
            tables[ch].append(int(round(lo[1][ch] + (hi[1][ch] - lo[1][ch]) * f)))
    return tables


def colourise(ramp, stops):
    """RGBA image from an 'L' parameter image and colour stops."""
    tables = _lut(stops)
    return Image.merge("RGBA", [ramp.point(t) for t in tables])


class Canvas:
    """A w x h design-unit drawing surface rendered at ss pixels per unit."""

    def __init__(self, w, h, ss=4):
        self.w, self.h, self.ss = w, h, ss
        self.size = (int(round(w * ss)), int(round(h * ss)))
        self.img = Image.new("RGBA", self.size, (0, 0, 0, 0))

    # -- masks -------------------------------------------------------------------------------
    def blank(self, value=0):
        return Image.new("L", self.size, value)

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        m = self.blank()
        ImageDraw.Draw(m).ellipse(self.pts([(cx - rx, cy - ry), (cx + rx, cy + ry)]), fill=255)
        return m

    def rrect(self, x0, y0, x1, y1, r):
        m = self.blank()
        box = self.pts([(x0, y0), (x1, y1)])
        ImageDraw.Draw(m).rounded_rectangle(box, radius=max(0, r * self.ss), fill=255)
        return m

    def polygon(self, points):
        m = self.blank()
        ImageDraw.Draw(m).polygon(self.pts(points), fill=255)
        return m

    def line_mask(self, points, width, round_caps=True):
        m = self.blank()
        d = ImageDraw.Draw(m)
        px = self.pts(points)
        d.line(px, fill=255, width=max(1, int(round(width * self.ss))), joint="curve")
        if round_caps:
            r = width * self.ss / 2
            for x, y in (px[0], px[-1]):
                d.ellipse((x - r, y - r, x + r, y + r), fill=255)
        return m

    def star_points(self, cx, cy, r_out, r_in, n=5, rot=-90):
        pts = []
        for i in range(2 * n):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rot + i * 180.0 / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return pts

    def pts(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def text_mask(self, x, y, text, font_path, size, anchor="mm", stroke=0, index=0, spacing=0):
        """Mask of text centred (by anchor) at (x, y); stroke widens it by `stroke` units."""
        font = ImageFont.truetype(font_path, int(round(size * self.ss)), index=index)
        m = self.blank()
        d = ImageDraw.Draw(m)
        kw = dict(font=font, fill=255, anchor=anchor, stroke_width=int(round(stroke * self.ss)), stroke_fill=255)
        if "\n" in text:
            d.multiline_text((x * self.ss, y * self.ss), text, align="center", spacing=spacing * self.ss, **kw)
        else:
            d.text((x * self.ss, y * self.ss), text, **kw)
        return m

    # -- mask arithmetic ---------------------------------------------------------------------
    @staticmethod
    def union(*masks):
        out = masks[0]
        for m in masks[1:]:
            out = ImageChops.lighter(out, m)
        return out

    @staticmethod
    def intersect(a, b):
        return ImageChops.multiply(a, b)

    @staticmethod
    def subtract(a, b):
        return ImageChops.subtract(a, b)

    def erode(self, mask, units):
        """Shrink a mask by about `units` (soft edge kept)."""
        r = units * self.ss
        if r <= 0:
            return mask
        blurred = mask.filter(ImageFilter.GaussianBlur(r * 0.6))
        return blurred.point(lambda v: 0 if v < 235 else int((v - 235) * 255 / 20))

    def dilate(self, mask, units):
        r = units * self.ss
        blurred = mask.filter(ImageFilter.GaussianBlur(r * 0.6))
        return blurred.point(lambda v: 255 if v > 20 else v * 255 // 20)

    def ring(self, mask, units):
        """The band of width `units` just inside the mask's edge."""
        return self.subtract(mask, self.erode(mask, units))

    def blur(self, mask, units):
        return mask.filter(ImageFilter.GaussianBlur(units * self.ss))

    def shift(self, mask, dx, dy):
        """The mask moved by (dx, dy) units; what leaves the canvas is lost."""
        out = self.blank()
        out.paste(mask, (int(round(dx * self.ss)), int(round(dy * self.ss))))
        return out

    # -- paints ------------------------------------------------------------------------------
    def linear(self, x0, y0, x1, y1, stops):
        """RGBA paint varying from (x0, y0) to (x1, y1) through the colour stops."""
        ramp = self._linear_ramp(x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss)
        return colourise(ramp, stops)

    def _linear_ramp(self, x0, y0, x1, y1):
        w, h = self.size
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        # Sample the parameter on a coarse grid and let bilinear resize fill in: it is linear.
        gw, gh = 65, 65
        data = []
        for j in range(gh):
            py = j * (h - 1) / (gh - 1)
            for i in range(gw):
                px = i * (w - 1) / (gw - 1)
                t = ((px - x0) * dx + (py - y0) * dy) / (length * length)
                data.append(int(round(255 * min(1.0, max(0.0, t)))))
        grid = Image.new("L", (gw, gh))
        grid.putdata(data)
        return grid.resize(self.size, Image.BILINEAR)

    def radial(self, cx, cy, r, stops, ry=None):
        """RGBA paint from the centre (t = 0) to radius r (t = 1) and beyond."""
        rx_px = max(1, int(round(r * self.ss)))
        ry_px = max(1, int(round((ry if ry is not None else r) * self.ss)))
        g = Image.radial_gradient("L").point(lambda v: min(255, int(round(v * 255 / 181))))
        g = g.resize((2 * rx_px, 2 * ry_px), Image.BILINEAR)
        ramp = self.blank(255)
        ramp.paste(g, (int(round(cx * self.ss)) - rx_px, int(round(cy * self.ss)) - ry_px))
        return colourise(ramp, stops)

    # -- painting ----------------------------------------------------------------------------
    def fill(self, mask, paint, opacity=1.0):
        """Paint (a colour or an RGBA paint image) through the mask onto the canvas."""
        box = mask.getbbox()
        if box is None:
            return
        mask = mask.crop(box)
        if isinstance(paint, Image.Image):
            layer = paint.crop(box)
        else:
            colour = tuple(paint) + (255,) * (4 - len(paint))
            layer = Image.new("RGBA", mask.size, colour)
        alpha = ImageChops.multiply(layer.getchannel("A"), mask)
        if opacity < 1.0:
            alpha = alpha.point(lambda v: int(round(v * opacity)))
        layer.putalpha(alpha)
        self.img.alpha_composite(layer, dest=box[:2])

    def shadow(self, mask, dx=1.5, dy=2.5, blur=2.0, colour=(40, 20, 5), opacity=0.45):
        self.fill(self.blur(self.shift(mask, dx, dy), blur), colour, opacity)

    def gloss(self, mask, x0, y0, x1, y1, strength=0.55):
        """A white highlight fading downwards, clipped to the mask."""
        paint = self.linear(x0, y0, x1, y1, [(0, (255, 255, 255, int(255 * strength))), (1, (255, 255, 255, 0))])
        self.fill(mask, paint)

    def paste_image(self, image, x, y):
        """Composite an RGBA image (already at this canvas's pixel scale) with its top-left at (x, y)."""
        px, py = int(round(x * self.ss)), int(round(y * self.ss))
        left, top = max(0, -px), max(0, -py)
        right = min(image.size[0], self.size[0] - px)
        bottom = min(image.size[1], self.size[1] - py)
        if right <= left or bottom <= top:
            return
        self.img.alpha_composite(image, dest=(px + left, py + top), source=(left, top, right, bottom))

    # -- output ------------------------------------------------------------------------------
    def render(self, w, h):
        """The canvas at w x h pixels."""
        return self.img.convert("RGBa").resize((w, h), Image.LANCZOS).convert("RGBA")
