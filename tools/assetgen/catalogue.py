"""Every image of the game, its size in design units and why.

The medium set (ipad/) is drawn at these sizes in pixels; the small set (iphone/) at half, so the
engine's content scale of 0.5 gives the same design size. Every size is even for that reason.

Sizes the physics reads (bodies take the picture's content size):
  image                      w x h     why
  orange.png, face frames    64 x 64   hero circle radius w/2 = 32; rope joint adds half the width
  orange_cover.png           80 x 80   centred on the hero; the leaf and stem stick out above it
  sunglasses.png             64 x 64   centred on the hero, lenses over its eyes
  headphone.png              88 x 88   centred on the hero, cups beside it
  rope.png, rope2..8.png     16 x 6    segment width 16: 20 segments x 0.6 x 16 = 192, the rope of the layouts
  steady.png                 40 x 40   anchor: capture radius w/2 = 20
  green_*.png                40 x 40   fixed arrows: capture radius 20
  steady2.png, red_*.png     40 x 40   sliders: capture radius w = 40
  touch_circle.png           64 x 64   marker around a slider; no body
  board9.png / board4.png   200 x 12 / 300 x 12  rails: half-length is the slider's travel (100 / 150);
                                       12 thick so spikes 14.4 from the rail's line touch it
  board5.png / board6.png    12 x 200 / 12 x 300  the same, upright
  nail.png, nail4.png        32 x 20   spike rows: step 32; 20 high, base under the rail at 14.4
  nail5.png, nail6.png       20 x 32   spike columns: step 32, 20 deep
  nail2.png                  40 x 40   sliding spiked ball: sensor box 40 x 40
  nail3.png                  64 x 24   sliding spike bar, as wide as the hero: sensor box 64 x 24
  board2.png, board3.png    196 x 48   drawn on the tray outlines (+-1.53 m x +-0.375 m); no box from the size
  board7.png, board8.png     48 x 196  the same, upright
  reward1.png, reward2.png   48 x 48   reward sensor radius w/2 = 24
  destination*.png          136 x 168  window 0.19 x 168 = 32 below the centre, over the sensor 16..48 below
  window2.png                96 x 96   covers the opening (radius 40) under the birdhouse; rises 1.5 x 96
  door.png                   96 x 96   the swirl seen through the opening
  background0..5.png,       640 x 1424 full window at every aspect up to 20:9; the openings of 1..5 lie
  backgroundOut.png                    where levels with that background put the destination's window
Levels that pin these sizes (their scripts in tests/solutions pass through the game binary):
  rope.png 16 wide      a rope of 20 segments is 192 long: level 16 puts the orange 192 under its first
                        slider; levels 23 and 25 to 28 tie it to a second rope point 192 away; in levels
                        29 to 32 the orange sags between anchors 256 apart onto the anchor 144 below
                        them; the shop's 30 segments (288) span its anchors 298 apart. With 8 the
                        stars of levels 14, 17 and 26 and the arrows of 25, 26 and 43 are out of reach
  steady2/red_* 40      levels 3 and 12 catch the falling orange on a slider (within 40 + 32)
  destination*.png 168  every level enters through the window 32 under the destination's centre
Everything else is layout only; its size is chosen for the screen it sits on.
"""
from . import effects, hero, objects, pictures, scenery, ui
from .style import BLUE, BLUE_DARK, GREEN, GREEN_DARK, GREY, GREY_DARK, PURPLE, PURPLE_DARK, RED, RED_DARK
from .texts import CN_ONLY, text


class Asset:
    """One image: its file name, size in design units, drawing and supersampling."""

    def __init__(self, name, w, h, draw, ss=4):
        assert w % 2 == 0 and h % 2 == 0, name
        self.name, self.w, self.h, self.draw, self.ss = name, w, h, draw, ss


def _both(name, w, h, draw):
    """An image passed through the locale rule: the English picture and its -cn twin."""
    stem = name[:-4]
    return [Asset(name, w, h, lambda c: draw(c, "en")), Asset(stem + "-cn.png", w, h, lambda c: draw(c, "cn"))]


def _sign(key, colour, dark, state="normal"):
    return lambda c, lang: ui.sign_button(c, text(key, lang), lang, colour, dark, state)


ORANGE_BTN = ((250, 150, 30), (190, 80, 10))
WOOD_BTN = ((196, 128, 64), (110, 62, 28))

