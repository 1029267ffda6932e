"""The 24x24 pictures of the 83 palette icons, keyed by icon name.

Each entry is the list of elements drawn on the icon's tile; the tile colour
comes from the icon's palette page (see make_art.py).
Conventions shared by the pictures: a blue ball is an instance, a brown
block is a solid object, a purple "?" badge marks a question action, a
pencil marks a "draw the value" action.
"""

import math

from svgkit import *  # noqa: F401,F403  (the kit is a drawing vocabulary)


def grid(positions, start, end):
    """Grey 1px grid lines at the given positions, both ways."""
    return ([line(p + 0.5, start, p + 0.5, end, GREY, 1, "butt") for p in positions]
            + [line(start, p + 0.5, end, p + 0.5, GREY, 1, "butt") for p in positions])


def skip_mark(tip, cy, step, half):
    """Two triangles in a row, like a previous/next button; a negative step points right."""
    return "".join(poly([(x, cy), (x + step, cy - half), (x + step, cy + half)], fill=INK)
                   for x in (tip, tip + step))


def motion_icons():
    burst = [circle(12, 12, 2.5, fill=BLUE, stroke=INK)]
    for dx, dy in ((0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1)):
        k = 0.7071 if dx and dy else 1.0
        burst.append(arrow(12 + dx * 4 * k, 12 + dy * 4 * k, 12 + dx * 9.5 * k, 12 + dy * 9.5 * k,
                           w=1.5, length=3.5, width=4.5))
    return {
        "Image6": (burst),
        "Image7": ([
            line(3, 19.5, 21, 19.5, INK, 1, "butt"),
            path("M11,19.5 A7,7 0 0 0 8.7,14.3", stroke=RED, sw=1.5, cap="butt"),
            arrow(4, 19, 19, 5, BLUE, 2, 6, 7),
            ball(4.5, 18.5, 2.5)]),
        "Image9": ([
            arrow(12, 12, 22, 12, INK, 2), arrow(12, 12, 2, 12, INK, 2),
            ball(12, 12, 4)]),
        "Image10": ([
            arrow(12, 12, 12, 22, INK, 2), arrow(12, 12, 12, 2, INK, 2),
            ball(12, 12, 4)]),
        "Image11": ([
            crosshair(16.5, 7.5, 3.5), ball(5, 19, 3),
            arrow(7.5, 16.5, 14, 10, INK, 2, 5, 6)]),
        "Image21": ([
            path("M4,19 C4,10 12,18 12,11 C12,4 18,5 20,6", stroke=BLUE, sw=2, dash="3,2",
                 cap="butt"),
            head(17, 4.5, 21, 6.5, BLUE, 5, 6), ball(4, 19, 2.5, fill=ORANGE)]),
        "Image12": ([
            ball(12, 5.5, 3.5), arrow(12, 10, 12, 18, RED, 3, 5, 8), ground(19)]),
        "Image13": ([
            block(8, 10, 11, 8), ground(18),
            arrow(22, 8, 12, 8, RED, 1.5, 4, 5),
            line(4, 12.5, 7, 12.5, GREY, 1, "butt"), line(3, 15.5, 7, 15.5, GREY, 1, "butt")]),
    }


