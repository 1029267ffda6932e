"""The 24x24 pictures of the draw, score and code pages' palette icons."""

from svgkit import *  # noqa: F401,F403  (the kit is a drawing vocabulary)


def pacman(cx, cy, r):
    return (path("M%s,%s L%s,%s A%s,%s 0 1 0 %s,%s Z" % (
        fmt(cx), fmt(cy), fmt(cx + r * 0.8), fmt(cy - r * 0.6), fmt(r), fmt(r),
        fmt(cx + r * 0.8), fmt(cy + r * 0.6)), fill=YELLOW, stroke=INK, sw=1)
        + circle(cx - r * 0.1, cy - r * 0.5, 0.9, fill=INK, sw=0))


def draw_icons():
    return {
        "Image60": ([canvas(), pacman(11, 12, 5.5), circle(18, 12, 1, fill=ORANGE, sw=0)]),
        "Image61": ([
            rect(3, 4, 18, 16, fill=SKY, sw=0), circle(16, 8.5, 2.5, fill=YELLOW, sw=0),
            path("M3,16 C7,10 11,11 14,15 C16,13 19,13 21,15 V20 H3 Z", fill=GREEN, sw=0),
            rect(3.5, 4.5, 17, 15, stroke=INK, sw=1)]),
        "Image64": ([canvas(), rect(6.5, 7.5, 11, 9, fill=ORANGE, stroke=INK, sw=1)]),
        "Image65": ([canvas(), ellipse(12, 12, 6.5, 4.5, fill=ORANGE, stroke=INK, sw=1)]),
        "Image66": ([
            canvas(), line(6.5, 16.5, 17.5, 7.5, BLUE, 2),
            circle(6.5, 16.5, 1.5, fill=INK, sw=0), circle(17.5, 7.5, 1.5, fill=INK, sw=0)]),
        "Image62": ([canvas(), text(10, 16.5, "Ab", 11), line(18.5, 7, 18.5, 18, BLUE, 1, "butt")]),
        "Image67": ([
            rect(2.5, 2.5, 11, 11, fill=RED, stroke=INK), rect(6.5, 6.5, 11, 11, fill=GREEN, stroke=INK),
            rect(10.5, 10.5, 11, 11, fill=BLUE, stroke=INK)]),
        "Image63": ([
            text(9, 18, "A", 16, family=SERIF), text(18, 18, "a", 12, family=SERIF, style="italic",
                                                     fill=BLUE)]),
        "Image44": ([
            rect(2.5, 3.5, 19, 14, fill=SKY, stroke=INK), rect(9, 18, 6, 2, fill=INK, sw=0),
            rect(6.5, 20.5, 11, 1, fill=INK, sw=0),
            path("M5,9 V6 H8 M16,6 H19 V9 M19,12 V15 H16 M8,15 H5 V12", stroke=WHITE, sw=1.5,
                 cap="butt", join="miter")]),
    }


def health_cross(corner, length, arm):
    """A green cross in the square at (corner, corner); the last rect hides the
    outlines where the two bars cross."""
    side = corner + (length - arm) / 2
    return (rect(side, corner, arm, length, fill=GREEN, stroke=INK, sw=1)
            + rect(corner, side, length, arm, fill=GREEN, stroke=INK, sw=1)
            + rect(side + 0.5, side, arm - 1, arm, fill=GREEN, sw=0))


def score_icons():
    table_rows = [line(7, y + 0.5, 17, y + 0.5, GREY, 1, "butt") for y in (10, 13, 16)]
    return {
        "Image31": ([star(12, 12.5, 9.5)]),
        "Image70": ([star(10, 10, 8), badge_question()]),
        "Image71": ([canvas(2, 4, 16, 14), star(7, 9, 3), text(9, 16, "99", 7), pencil(22, 13)]),
        "Image32": ([page(4, 2, 16, 20), star(9, 6.5, 2.5), line(12, 6.5, 17, 6.5, INK, 1),
                              *table_rows, line(7, 19.5, 13, 19.5, GREY, 1, "butt")]),
        "Image72": ([page(3, 2, 14, 18), *[line(6, y + 0.5, 14, y + 0.5, GREY, 1, "butt")
                                                    for y in (6, 9, 12)], badge_cross()]),
        "Image33": ([heart(12, 12, 1.4)]),
        "Image73": ([heart(10, 10, 1.15), badge_question()]),
        "Image74": ([canvas(2, 4, 16, 14), heart(7, 10, 0.6), text(8, 16.5, "3", 8), pencil(22, 13)]),
        "Image75": ([canvas(2, 6, 20, 12), heart(6.5, 12, 0.55), heart(12, 12, 0.55),
                              heart(17.5, 12, 0.55)]),
        "Image79": ([
            health_cross(3, 18, 6)]),
        "Image76": ([
            health_cross(2, 15, 5), badge_question()]),
        "Image78": ([
            rect(2.5, 8.5, 19, 7, fill=WHITE, stroke=INK), rect(3, 9, 11, 6, fill=GREEN, sw=0),
            rect(14, 9, 7, 6, fill="#f0b0b0", sw=0), line(14.5, 9, 14.5, 15, INK, 1, "butt")]),
        "Image77": ([
            rect(2.5, 3.5, 19, 17, fill=WHITE, stroke=INK), rect(3, 4, 18, 5, fill=BLUE, sw=0),
            line(5, 6.5, 13, 6.5, WHITE, 1.5, "butt"), rect(17, 5, 3, 3, fill=WHITE, sw=0),
            line(5, 12.5, 18, 12.5, GREY, 1, "butt"), line(5, 15.5, 14, 15.5, GREY, 1, "butt")]),
    }


def code_lines(x=7, ys=(8, 11, 14, 17), widths=(8, 6, 9, 5)):
    colours = (BLUE, GREEN, INK, RED)
    return [line(x, y + 0.5, x + w, y + 0.5, colours[i % 4], 1, "butt")
            for i, (y, w) in enumerate(zip(ys, widths))]


def code_icons():
    return {
        "Image1": ([
            path("M6.5,3.5 H18.5 V18.5 A2,2 0 0 1 16.5,20.5 H4.5 A2,2 0 0 1 6.5,18.5 Z",
                 fill=PAPER, stroke=INK, sw=1),
            rect(5, 2.5, 15, 3, fill="#d8c8a0", stroke=INK, rx=1.5),
            *code_lines(9, (8, 11, 14), (7, 5, 6)),
            poly([(13, 12), (22, 17), (13, 22)], fill=GREEN, stroke=INK)]),
        "Image3": ([page(3, 2, 14, 18), *code_lines(6, (7, 10, 13, 16), (6, 5, 7, 4)),
                            text(17.5, 21.5, "{}", 9, fill=BLUE, family=MONO)]),
        "Image2": ([text(12, 17, "x=", 14, family=MONO)]),
        "Image54": ([text(9, 14, "x=", 12, family=MONO), badge_question()]),
        "Image69": ([canvas(2, 4, 16, 14), text(8.5, 15.5, "x", 10, family=MONO, fill=BLUE),
                             pencil(22, 13)]),
        "Image4": ([
            rect(6.5, 2.5, 11, 6, fill=WHITE, stroke=INK), rect(6.5, 15.5, 11, 6, fill=BLUE, stroke=INK),
            line(12, 15, 12, 12, INK, 1.5, "butt"), poly([(12, 8.5), (15, 12.5), (9, 12.5)], fill=WHITE,
                                                          stroke=INK)]),
        "Image5": ([text(12, 16, "//", 13, fill=GREEN, family=MONO),
                            line(3, 19.5, 21, 19.5, GREY, 1, "butt")]),
    }
