"""The tiling paint textures: a metre square and nearly white, so that a layer's colour tints them."""

import math

from drawing import Picture

SIDE = 100
WHITE = "#fff"


def tile(name, background=None):
    picture = Picture(f"textures/{name}", 0, 0, SIDE, SIDE, 2.56)
    if background:
        picture.background(background)
    return picture


def steps(count, offset=0.0):
    """Evenly spaced positions, with one more beyond each edge."""
    return [SIDE * (i + offset) / count for i in range(-1, count + 1)]


def squares(p, fill):
    for row, y in enumerate(steps(4)):
        for x in steps(2, row % 2 / 2):
            p.rect(x, y, 25, 25, fill)


def blotches(p, fill, count):
    for x, y in p.scatter(count, count):
        lobes = [(p.random.uniform(-12, 12), p.random.uniform(-7, 7), p.random.uniform(7, 12)) for _ in range(4)]
        for a, b in p.around(x, y, 26):
            for dx, dy, size in lobes:
                p.ellipse(a + dx, b + dy, size, size * 0.65, fill)


def rivet(p, x, y):
    p.circle(x + 0.3, y + 0.4, 1.2, "#b4b4b4")
    p.circle(x, y, 0.9, WHITE)


def solid_textures():
    with tile("plain", WHITE):
        pass
    with tile("checks", WHITE) as p:
        squares(p, "#9a9a9a")
    with tile("grid", WHITE) as p:
        for count, width, shade in ((10, 0.6, "#ccc"), (2, 1.4, "#888")):
            for at in steps(count):
                p.line([(at, -1), (at, 101)], shade, width)
                p.line([(-1, at), (101, at)], shade, width)
    with tile("panels", WHITE) as p:
        for x, y, shade in ((0, 0, "#fafafa"), (-50, 50, WHITE), (50, 50, WHITE)):
            p.rect(x, y, 100, 50, shade, stroke="#c8c8c8", stroke_width=1)
    with tile("rivets", "#fafafa") as p:
        for edge in steps(1):
            p.line([(edge, -1), (edge, 101)], "#c8c8c8", 1)
            p.line([(-1, edge), (101, edge)], "#c8c8c8", 1)
        for at in steps(10, 0.5):
            rivet(p, 5, at)
            rivet(p, at, 5)
    with tile("corrugated", "#f0f0f0") as p:
        for y in steps(10):
            p.rect(-1, y, 102, 3, WHITE)
            p.rect(-1, y + 6, 102, 3, "#cdcdcd")
    with tile("tread_plate", "#e2e2e2") as p:
        for row, y in enumerate(steps(8)):
            for column, x in enumerate(steps(8)):
                lean = 3 if (row + column) % 2 else -3
                for drop, shade in ((1, "#aaa"), (0, WHITE)):
                    p.path(f"M{x - 3} {y - lean + drop}l6 {2 * lean}", "none", stroke=shade, stroke_width=2.2, stroke_linecap="round")
    with tile("carbon", "#b8b8b8") as p:
        for row, y in enumerate(steps(16)):
            for x in steps(4, row % 4 / 4):
                p.rect(x, y + 0.4, 12.5, 5.45, "#f4f4f4", rx=2)
    with tile("planks") as p:
        for row, shade in enumerate(("#fff", "#ededed", "#f8f8f8", "#e6e6e6", "#f3f3f3")):
            p.rect(-1, row * 20 - 1, 102, 22, shade)
            for grain in (6, 13):
                p.line(p.trace(lambda _: row * 20 + grain, 1), "#dcdcdc", 0.5)
            p.rect((row * 40 + 10) % 100, row * 20, 1, 20, "#a8a8a8")
        for y in steps(5):
            p.rect(-1, y - 1, 102, 1.6, "#a8a8a8")
    with tile("camouflage", WHITE) as p:
        blotches(p, "#c2c2c2", 3)
        blotches(p, "#858585", 2)
    with tile("honeycomb", WHITE) as p:
        for row, y in enumerate(steps(6)):
            for x in steps(5, row % 2 / 2):
                p.path(f"M{x} {y:.2f}v11.11l10 5.56l10 -5.56", "none", stroke="#b0b0b0", stroke_width=1.2)


def overlay_textures():
    with tile("clear"):
        pass
    with tile("stripe") as p:
        p.rect(-1, 40, 102, 20, WHITE)
    with tile("stripes") as p:
        for y in steps(4, 0.25):
            p.rect(-1, y, 102, 12.5, WHITE)
    with tile("hazard") as p:
        for x in range(-100, 150, 50):
            p.polygon([(x - 1, 101), (x + 24, 101), (x + 126, -1), (x + 101, -1)], WHITE)
    with tile("chequers") as p:
        squares(p, WHITE)
    with tile("spots") as p:
        blotches(p, WHITE, 2)
    with tile("stars") as p:
        for x, y in ((25, 25), (75, 75)):
            corners = [(math.pi * i / 5, 7 if i % 2 else 17) for i in range(10)]
            p.polygon([(x + reach * math.sin(angle), y - reach * math.cos(angle)) for angle, reach in corners], WHITE)


def draw():
    solid_textures()
    overlay_textures()