# Hole centres (x, y above the frame's centre) of the level backgrounds: the destination of the layouts
# that use each one, less 0.19 x 168 = 32 for the window.
LEVEL_BACKGROUNDS = [
    ("background1.png", (214, 160, 96), (320, 96 - 480 - 32)),
    ("background2.png", (150, 190, 214), (320, 816 - 480 - 32)),
    ("background3.png", (170, 206, 150), (320, 480 - 480 - 32)),
    ("background4.png", (196, 170, 214), (128, 816 - 480 - 32)),
    ("background5.png", (230, 176, 150), (160, 240 - 480 - 32)),
]


def _level_objects():
    out = [Asset("orange.png", 64, 64, lambda c: hero.orange_frame(c)),
           Asset("orange_cover.png", 80, 80, hero.cover),
           Asset("sunglasses.png", 64, 64, hero.sunglasses),
           Asset("headphone.png", 88, 88, hero.headphones),
           Asset("steady.png", 40, 40, objects.anchor),
           Asset("steady2.png", 40, 40, objects.slider_knob),
           Asset("touch_circle.png", 64, 64, objects.touch_circle)]
    for d in ("left", "right", "up", "down"):
        out.append(Asset("green_%s.png" % d, 40, 40, lambda c, d=d: objects.arrow_point(c, d, GREEN, GREEN_DARK)))
        out.append(Asset("red_%s.png" % d, 40, 40, lambda c, d=d: objects.arrow_point(c, d, RED, RED_DARK)))
    out += [Asset("board9.png", 200, 12, objects.rail), Asset("board4.png", 300, 12, objects.rail),
            Asset("board5.png", 12, 200, lambda c: objects.turned(c, objects.rail, 90)),
            Asset("board6.png", 12, 300, lambda c: objects.turned(c, objects.rail, 90)),
            Asset("nail.png", 32, 20, objects.spike_row),
            Asset("nail4.png", 32, 20, lambda c: objects.turned(c, objects.spike_row, 180)),
            Asset("nail5.png", 20, 32, lambda c: objects.turned(c, objects.spike_row, 90)),
            Asset("nail6.png", 20, 32, lambda c: objects.turned(c, objects.spike_row, -90)),
            Asset("nail2.png", 40, 40, objects.spiked_ball),
            Asset("nail3.png", 64, 24, objects.spike_bar)]
    for name, w, h, outline in BOARDS:
        out.append(Asset(name, w, h, lambda c, o=outline: objects.board(c, o)))
    out += [Asset("reward1.png", 48, 48, lambda c: objects.star(c, (255, 206, 40), (206, 120, 10))),
            Asset("reward2.png", 48, 48, lambda c: objects.star(c, (255, 150, 170), (200, 50, 100))),
            Asset("window2.png", 96, 96, objects.window),
            Asset("door.png", 96, 96, objects.door)]
    for name, roof, dark, emblem in objects.DESTINATIONS:
        out.append(Asset(name, 136, 168, lambda c, r=roof, d=dark, e=emblem: objects.destination(c, r, d, e)))
    for name, base, strand, style in objects.ROPE_SKINS:
        out.append(Asset(name, 16, 6, lambda c, b=base, s=strand, st=style: objects.rope(c, b, s, st), ss=8))
    return out


BOARDS = [
    ("board2.png", 196, 48, [(-1.31875, 0.36875), (-1.53125, 0.359375), (-1.53125, -0.359375), (1.53125, -0.359375),
                             (1.51875, 0.359375), (1.2875, 0.359375), (1.296875, -0.159375), (-1.33125, -0.171875)]),
    ("board3.png", 196, 48, [(-1.53125, 0.375), (-1.521875, -0.334375), (-1.359375, -0.35), (-1.31875, 0.1625),
                             (1.2875, 0.1875), (1.3125, -0.334375), (1.515625, -0.34375), (1.50625, 0.365625)]),
    ("board7.png", 48, 196, [(-0.359375, 1.51875), (0.3375, 1.53125), (0.359375, -1.53125), (-0.359375, -1.509375),
                             (-0.359375, -1.33125), (0.171875, -1.33125), (0.18125, 1.31875), (-0.359375, 1.31875)]),
    ("board8.png", 48, 196, [(0.3375, 1.509375), (-0.359375, 1.51875), (-0.359375, -1.51875), (0.359375, -1.53125),
                             (0.325, -1.31875), (-0.19375, -1.296875), (-0.18125, 1.31875), (0.346875, 1.31875)]),
]