def jump_react_icons():
    return {
        "Image14": ([
            crosshair(17.5, 16.5, 3.5), ball(4.5, 17.5, 2.5),
            path("M5,14 C6,3 15,3 17,11", stroke=INK, sw=1.5, dash="2,1.5", cap="butt"),
            head(16.2, 8, 17.2, 12.5, INK, 4, 5)]),
        "Image15": ([
            line(5, 6, 5, 20, INK, 1.5, "butt"), poly([(5.5, 6), (12, 8.5), (5.5, 11)], fill=GREEN),
            ground(20, 2, 22), ball(19, 16.5, 2.5),
            path("M17.5,13.5 C16,5 11,6 8,12", stroke=INK, sw=1.5, dash="2,1.5", cap="butt"),
            head(9.2, 9.5, 7.5, 14, INK, 4, 5)]),
        "Image16": ([
            ball(4.5, 18.5, 2.5),
            path("M5,15 C6,4 13,3 15,9", stroke=INK, sw=1.5, dash="2,1.5", cap="butt"),
            head(14.2, 6.5, 15.4, 11, INK, 4, 5),
            text(18, 21, "?", 11, fill=RED), circle(20, 5, 1.5, fill=GREY, sw=0),
            circle(9, 20, 1.5, fill=GREY, sw=0)]),
        "Image20": ([
            *grid((4, 11, 18), 3, 21),
            rect(8, 8, 7, 7, fill=BLUE, stroke=INK, sw=1),
            path("M19,22 C20,18 17,14 15,14", stroke=RED, sw=1.5, cap="butt"),
            head(18, 15, 14.5, 14.3, RED, 3.5, 4.5)]),
        "Image17": ([
            block(18, 3, 4, 18),
            arrow(3, 8, 16, 8, INK, 2), arrow(16, 16, 3, 16, RED, 2)]),
        "Image18": ([
            block(3, 2, 18, 4),
            arrow(8, 21, 8, 8, INK, 2), arrow(16, 8, 16, 21, RED, 2)]),
        "Image83": ([
            block(16, 3, 6, 18), ball(11.5, 12, 4.5),
            line(2, 9.5, 6, 9.5, GREY, 1, "butt"), line(1, 12.5, 6, 12.5, GREY, 1, "butt"),
            line(2, 15.5, 6, 15.5, GREY, 1, "butt"),
            line(16, 8, 16, 16, RED, 2, "butt")]),
        "Image19": ([
            block(2, 18, 20, 4),
            path("M3,4 L11,16 L18,7", stroke=INK, sw=1.5, dash="2,1.5", cap="butt"),
            head(16, 10, 20, 4.5, INK, 4.5, 5), ball(11, 14.5, 3)]),
    }


def object_sound_room_icons():
    return {
        "Image8": ([ball(10, 10, 7), badge_plus()]),
        "Image24": ([
            ball(6, 7, 4), rect(13.5, 13.5, 8, 8, fill=ORANGE, stroke=INK),
            path("M10.5,5.5 C16,5 18,8 17.5,12", stroke=INK, sw=1.5, cap="butt"),
            head(17.6, 8, 17.5, 13.5, INK, 4, 5),
            path("M4,12 C4,17 7,18 11,18", stroke=GREY, sw=1.5, dash="2,1.5", cap="butt")]),
        "Image25": ([ball(10, 10, 7), badge_cross()]),
        "Image26": ([
            ball(7, 7, 3.5), ball(16, 8, 3.5), ball(9, 17, 3.5),
            crosshair(13.5, 13.5, 5.5, RED),
            line(11, 11, 16, 16, RED, 2), line(16, 11, 11, 16, RED, 2)]),
        "Image27": ([
            rect(2.5, 2.5, 11, 11, fill=WHITE, stroke=INK),
            path("M11,8 A3.5,3.5 0 1 1 11,7.9 Z", fill=YELLOW, stroke=INK, sw=1),
            poly([(8, 8), (12, 5.5), (12, 10.5)], fill=WHITE),
            rect(10.5, 10.5, 11, 11, fill=WHITE, stroke=INK),
            path("M13,20 V15 A3,3 0 0 1 19,15 V20 L17.5,18.8 L16,20 L14.5,18.8 Z",
                 fill=RED, stroke=INK, sw=1),
            circle(15, 15.5, 0.9, fill=WHITE, sw=0), circle(17.2, 15.5, 0.9, fill=WHITE, sw=0)]),
        "Image22": ([
            speaker(2),
            path("M15,8.5 A4.5,4.5 0 0 1 15,15.5", stroke=INK, sw=1.5, cap="butt"),
            path("M17.5,5.5 A8,8 0 0 1 17.5,18.5", stroke=INK, sw=1.5, cap="butt")]),
        "Image28": ([speaker(2), rect(14, 8, 8, 8, fill=RED, stroke=INK, sw=1)]),
        "Image49": ([
            speaker(1, 10),
            path("M13.5,6.5 A4.5,4.5 0 0 1 13.5,13.5", stroke=INK, sw=1.5, cap="butt"),
            badge_question()]),
        "Image35": ([
            room(),
            skip_mark(6, 12, 5, 4)]),
        "Image36": ([
            room(),
            skip_mark(18, 12, -5, 4)]),
        "Image37": ([room(), circular_arrow(12, 12.5, 3.5, GREEN, 2)]),
        "Image38": ([
            room(1, 3, 10, 8), room(13, 13, 10, 8),
            path("M6,12 C6,17 8,17 11,17", stroke=RED, sw=2, cap="butt"),
            head(8, 17, 13, 17, RED, 4, 6)]),
        "Image81": ([
            room(2, 3, 16, 13),
            skip_mark(5, 10, 5, 3),
            badge_question()]),
        "Image82": ([
            room(2, 3, 16, 13),
            skip_mark(15, 10, -5, 3),
            badge_question()]),
    }


