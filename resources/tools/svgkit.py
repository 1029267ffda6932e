"""Small drawing kit for the hand-made SVG pictures of Zarvane.

Every helper returns one SVG element as a string. Coordinates are in the
picture's own pixels: 1px strokes sit on .5 positions and 2px strokes on
whole positions so that they stay sharp at 24 and 48 pixels. Only SVG Tiny
features that QtSvg draws are used (shapes, paths, plain text).
"""

import math

INK = "#2b2b2b"
WHITE = "#ffffff"
PAPER = "#fdfdf6"
RED = "#d63a3a"
GREEN = "#3a9a3a"
BLUE = "#2f6fd0"
SKY = "#8ec5f2"
YELLOW = "#f4c430"
ORANGE = "#e8842c"
PURPLE = "#7a4fb0"
GREY = "#8a8a8a"
# QtSvg takes font-family as one family name (it does not split a list), so
# each is a single name; fontconfig maps the Liberation fonts to their
# metric twins where they are missing.
SANS = "Liberation Sans"
SERIF = "Liberation Serif"
MONO = "Liberation Mono"

# Tile colours (fill, outline) of each palette page, so that a page's icons
# read as one family while the pages stay apart.
PAGE_TILES = {
    "move": ("#d5e5f7", "#4a78a8"),
    "main1": ("#d9efd2", "#4f8a44"),
    "main2": ("#fbeccb", "#a8802e"),
    "control": ("#e7dcf5", "#7a5aa6"),
    "draw": ("#d2eeeb", "#3d8c86"),
    "score": ("#f7d9d9", "#a85050"),
    "code": ("#e6e6e6", "#6c6c6c"),
}


def fmt(v):
    """Numbers without needless decimals."""
    if isinstance(v, float):
        v = round(v, 2)
        if v == int(v):
            return str(int(v))
    return str(v)


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        parts.append('%s="%s"' % (key.rstrip("_").replace("_", "-"), fmt(value)))
    return " ".join(parts)


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (width, height, width, height, "\n".join(body)))


def line(x1, y1, x2, y2, color=INK, w=2, cap="round"):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=color,
                                stroke_width=w, stroke_linecap=cap)


def rect(x, y, w, h, fill="none", stroke=INK, sw=1, rx=None):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill,
                                stroke=stroke if sw else None, stroke_width=sw or None)


def circle(cx, cy, r, fill="none", stroke=INK, sw=1):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill,
                                  stroke=stroke if sw else None, stroke_width=sw or None)


def ellipse(cx, cy, rx, ry, fill="none", stroke=INK, sw=1):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill,
                                   stroke=stroke if sw else None, stroke_width=sw or None)


def path(d, fill="none", stroke=INK, sw=2, join="round", cap="round", dash=None):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke if sw else None,
                                stroke_width=sw or None, stroke_linejoin=join if sw else None,
                                stroke_linecap=cap if sw else None, stroke_dasharray=dash)


def poly(points, fill=INK, stroke=None, sw=1):
    pts = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return "<polygon %s/>" % attrs(points=pts, fill=fill, stroke=stroke,
                                   stroke_width=sw if stroke else None,
                                   stroke_linejoin="round" if stroke else None)


def text(x, y, s, size, fill=INK, weight="bold", family=SANS, anchor="middle", style=None):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return "<text %s>%s</text>" % (attrs(x=x, y=y, font_family=family, font_size=size,
                                         font_weight=weight, font_style=style, fill=fill,
                                         text_anchor=anchor), s)


def head(x1, y1, x2, y2, color=INK, length=5, width=6):
    """A filled arrow head with its tip at (x2, y2), pointing away from (x1, y1)."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    bx, by = x2 - ux * length, y2 - uy * length
    px, py = -uy * width / 2, ux * width / 2
    return poly([(x2, y2), (bx + px, by + py), (bx - px, by - py)], fill=color)


def arrow(x1, y1, x2, y2, color=INK, w=2, length=5, width=6):
    """A straight arrow; the shaft stops inside the head so its end never shows."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy)
    sx, sy = x2 - dx / n * (length - 1), y2 - dy / n * (length - 1)
    return line(x1, y1, sx, sy, color, w, cap="butt") + head(x1, y1, x2, y2, color, length, width)


def tile(page):
    fill, edge = PAGE_TILES[page]
    return rect(0.5, 0.5, 23, 23, fill=fill, stroke=edge, sw=1, rx=3)


def ball(cx, cy, r, fill=BLUE):
    """A shiny ball: the usual stand-in for an instance."""
    return (circle(cx, cy, r, fill=fill, stroke=INK, sw=1)
            + circle(cx - r * 0.35, cy - r * 0.35, max(r * 0.3, 1), fill=WHITE, sw=0))


def block(x, y, w, h, fill="#b07a3c"):
    """A solid wall block with a bevel line."""
    return (rect(x + 0.5, y + 0.5, w - 1, h - 1, fill=fill, stroke=INK)
            + line(x + 1.5, y + 1.5, x + w - 1.5, y + 1.5, "#d9a96a", 1, cap="butt"))


def ground(y, x1=2, x2=22):
    """A floor line with hatching under it."""
    out = [line(x1, y + 0.5, x2, y + 0.5, INK, 1, cap="butt")]
    for x in range(x1 + 1, x2, 3):
        out.append(line(x + 0.5, y + 1.5, x - 1.5, y + 3.5, INK, 1, cap="butt"))
    return "".join(out)