def _effects():
    return [Asset("stars.png", 64, 64, effects.sparkle_star),
            Asset("leaf.png", 64, 64, effects.falling_leaf),
            Asset("splurt.png", 64, 64, effects.juice_drop),
            Asset("streak1.png", 128, 32, effects.streak),
            Asset("help1.png", 64, 80, effects.pointer_hand),
            Asset("help2.png", 240, 32, effects.cut_path),
            Asset("help3.png", 220, 32, effects.drag_path)] + \
        _both("help4.png", 300, 200, lambda c, lang: effects.tilt_picture(c, lang, text("help4", lang)))


def _backgrounds():
    out = [Asset("background0.png", 640, scenery.TALL, scenery.back_wall, ss=1),
           Asset("backgroundOut.png", 640, scenery.TALL, scenery.outer_frame, ss=1)]
    for i, (name, base, hole) in enumerate(LEVEL_BACKGROUNDS):
        out.append(Asset(name, 640, scenery.TALL, lambda c, b=base, h=hole, s=i: scenery.level_wall(c, b, h, 100 + s),
                         ss=2))
    out += [Asset("background_menu.png", 640, scenery.TALL, scenery.menu_background, ss=2),
            Asset("background_level.png", 640, scenery.TALL, scenery.shed_background, ss=2),
            Asset("background_game.png", 640, scenery.TALL, scenery.about_background, ss=2),
            Asset("background_pass.png", 640, scenery.TALL, scenery.pass_background, ss=2)]
    return out


def _round(name, colour, dark, icon, w=84):
    stem = name[:-4]
    return [Asset(name, w, w, lambda c: ui.round_button(c, colour, dark, icon)),
            Asset(stem + "_focus.png", w, w, lambda c: ui.round_button(c, colour, dark, icon, True))]


def _buttons():
    out = []
    for key, (colour, dark) in (("play", ((110, 200, 70), (46, 120, 34))), ("shop", ORANGE_BTN),
                                ("share", (BLUE, BLUE_DARK)), ("moregames", (PURPLE, PURPLE_DARK))):
        out += _both(key + ".png", 300, 88, _sign(key, colour, dark))
        out += _both(key + "_focus.png", 300, 88, _sign(key, colour, dark, "pressed"))
    for key, w, colours in (("next", 220, ((110, 200, 70), (46, 120, 34))), ("replay", 220, ORANGE_BTN),
                            ("selectlevel", 260, (BLUE, BLUE_DARK))):
        out += _both(key + ".png", w, 88, _sign(key, *colours))
        out += _both(key + "_focus.png", w, 88, _sign(key, *colours, "pressed"))
    out += _both("skiplevel.png", 260, 80, _sign("skiplevel", PURPLE, PURPLE_DARK))
    out += _both("choose.png", 220, 80, _sign("choose", *ORANGE_BTN))
    out += _both("choose_focus.png", 220, 80, _sign("choose", *ORANGE_BTN, "pressed"))
    out += _both("choose_disabled.png", 220, 80, _sign("choose", *ORANGE_BTN, "disabled"))
    out += _round("reset.png", *ORANGE_BTN, ui.icon_reset)
    out += _round("home.png", BLUE, BLUE_DARK, ui.icon_home)
    out += _round("hint.png", (250, 200, 40), (190, 120, 10), ui.icon_hint)
    out += _round("back.png", *WOOD_BTN, ui.icon_back)
    out += _round("prevbtn.png", *ORANGE_BTN, ui.icon_prev, 80)
    out += _round("nextbtn.png", *ORANGE_BTN, ui.icon_next, 80)
    for name, icon in (("musicOn", ui.icon_music_on), ("musicOff", ui.icon_music_off)):
        out += [Asset(name + "Normal.png", 80, 80, lambda c, i=icon: ui.round_button(c, GREEN, GREEN_DARK, i)),
                Asset(name + "Selected.png", 80, 80, lambda c, i=icon: ui.round_button(c, GREEN, GREEN_DARK, i, True))]
    for name, colours, icon in (("facebook", ((70, 110, 200), (30, 56, 130)), ui.icon_f),
                                ("twitter", ((90, 180, 240), (30, 110, 180)), ui.icon_bird)):
        out += [Asset(name + "Normal.png", 72, 72, lambda c, k=colours, i=icon: ui.round_button(c, *k, i)),
                Asset(name + "Selected.png", 72, 72, lambda c, k=colours, i=icon: ui.round_button(c, *k, i, True))]
    out += [Asset("aboutus.png", 72, 72, lambda c: ui.round_button(c, *WOOD_BTN, ui.icon_info)),
            Asset("exit_yes.png", 120, 88, lambda c: ui.pill_button(c, GREEN, GREEN_DARK, ui.icon_check)),
            Asset("exit_no.png", 120, 88, lambda c: ui.pill_button(c, RED, RED_DARK, ui.icon_cross)),
            Asset("board1.png", 300, 84, ui.plain_board)]
    for key in ("about_share", "about_more", "about_menu"):
        out.append(Asset(key + ".png", 300, 84, lambda c, k=key: pictures.about_board(c, CN_ONLY[k])))
    return out


