"""The hero's face sheet ("orangeanim.plist" + "orangeanim.png") and the particle file "splurt.plist".

Both are Apple XML property lists. The sheet lists, under "frames", each frame name with its
"frame" rectangle "{{x,y},{w,h}}" in texture pixels (plus "offset", "rotated", "sourceColorRect",
"sourceSize"), and under "metadata" the "textureFileName" and the texture "size". The particle file
uses the usual emitter keys (maxParticles, duration, emitterType 0 = gravity, angle, speed, ...,
start/finish colours, blendFuncSource/Destination as GL enums, textureFileName)."""
from xml.sax.saxutils import escape

from PIL import Image

from .canvas import Canvas
from .hero import FACE_FRAMES, orange_frame

FRAME = 64  # design units per face frame
CELL = 68  # frame plus a 2-unit transparent border, so linear filtering never bleeds between frames
COLUMNS = 8


def _value(v, indent):
    pad = "\t" * indent
    if isinstance(v, bool):
        return pad + ("<true/>" if v else "<false/>")
    if isinstance(v, int):
        return pad + "<integer>%d</integer>" % v
    if isinstance(v, float):
        return pad + "<real>%s</real>" % repr(v)
    if isinstance(v, str):
        return pad + "<string>%s</string>" % escape(v)
    lines = [pad + "<dict>"]
    for key, item in v:
        lines.append(pad + "\t<key>%s</key>" % escape(key))
        lines.append(_value(item, indent + 1))
    lines.append(pad + "</dict>")
    return "\n".join(lines)


def plist(root):
    """XML text of a property list whose dictionaries are lists of (key, value) pairs (order kept)."""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n' + _value(root, 0) + "\n</plist>\n")


def face_masters():
    """The 22 face frames as supersampled canvases, in sheet order."""
    out = []
    for name, blink, fear in FACE_FRAMES:
        c = Canvas(FRAME, FRAME, 4)
        orange_frame(c, blink, fear)
        out.append((name, c))
    return out


def face_sheet(masters, scale):
    """(texture, plist text) of the face sheet at `scale` pixels per design unit."""
    rows = (len(masters) + COLUMNS - 1) // COLUMNS
    cell, frame = int(CELL * scale), int(FRAME * scale)
    border = (cell - frame) // 2
    texture = Image.new("RGBA", (COLUMNS * cell, rows * cell), (0, 0, 0, 0))
    frames = []
    for i, (name, canvas) in enumerate(masters):
        x = (i % COLUMNS) * cell + border
        y = (i // COLUMNS) * cell + border
        texture.paste(canvas.render(frame, frame), (x, y))
        frames.append((name, [("frame", "{{%d,%d},{%d,%d}}" % (x, y, frame, frame)), ("offset", "{0,0}"),
                              ("rotated", False), ("sourceColorRect", "{{0,0},{%d,%d}}" % (frame, frame)),
                              ("sourceSize", "{%d,%d}" % (frame, frame))]))
    meta = [("format", 2), ("realTextureFileName", "orangeanim.png"),
            ("size", "{%d,%d}" % texture.size), ("textureFileName", "orangeanim.png")]
    return texture, plist([("frames", frames), ("metadata", meta)])


def splurt():
    """A short burst of juice drops flying out and falling: the orange torn by a spike."""
    settings = [
        ("configName", "splurt"), ("maxParticles", 60), ("duration", 0.25), ("emissionRate", 240.0),
        ("emitterType", 0),
        ("angle", 90.0), ("angleVariance", 180.0), ("speed", 260.0), ("speedVariance", 90.0),
        ("gravityx", 0.0), ("gravityy", -700.0), ("radialAcceleration", 0.0), ("radialAccelVariance", 0.0),
        ("tangentialAcceleration", 0.0), ("tangentialAccelVariance", 0.0),
        ("sourcePositionx", 0.0), ("sourcePositiony", 0.0),
        ("sourcePositionVariancex", 10.0), ("sourcePositionVariancey", 10.0),
        ("particleLifespan", 0.8), ("particleLifespanVariance", 0.3),
        ("startParticleSize", 30.0), ("startParticleSizeVariance", 14.0),
        ("finishParticleSize", 12.0), ("finishParticleSizeVariance", 6.0),
        ("rotationStart", 0.0), ("rotationStartVariance", 180.0), ("rotationEnd", 0.0), ("rotationEndVariance", 180.0),
        ("startColorRed", 1.0), ("startColorGreen", 0.62), ("startColorBlue", 0.1), ("startColorAlpha", 1.0),
        ("startColorVarianceRed", 0.0), ("startColorVarianceGreen", 0.15), ("startColorVarianceBlue", 0.1),
        ("startColorVarianceAlpha", 0.0),
        ("finishColorRed", 1.0), ("finishColorGreen", 0.45), ("finishColorBlue", 0.0), ("finishColorAlpha", 0.0),
        ("finishColorVarianceRed", 0.0), ("finishColorVarianceGreen", 0.1), ("finishColorVarianceBlue", 0.0),
        ("finishColorVarianceAlpha", 0.0),
        ("maxRadius", 0.0), ("maxRadiusVariance", 0.0), ("minRadius", 0.0), ("minRadiusVariance", 0.0),
        ("rotatePerSecond", 0.0), ("rotatePerSecondVariance", 0.0),
        ("blendFuncSource", 770), ("blendFuncDestination", 771),
        ("textureFileName", "splurt.png"),
    ]
    return plist(settings)
