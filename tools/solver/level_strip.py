#!/usr/bin/python3
"""Draws docs/levels.png: one frame of each of levels 1, 8, 16, 24, 32, 40 and 48, midway through the
level's solution (tests/solutions), side by side, from the game's own --screenshot.

Usage: tools/solver/level_strip.py [BINARY]   (default: build/swingberry)
"""
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVELS = [int(n) for n in os.environ.get("STRIP_LEVELS", "1 8 16 24 32 40 48").split()]
TILE = (240, 360)
GAP = 8
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def middle_frame(script):
    """Halfway to the pass the script names, else halfway through its input."""
    text = open(script).read()
    passed = re.search(r"# passes at frame (\d+)", text)
    if passed:
        return int(passed.group(1)) // 2
    frames = [int(line.split()[0]) for line in text.splitlines() if line.strip() and not line.startswith("#")]
    return max(frames) // 2 if frames else 60


def shot(binary, level, work):
    script = os.path.join(ROOT, "tests", "solutions", "level%02d.txt" % level)
    frame = middle_frame(script)
    png = os.path.join(work, "level%02d.png" % level)
    subprocess.run([binary, "--headless", "--level", str(level), "--script", script, "--frames", str(frame + 2),
                    "--screenshot", "%d:%s" % (frame, png), "--data-dir", os.path.join(work, "data")],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return Image.open(png).convert("RGB").resize(TILE, Image.LANCZOS)


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "swingberry")
    font = ImageFont.truetype(FONT, 20)
    strip = Image.new("RGB", (len(LEVELS) * (TILE[0] + GAP) + GAP, TILE[1] + 2 * GAP + 28), (58, 40, 28))
    draw = ImageDraw.Draw(strip)
    with tempfile.TemporaryDirectory() as work:
        for i, level in enumerate(LEVELS):
            x = GAP + i * (TILE[0] + GAP)
            strip.paste(shot(binary, level, work), (x, GAP))
            label = "Level %d" % level
            width = draw.textlength(label, font=font)
            draw.text((x + (TILE[0] - width) / 2, TILE[1] + GAP + 4), label, font=font, fill=(255, 236, 200))
    out = os.path.join(ROOT, "docs", "levels.png")
    strip.save(out, optimize=True)
    print(out)


if __name__ == "__main__":
    main()
