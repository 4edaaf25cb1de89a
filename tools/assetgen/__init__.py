"""Swingberry's asset generator: every image, sheet, particle file, sound and the font."""
