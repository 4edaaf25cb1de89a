"""The browser build's app icons (192 and 512 pixels): the asset generator's app icon drawn at those sizes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen.build import png_bytes, write  # noqa: E402
from assetgen.canvas import Canvas  # noqa: E402
from assetgen.pictures import app_icon  # noqa: E402

SIZES = (192, 512)


def main(out_dir):
    for size in SIZES:
        c = Canvas(size, size, 2)
        app_icon(c)
        write(os.path.join(out_dir, "icon-%d.png" % size), png_bytes(c.render(size, size)))


if __name__ == "__main__":
    main(sys.argv[1])