def _screens():
    out = [Asset("big_dot.png", 36, 36, lambda c: ui.dot(c, (250, 236, 210), (170, 130, 90), True)),
           Asset("small_dot.png", 24, 24, lambda c: ui.dot(c, (250, 150, 30), (190, 80, 10), False)),
           Asset("levelbuttonnormal.png", 96, 104, ui.level_tile),
           Asset("lock.png", 80, 96, ui.padlock),
           Asset("yellowstar.png", 22, 22, lambda c: objects.star(c, (255, 210, 40), (206, 120, 10), sparkle=False)),
           Asset("greystar.png", 22, 22, lambda c: objects.star(c, GREY, GREY_DARK, sparkle=False)),
           Asset("yellowstarbig.png", 104, 104, lambda c: objects.star(c, (255, 210, 40), (206, 120, 10))),
           Asset("greystarbig.png", 104, 104, lambda c: objects.star(c, GREY, GREY_DARK, sparkle=False)),
           Asset("reward.png", 64, 64, lambda c: objects.star(c, (255, 210, 40), (206, 120, 10))),
           Asset("chapter_board1.png", 420, 560, ui.chapter_board),
           Asset("chapter_num-cn.png", 220, 60, pictures.chapter_cn),
           Asset("game_status-cn.png", 400, 44, pictures.status_cn),
           Asset("video.png", 44, 32, ui.video_badge),
           Asset("active.png", 48, 48, ui.check_badge),
           Asset("userrule.png", 170, 44, lambda c: pictures.link_text(c, CN_ONLY["userrule"], "cn")),
           Asset("privacy.png", 170, 44, lambda c: pictures.link_text(c, CN_ONLY["privacy"], "cn")),
           Asset("privacypolicy.png", 220, 44, lambda c: pictures.link_text(c, "Privacy Policy", "en")),
           Asset("logo.png", 280, 160, pictures.logo),
           Asset("icon.png", 120, 120, pictures.app_icon),
           Asset("icons/Icon-60@3x.png", 180, 180, pictures.app_icon),
           Asset("Default.png", 600, 640, pictures.splash),
           Asset("game_notice.png", 560, 200, pictures.game_notice),
           Asset("agenotice.png", 96, 120, pictures.age_notice)]
    out += _both("best_score.png", 180, 44, lambda c, lang: pictures.score_caption(c, "best_score", lang))
    out += _both("cur_score.png", 180, 44, lambda c, lang: pictures.score_caption(c, "cur_score", lang))
    out += _both("congratulations.png", 520, 120, lambda c, lang: pictures.congratulations(c, "congratulations", lang))
    out += _both("goodjob.png", 520, 140, lambda c, lang: pictures.congratulations(c, "goodjob", lang))
    out += _both("swingberry2_title.png", 560, 280, pictures.title)
    out += _both("exitnotice.png", 440, 300, lambda c, lang: pictures.framed_notice(c, "exitnotice", lang))
    out += _both("ropenotice.png", 520, 56, lambda c, lang: pictures.notice_text(c, "ropenotice", lang))
    out += _both("hintnotice.png", 520, 56, lambda c, lang: pictures.notice_text(c, "hintnotice", lang))
    out += _both("adtime.png", 440, 120, lambda c, lang: pictures.ad_notice(c, "adtime", lang))
    return out


def images():
    """Every image asset, in the order of the review sheet."""
    return _level_objects() + _effects() + _backgrounds() + _buttons() + _screens()
