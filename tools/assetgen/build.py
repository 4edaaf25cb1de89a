"""Render the catalogue into Resources/ipad and Resources/iphone."""
import io
import os

from PIL import Image

from .canvas import Canvas
from . import catalogue, sheets

SETS = (("ipad", 1.0), ("iphone", 0.5))


def png_bytes(image):
    """PNG bytes with no time stamps or text chunks: the same picture always gives the same bytes."""
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def render_asset(index):
    """Both sizes of catalogue entry `index` as PNG bytes (run in a worker process)."""
    asset = catalogue.images()[index]
    c = Canvas(asset.w, asset.h, asset.ss)
    asset.draw(c)
    medium = c.render(asset.w, asset.h)
    small = c.render((asset.w + 1) // 2, (asset.h + 1) // 2)
    return asset.name, png_bytes(medium), png_bytes(small)


def render_faces():
    masters = sheets.face_masters()
    out = []
    for set_name, scale in SETS:
        texture, text = sheets.face_sheet(masters, scale)
        out.append((set_name, png_bytes(texture), text))
    return out


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as f:
        f.write(data)


def images(resources, pool):
    """Write every image, the face sheet and the particle file into both sets; return the medium images."""
    count = len(catalogue.images())
    faces = pool.apply_async(render_faces)
    medium = {}
    for name, big, small in pool.imap(render_asset, range(count)):
        write(os.path.join(resources, "ipad", name), big)
        write(os.path.join(resources, "iphone", name), small)
        medium[name] = Image.open(io.BytesIO(big))
    for set_name, texture, text in faces.get():
        write(os.path.join(resources, set_name, "orangeanim.png"), texture)
        write(os.path.join(resources, set_name, "orangeanim.plist"), text)
        if set_name == "ipad":
            medium["orangeanim.png"] = Image.open(io.BytesIO(texture))
    for set_name, _ in SETS:
        write(os.path.join(resources, set_name, "splurt.plist"), sheets.splurt())
    return medium