def clock(cx, cy, r, face=WHITE):
    return (circle(cx, cy, r, fill=face, stroke=INK, sw=1.5)
            + line(cx, cy, cx, cy - r + 2.5, INK, 1.5) + line(cx, cy, cx + r - 3, cy, INK, 1.5))


def timeline(y=14):
    out = [rect(2.5, y - 3.5, 19, 7, fill=WHITE, stroke=INK)]
    for x in range(5, 21, 3):
        out.append(line(x + 0.5, y + 1, x + 0.5, y + 3, GREY, 1, "butt"))
    return out


def timing_info_game_icons():
    return {
        "Image29": ([
            path("M4,7 A4,4 0 0 1 9,3 Z", fill=YELLOW, stroke=INK, sw=1),
            path("M20,7 A4,4 0 0 0 15,3 Z", fill=YELLOW, stroke=INK, sw=1),
            line(7, 19, 5, 22, INK, 1.5), line(17, 19, 19, 22, INK, 1.5),
            clock(12, 13, 7.5)]),
        "Image34": ([
            path("M11,4 A8,8 0 1 0 20,15 A6.5,6.5 0 0 1 11,4 Z", fill=YELLOW, stroke=INK, sw=1),
            text(17, 10, "Z", 8), text(21, 5.5, "z", 6)]),
        "Image68": ([
            *timeline(14), circle(8, 12.5, 1.8, fill=BLUE, sw=0), circle(13, 12.5, 1.8, fill=BLUE, sw=0),
            circle(18, 12.5, 1.8, fill=BLUE, sw=0), poly([(4, 3), (10, 6), (4, 9)], fill=GREEN,
                                                         stroke=INK)]),
        "Image80": ([
            *timeline(14), line(13, 6, 13, 21, RED, 2, "butt"), poly([(9, 3), (17, 3), (13, 7)], fill=RED),
            arrow(9, 5, 3, 5, INK, 1.5, 3.5, 4.5), arrow(17, 5, 23, 5, INK, 1.5, 3.5, 4.5)]),
        "Image30": ([
            path("M3.5,4.5 H20.5 V15.5 H10 L6,19.5 V15.5 H3.5 Z", fill=WHITE, stroke=INK, sw=1),
            line(6, 8, 18, 8, GREY, 1.5, "butt"), line(6, 12, 15, 12, GREY, 1.5, "butt")]),
        "Image43": ([
            circle(12, 12, 9, fill=BLUE, stroke=INK), circle(12, 7.5, 1.6, fill=WHITE, sw=0),
            rect(10.5, 10, 3, 8, fill=WHITE, sw=0)]),
        "Image39": ([
            circular_arrow(12, 12, 7.5, GREEN, 2.5, -60, 300),
            poly([(10, 8.5), (15.5, 12), (10, 15.5)], fill=INK)]),
        "Image40": ([
            path("M8,6 A8,8 0 1 0 16,6", stroke=RED, sw=2.5, cap="round"),
            line(12, 3, 12, 12, RED, 2.5)]),
        "Image41": ([
            path("M3.5,3.5 H17.5 L20.5,6.5 V20.5 H3.5 Z", fill=BLUE, stroke=INK, sw=1),
            rect(7, 4, 9, 6, fill=WHITE, sw=0), rect(13, 5, 2, 4, fill=INK, sw=0),
            rect(6.5, 13.5, 11, 7, fill=WHITE, stroke=INK, sw=1)]),
        "Image42": ([
            path("M2.5,7.5 V19.5 H18.5 V9.5 H10.5 L8.5,7.5 Z", fill=YELLOW, stroke=INK, sw=1),
            path("M2.5,19.5 L6.5,12.5 H22.5 L18.5,19.5 Z", fill="#f8da74", stroke=INK, sw=1),
            arrow(16, 10, 16, 2, GREEN, 2, 4, 6)]),
    }


