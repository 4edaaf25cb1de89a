#!/usr/bin/python3
"""Writes every asset of Swingberry: images, sprite sheet, particle file, sounds, the font and desktop icons.

The committed files under Resources/ are this script's output; run it again after changing it:
    /usr/bin/python3 tools/generate_assets.py            # regenerate into the repository
    /usr/bin/python3 tools/generate_assets.py --check    # regenerate into a temporary folder and compare
Needs Debian's python3-pil, sox, lame, fonts-comfortaa and fonts-noto-cjk (see setup.sh)."""
import argparse
import filecmp
import multiprocessing
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import build, contact, desktop_icons, sounds, typeface  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def generate(root, jobs):
    resources = os.path.join(root, "Resources")
    with multiprocessing.Pool(jobs) as pool:
        clips = pool.map_async(sounds.render, sounds.names())
        medium = build.images(resources, pool)
        for name, data in clips.get():
            for set_name, _ in build.SETS:
                build.write(os.path.join(resources, set_name, "audio", name), data)
    typeface.install(resources)
    desktop_icons.write(root)
    build.write(os.path.join(root, "docs", "assets-ipad.png"), build.png_bytes(contact.sheet(medium)))


def tree(root):
    files = []
    for base in ("Resources", "docs", desktop_icons.FOLDER):
        for folder, _, names in os.walk(os.path.join(root, base)):
            files += [os.path.relpath(os.path.join(folder, n), root) for n in names]
    return sorted(f for f in files if f.startswith(("Resources", desktop_icons.FOLDER)) or
                  f == os.path.join("docs", "assets-ipad.png"))


def check(jobs):
    """Regenerate into a temporary folder; report every file that differs from the committed one."""
    with tempfile.TemporaryDirectory() as tmp:
        generate(tmp, jobs)
        fresh, committed = tree(tmp), tree(ROOT)
        problems = ["missing from the repository: " + f for f in sorted(set(fresh) - set(committed))]
        problems += ["not generated: " + f for f in sorted(set(committed) - set(fresh))]
        problems += ["differs: " + f for f in fresh if f in committed and
                     not filecmp.cmp(os.path.join(tmp, f), os.path.join(ROOT, f), shallow=False)]
    for p in problems:
        print(p)
    print("%d files compared, %d problems" % (len(fresh), len(problems)))
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare a fresh run with the committed files")
    parser.add_argument("--out", default=ROOT, help="folder that receives Resources/, docs/ and packaging/icons/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    if args.check:
        return check(args.jobs)
    generate(args.out, args.jobs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