def crosshair(cx, cy, r=4.5, color=RED):
    return (circle(cx, cy, r, stroke=color, sw=1)
            + line(cx, cy - r - 2, cx, cy + r + 2, color, 1, cap="butt")
            + line(cx - r - 2, cy, cx + r + 2, cy, color, 1, cap="butt"))


def badge(cx=18, cy=18, r=5.5, fill=PURPLE):
    return circle(cx, cy, r, fill=fill, stroke=WHITE, sw=1)


def badge_question(cx=18, cy=18):
    return badge(cx, cy) + text(cx, cy + 3.5, "?", 10, fill=WHITE)


def badge_plus(cx=18, cy=18):
    return (badge(cx, cy, fill=GREEN) + line(cx - 3, cy, cx + 3, cy, WHITE, 2, "butt")
            + line(cx, cy - 3, cx, cy + 3, WHITE, 2, "butt"))


def badge_cross(cx=18, cy=18):
    return (badge(cx, cy, fill=RED) + line(cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5, WHITE, 2)
            + line(cx + 2.5, cy - 2.5, cx - 2.5, cy + 2.5, WHITE, 2))


def badge_check(cx=18, cy=18):
    return badge(cx, cy, fill=GREEN) + path(
        "M%s,%s l2,2.5 l4,-5" % (fmt(cx - 3.5), fmt(cy + 0.5)), stroke=WHITE, sw=2)


def pencil(x=21, y=11):
    """A pencil lying from the upper right (x, y) down to its tip 9px lower left."""
    tip_x, tip_y = x - 9, y + 9
    return (path("M%s,%s l2,2 l-7,7 l-3,1 l1,-3 z" % (fmt(x - 1), fmt(y - 1)),
                 fill=ORANGE, stroke=INK, sw=1)
            + poly([(tip_x - 0.5, tip_y + 0.5), (tip_x + 0.5, tip_y - 1.5), (tip_x + 1.5, tip_y - 0.5)],
                   fill=INK))


def heart(cx, cy, s=1.0, fill=RED):
    """A heart centred on (cx, cy); s=1 is about 12px wide."""
    d = ("M{0},{1} C{2},{3} {4},{5} {6},{7} C{8},{9} {0},{10} {0},{11} "
         "C{0},{10} {12},{9} {13},{7} C{14},{5} {15},{3} {0},{1} Z").format(
        *[fmt(float(v)) for v in (
            cx, cy - 3 * s, cx - 2 * s, cy - 6.5 * s, cx - 6 * s, cy - 5 * s, cx - 6 * s, cy - 1.5 * s,
            cx - 6 * s, cy + 2 * s, cy + 3 * s, cy + 6 * s,
            cx + 6 * s, cx + 6 * s, cx + 6 * s, cx + 2 * s)])
    return path(d, fill=fill, stroke=INK, sw=1)


def star(cx, cy, r, fill=YELLOW):
    pts = []
    for i in range(10):
        rad = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return poly(pts, fill=fill, stroke=INK, sw=1)


def speaker(x=3, cy=12, color=INK):
    """A loudspeaker whose box starts at x."""
    return poly([(x + 0.5, cy - 3.5), (x + 4.5, cy - 3.5), (x + 9.5, cy - 8), (x + 9.5, cy + 8),
                 (x + 4.5, cy + 3.5), (x + 0.5, cy + 3.5)], fill="#5b5b5b", stroke=color, sw=1)


def room(x=3, y=5, w=18, h=14, fill=PAPER):
    """A room: a framed area with a coloured title strip."""
    return (rect(x + 0.5, y + 0.5, w - 1, h - 1, fill=fill, stroke=INK)
            + rect(x + 1, y + 1, w - 2, 2, fill="#4f8a44", sw=0))


def canvas(x=3, y=4, w=18, h=16):
    """The white surface that drawing actions paint on."""
    return rect(x + 0.5, y + 0.5, w - 1, h - 1, fill=WHITE, stroke=INK)


def page(x=5, y=3, w=14, h=18, fold=4, fill=WHITE):
    """A sheet of paper with a folded corner."""
    r, b = x + w - 0.5, y + h - 0.5
    l, t = x + 0.5, y + 0.5
    return (path("M%s,%s H%s L%s,%s V%s H%s Z" % (fmt(l), fmt(t), fmt(r - fold), fmt(r), fmt(t + fold),
                                                  fmt(b), fmt(l)), fill=fill, stroke=INK, sw=1)
            + path("M%s,%s V%s H%s" % (fmt(r - fold), fmt(t), fmt(t + fold), fmt(r)),
                   fill="#dcdcdc", stroke=INK, sw=1))


def circular_arrow(cx, cy, r, color=INK, w=2, start=-60, sweep=290):
    """An open circle ending in an arrow head (clockwise)."""
    a0 = math.radians(start)
    a1 = math.radians(start + sweep)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if sweep > 180 else 0
    d = "M%s,%s A%s,%s 0 %d 1 %s,%s" % (fmt(x0), fmt(y0), fmt(r), fmt(r), large, fmt(x1), fmt(y1))
    tx, ty = -math.sin(a1), math.cos(a1)
    tip = (x1 + tx * 3, y1 + ty * 3)
    return path(d, stroke=color, sw=w, cap="butt") + head(x1 - tx, y1 - ty, tip[0], tip[1], color, 5, 7)
