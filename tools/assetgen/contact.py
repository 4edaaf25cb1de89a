"""The review sheet docs/assets-ipad.png: every medium-set image with its name."""
from PIL import Image, ImageDraw, ImageFont

CELL_W, CELL_H, THUMB = 170, 196, 150
COLUMNS = 12
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def _checker(w, h):
    tile = Image.new("RGBA", (w, h), (196, 196, 196, 255))
    d = ImageDraw.Draw(tile)
    for y in range(0, h, 10):
        for x in range((y // 10) % 2 * 10, w, 20):
            d.rectangle((x, y, x + 9, y + 9), fill=(166, 166, 166, 255))
    return tile


def _thumb(image):
    w, h = image.size
    k = min(1.0, THUMB / max(w, h))
    if k < 1.0:
        image = image.convert("RGBa").resize((max(1, round(w * k)), max(1, round(h * k))), Image.LANCZOS).convert("RGBA")
    elif max(w, h) <= THUMB // 3:
        f = 3 if max(w, h) * 3 <= THUMB else 2
        image = image.resize((w * f, h * f), Image.NEAREST)
    return image


def sheet(images):
    """One picture of all images, in the given order, with file names and pixel sizes."""
    names = list(images)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    out = Image.new("RGBA", (COLUMNS * CELL_W, rows * CELL_H), (255, 255, 255, 255))
    d = ImageDraw.Draw(out)
    font = ImageFont.truetype(LABEL_FONT, 11)
    back = _checker(THUMB, THUMB)
    for i, name in enumerate(names):
        x, y = (i % COLUMNS) * CELL_W + (CELL_W - THUMB) // 2, (i // COLUMNS) * CELL_H + 6
        out.paste(back, (x, y))
        t = _thumb(images[name].convert("RGBA"))
        out.alpha_composite(t, (x + (THUMB - t.size[0]) // 2, y + (THUMB - t.size[1]) // 2))
        w, h = images[name].size
        d.text((x + THUMB // 2, y + THUMB + 4), name, font=font, fill=(0, 0, 0), anchor="ma")
        d.text((x + THUMB // 2, y + THUMB + 19), "%d x %d" % (w, h), font=font, fill=(110, 110, 110), anchor="ma")
    return out.convert("RGB")