def burst(cx, cy, r):
    """A spiky flash where two things hit each other."""
    pts = []
    for i in range(16):
        rad = r if i % 2 == 0 else r * 0.5
        a = math.pi * i / 8
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return poly(pts, fill=YELLOW, stroke=RED, sw=1)


def question_icons():
    return {
        "Image23": ([
            rect(3.5, 3.5, 13, 13, fill=WHITE, stroke=INK, sw=1),
            crosshair(10, 10, 3, GREY), badge_check()]),
        "Image45": ([
            block(3, 8, 9, 12), ball(13, 9, 5.5),
            burst(7.5, 7.5, 4.5),
            badge_question()]),
        "Image46": ([ball(10, 10, 6), crosshair(10, 10, 6, RED), badge_question()]),
        "Image47": ([
            ball(5, 6, 3), ball(12, 6, 3), ball(19, 6, 3),
            text(6.5, 20, "=3", 9), badge_question(18, 18)]),
        "Image48": ([
            rect(3.5, 3.5, 17, 17, fill=WHITE, stroke=INK, sw=1, rx=3),
            *[circle(x, y, 1.7, fill=RED, sw=0) for x, y in
              ((8, 8), (16, 8), (12, 12), (8, 16), (16, 16))]]),
        "Image50": ([
            rect(2.5, 3.5, 19, 17, fill=WHITE, stroke=INK, sw=1),
            rect(3, 4, 18, 3, fill=PURPLE, sw=0),
            text(12, 16, "?", 9, fill=BLUE),
            rect(4.5, 16.5, 4, 2, fill=GREEN, sw=0), rect(15.5, 16.5, 4, 2, fill=RED, sw=0)]),
        "Image51": ([
            path("M7,3 C3,7 3,17 7,21", stroke=INK, sw=2),
            path("M17,3 C21,7 21,17 17,21", stroke=INK, sw=2),
            path("M8.5,12 L11,15 L16,8", stroke=GREEN, sw=2.5)]),
        "Image52": ([
            rect(5.5, 3.5, 13, 18, fill=WHITE, stroke=INK, sw=1, rx=6),
            path("M6,10.5 V9.5 A6,6 0 0 1 12,3.8 V10.5 Z", fill=RED, sw=0),
            line(5.5, 10.5, 18.5, 10.5, INK, 1, "butt"), line(12, 4, 12, 10.5, INK, 1, "butt"),
            badge_question(18.5, 18)]),
        "Image53": ([
            *grid((2, 8, 14), 2, 16),
            rect(8.5, 8.5, 6, 6, fill=BLUE, stroke=INK, sw=1), badge_question()]),
    }


def other_control_icons():
    return {
        "Image55": ([
            line(12, 3, 12, 9, INK, 2), path("M12,9 L6,15 V20", stroke=GREY, sw=2),
            path("M12,9 L18,15 V17", stroke=RED, sw=2), head(18, 15, 18, 21.5, RED, 5, 6)]),
        "Image56": ([
            path("M15,3 H13 A2,2 0 0 0 11,5 V10 L8,12 L11,14 V19 A2,2 0 0 0 13,21 H15",
                 stroke=GREEN, sw=2.5, join="round")]),
        "Image58": ([
            path("M9,3 H11 A2,2 0 0 1 13,5 V10 L16,12 L13,14 V19 A2,2 0 0 1 11,21 H9",
                 stroke=RED, sw=2.5, join="round")]),
        "Image57": ([
            circular_arrow(10, 12, 6.5, BLUE, 2, -90, 280), text(18, 21, "n", 9)]),
        "Image59": ([
            rect(3.5, 2.5, 10, 19, fill="#b07a3c", stroke=INK, sw=1),
            path("M7.5,4.5 L11.5,3 V21 L7.5,19.5 Z", fill="#7a5026", stroke=INK, sw=1),
            arrow(12, 12, 22, 12, RED, 2.5, 5, 7)]),
    }
