"""The desktop's icons (the hicolor theme): the app icon drawn once at the largest size and scaled down."""
import os

from . import build
from .canvas import Canvas
from .pictures import app_icon

APP_ID = "com.brightleaf.swingberry2"
SIZES = (48, 64, 128, 256, 512)
FOLDER = os.path.join("packaging", "icons")


def write(root):
    c = Canvas(SIZES[-1], SIZES[-1], 2)
    app_icon(c)
    for size in SIZES:
        path = os.path.join(root, FOLDER, "%dx%d" % (size, size), "apps", APP_ID + ".png")
        build.write(path, build.png_bytes(c.render(size, size)))
