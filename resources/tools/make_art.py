#!/usr/bin/env python3
"""Writes the SVG pictures of Zarvane: one icon for each row of the palette
table (actions/core/palette.cpp) into resources/icons/, its tile coloured by
the row's page, and the dialog glyphs, the New page, the About logo and the
application icon into resources/art/. The committed SVG files are this
script's output; run it
again after changing a picture:  python3 resources/tools/make_art.py
With --out DIR it writes DIR/icons and DIR/art instead (the tests compare
those with the committed files).
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import *  # noqa: E402,F401,F403
import palette_icons as first  # noqa: E402
import palette_icons_more as more  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PALETTE_TABLE = os.path.join(os.path.dirname(ROOT), "actions", "core", "palette.cpp")


def palette_pages():
    """Icon name -> page caption, from the rows of the palette table."""
    with open(PALETTE_TABLE, encoding="utf-8") as table:
        rows = re.findall(r'\{ u"(Image\d+)"_s, u"(\w+)"_s,', table.read())
    if not rows:
        raise SystemExit("no icon rows found in %s" % PALETTE_TABLE)
    return dict(rows)


def all_icons():
    icons = {}
    for table in (first.motion_icons(), first.jump_react_icons(), first.object_sound_room_icons(),
                  first.timing_info_game_icons(), first.question_icons(), first.other_control_icons(),
                  more.draw_icons(), more.score_icons(), more.code_icons()):
        clash = icons.keys() & table.keys()
        if clash:
            raise SystemExit("icon drawn twice: %s" % sorted(clash))
        icons.update(table)
    return icons


# Keypad layout: the direction each toggle of the direction grid points to.
DIRECTIONS = {1: (-1, 1), 2: (0, 1), 3: (1, 1), 4: (-1, 0), 6: (1, 0), 7: (-1, -1), 8: (0, -1), 9: (1, -1)}


def direction_glyph(index):
    if index == 5:
        return [rect(5.5, 5.5, 5, 5, fill=RED, stroke=INK)]
    dx, dy = DIRECTIONS[index]
    k = 5 if dx and dy else 6
    return [arrow(8 - dx * k, 8 - dy * k, 8 + dx * k, 8 + dy * k, BLUE, 2, 6, 8)]


def dialog_glyphs():
    glyphs = {"dir%d" % i: (16, 16, direction_glyph(i)) for i in range(1, 10)}
    glyphs["menubutton"] = (16, 16, [
        rect(1.5, 1.5, 10, 11, fill=WHITE, stroke=INK),
        *[line(3, y + 0.5, 10, y + 0.5, GREY, 1, "butt") for y in (4, 9)],
        rect(2, 6, 9, 2, fill=BLUE, sw=0),
        poly([(8.5, 6.5), (8.5, 15.5), (10.8, 13.3), (12.3, 16), (13.8, 15.2), (12.4, 12.6),
              (15, 12.4)], fill=WHITE, stroke=INK, sw=1)])
    glyphs["colorbutton"] = (16, 16, [
        rect(1.5, 1.5, 6, 6, fill=RED, stroke=INK), rect(8.5, 1.5, 6, 6, fill=GREEN, stroke=INK),
        rect(1.5, 8.5, 6, 6, fill=BLUE, stroke=INK), rect(8.5, 8.5, 6, 6, fill=YELLOW, stroke=INK)])
    glyphs["fontbutton"] = (16, 16, [text(8, 14, "A", 15, family=SERIF)])
    # "Find Action": drawn in black, tinted with the text colour where shown.
    glyphs["search"] = (16, 16, [circle(6, 6, 4, stroke="#000000", sw=2),
                                 line(9.5, 9.5, 14, 14, "#000000", 2.5, "round")])
    glyphs["new"] = (24, 24, [page(4, 2, 16, 20, 5),
                              *[line(7, y + 0.5, 7 + w, y + 0.5, GREY, 1, "butt")
                                for y, w in ((9, 10), (12, 8), (15, 10), (18, 6))]])
    glyphs["aboutlogo"] = (268, 52, about_logo())
    glyphs["zarvane"] = (64, 64, app_icon())
    return glyphs


def about_logo():
    squares = []
    colours = [fill for fill, _ in PAGE_TILES.values()]
    for i, colour in enumerate(colours[:6]):
        x, y = 14 + (i % 2) * 13, 7 + (i // 2) * 13
        squares.append(rect(x + 0.5, y + 0.5, 11, 11, fill=colour, stroke="#0f1620", rx=2))
    return [rect(0, 0, 268, 52, fill="#1d2733", sw=0, rx=6),
            *squares,
            text(54, 37, "Zarvane", 34, fill="#8fd3ff", anchor="start"),
            rect(56, 43, 128, 2, fill="#3f6f96", sw=0),
            text(254, 37, "GML", 12, fill="#5f89ab", anchor="end")]


def app_icon():
    """The application's icon: a page of coloured GML beside a column of
    palette tiles, on the About logo's dark ground. Shapes only, so it looks
    the same wherever it is drawn, at any size."""
    ground = rect(2, 2, 60, 60, fill="#1d2733", sw=0, rx=12)
    sheet = page(8, 9, 34, 46, 9)
    code_lines = [line(x + 0.5, y, x + 0.5 + w, y, colour, 3, "round")
                  for x, y, w, colour in ((13, 18, 9, BLUE), (25, 18, 4, INK), (13, 25, 20, GREEN),
                                          (17, 32, 14, RED), (17, 39, 10, INK), (13, 46, 6, BLUE))]
    colours = [fill for fill, _ in PAGE_TILES.values()]
    tiles = [rect(46.5, 10.5 + i * 11, 10, 9, fill=colour, stroke="#0f1620", rx=2)
             for i, colour in enumerate(colours[:4])]
    return [ground, sheet, *code_lines, *tiles]


def write(path, width, height, body):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(svg(width, height, body))


def main():
    parser = argparse.ArgumentParser(description="Writes Zarvane's SVG pictures.")
    parser.add_argument("--out", default=ROOT, help="folder that receives icons/ and art/")
    out = parser.parse_args().out
    icons = all_icons()
    pages = palette_pages()
    if icons.keys() != pages.keys():
        raise SystemExit("no picture for %s, no palette row for %s" % (
            sorted(pages.keys() - icons.keys()), sorted(icons.keys() - pages.keys())))
    for folder in ("icons", "art"):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    for name, body in icons.items():
        write(os.path.join(out, "icons", name + ".svg"), 24, 24, [tile(pages[name]), *body])
    for name, (width, height, body) in dialog_glyphs().items():
        write(os.path.join(out, "art", name + ".svg"), width, height, body)


if __name__ == "__main__":
    main()
