"""Colours and fonts shared by every drawing, so the whole game reads as one hand."""

GAME_FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
CJK_INDEX = 2  # Noto Sans CJK SC inside the collection

INK = (58, 30, 12)  # the soft dark brown of every outline
CREAM = (255, 246, 222)
ORANGE = (250, 140, 22)
ORANGE_LIGHT = (255, 204, 96)
ORANGE_DARK = (196, 80, 8)
LEAF = (92, 170, 48)
LEAF_DARK = (40, 104, 30)
WOOD = (196, 132, 72)
WOOD_LIGHT = (228, 172, 108)
WOOD_DARK = (122, 72, 36)
METAL = (196, 204, 214)
METAL_DARK = (84, 92, 104)
GOLD = (255, 206, 40)
GOLD_DARK = (206, 120, 10)
GREEN = (84, 178, 60)
GREEN_DARK = (38, 110, 34)
RED = (226, 62, 46)
RED_DARK = (140, 26, 20)
BLUE = (64, 150, 226)
BLUE_DARK = (26, 80, 150)
PURPLE = (150, 92, 200)
PURPLE_DARK = (84, 44, 130)
GREY = (170, 170, 170)
GREY_DARK = (96, 96, 96)
PINK = (255, 128, 140)


def font_for(lang):
    """(font file, collection index) for a language's text."""
    return (CJK_FONT, CJK_INDEX) if lang == "cn" else (GAME_FONT, 0)
