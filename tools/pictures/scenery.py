"""Map pictures that tile: ground surfaces and fills, skylines, clouds and water.

A surface stands on y = 0 and ends there in the colour of its fill. Distant land is drawn in greys,
which each map tints for its own time of day.
"""

from drawing import Picture

HAZE = "#b4c9e2"
LAND = "#f0f0f0"
WOOD = "#d6d6d6"
SEA = "#989898"
GRASS, GRASS_LIGHT, GRASS_DARK = "#68ad47", "#86c55a", "#4c8f3c"


def surface(name, width, height, pixels_per_cm=1):
    return Picture(f"map/{name}", -width // 2, -height, width, height, pixels_per_cm)


def centred(name, width, height, pixels_per_cm=1):
    return Picture(f"map/{name}", -width // 2, -height // 2, width, height, pixels_per_cm)


def fir(p, x, y, height, fill, shade=None):
    """Three tiers, with the right half in shade."""
    tiers = ((0, 1), (0.13, 0.68), (0.07, 0.68), (0.2, 0.38), (0.12, 0.38), (0.27, 0.08), (0.03, 0.08), (0.03, -0.05))
    for at in p.across(x, height * 0.3):
        right, left = ([(at + side * out * height, y - up * height) for out, up in tiers] for side in (1, -1))
        p.polygon(right + left[::-1], fill)
        if shade:
            p.polygon(right[:6] + [(at, y - 0.08 * height)], shade)


def crown(p, x, y, radius, fill, light=None):
    for at in p.across(x, radius * 1.4):
        for dx, dy, size in ((0, -0.25, 0.8), (-0.62, 0.25, 0.62), (0.62, 0.3, 0.6), (0, 0.4, 0.6)):
            p.circle(at + dx * radius, y + dy * radius, size * radius, fill)
        if light:
            p.circle(at - 0.15 * radius, y - 0.4 * radius, 0.52 * radius, light)
            p.circle(at - 0.68 * radius, y + 0.14 * radius, 0.4 * radius, light)


def leafy_tree(p, x, y, height, fill, light=None, trunk=None):
    for at in p.across(x, height):
        p.rect(at - height * 0.035, y - height * 0.5, height * 0.07, height * 0.55, trunk or fill)
    crown(p, x, y - height * 0.6, height * 0.36, fill, light)


def tuft(p, x, y, height, fill):
    for at in p.across(x, height):
        blades = ((-0.35, 0), (-0.45, 0.65), (-0.15, 0.25), (0, 1), (0.15, 0.25), (0.5, 0.75), (0.35, 0))
        p.polygon([(at + dx * height, y - up * height) for dx, up in blades], fill)


def peak(p, x, height, rock, shade, snow_line):
    """A mountain whose right face is in shade; its foot fades into the haze."""
    def slope(lean, roughness):
        return [(lean * height * (f + p.random.uniform(-roughness, roughness) * (0 < f < 1)), -height * (1 - f))
                for f in (0, 0.16, 0.3, 0.5, 0.7, 1)]

    left, right, ridge = slope(-p.random.uniform(1.25, 1.7), 0.05), slope(p.random.uniform(1.25, 1.7), 0.05), slope(0.3, 0.35)
    lit, dark = (p.gradient(-height, 0, (0.25, colour, 1), (0.92, HAZE, 1)) for colour in (rock, shade))
    for at in p.across(x, height * 1.8):
        def draw(points, fill):
            p.polygon([(at + dx, y) for dx, y in points], fill)

        draw(left[::-1] + right, lit)
        draw(ridge[::-1] + right, dark)
        if height > snow_line:
            for side, snow in ((left, "#f6faff"), (right, "#d3e0f1")):
                (x0, y0), (x1, _) = side[2], ridge[2]
                hem = [(x0 + (x1 - x0) * f, y0 + height * drop) for f, drop in ((0.3, -0.05), (0.5, 0.04), (0.75, -0.05))]
                draw(side[:3] + hem + ridge[2::-1], snow)


def skylines():
    with surface("mountains", 8192, 1024, 0.5) as p:
        for x, _ in p.scatter(7):
            peak(p, x, p.random.uniform(620, 960), "#b3c8e3", "#a3bbda", 700)
        for x, _ in p.scatter(11):
            peak(p, x, p.random.uniform(360, 640), "#a0b8d8", "#8ea8cc", 590)
        p.background(HAZE, -24)
    with surface("hills", 8192, 512, 0.5) as p:
        for base, shade, trees in ((-300, "#fff", "#e6e6e6"), (-170, LAND, "#cfcfcf")):
            top = p.wave(base, (3, 60), (5, 45), (8, 22))
            for x, _ in p.scatter(9):
                for _ in range(p.random.randint(2, 7)):
                    at = x + p.random.uniform(-150, 150)
                    fir(p, at, top(at) + 8, p.random.uniform(40, 80), trees)
            p.between(top, None, shade, 256)
    with centred("hills_fill", 4096, 2048, 0.5) as p:
        p.background(LAND)
        for row in range(6):
            top = p.wave(p.top + 230 + row * 310, (1, 55), (3, 40), (4, 20))
            level = p.top + 230 + row * 310
            for x, _ in p.scatter(4):
                for _ in range(p.random.randint(2, 6)):
                    at = x + p.random.uniform(-160, 160)
                    fir(p, at, top(at) + 6, p.random.uniform(45, 85), "#cfcfcf")
            fade = p.gradient(level - 115, level + 240, (0, "#dedede" if row % 2 else "#fff", 1), (1, LAND, 1))
            p.between(top, lambda _: level + 240, fade)
    with surface("forest", 4096, 384, 0.5) as p:
        for base, shade in ((-120, "#f2f2f2"), (-50, WOOD)):
            top = p.wave(base, (2, 26), (5, 16))
            for x, _ in p.scatter(62, jitter=1.6):
                fir(p, x, top(x) + 12, p.random.uniform(90, 200), shade)
            p.between(top, None, shade)
    with centred("forest_fill", 2048, 1024, 0.5) as p:
        p.background(WOOD)
        for x, y in p.scatter(16, 7, 1.1):
            height, shade = p.random.uniform(110, 180), p.random.choice(("#c6c6c6", "#cdcdcd", "#e0e0e0"))
            for shift in (0, p.height):
                if y + shift - height < p.top + p.height:
                    fir(p, x, y + shift, height, shade)
    with surface("hedgerows", 4096, 256, 0.5) as p:
        top = p.wave(-60, (2, 16), (3, 14))
        for x, _ in p.scatter(7):
            for _ in range(p.random.randint(1, 4)):
                at = x + p.random.uniform(-160, 160)
                leafy_tree(p, at, top(at), p.random.uniform(80, 150), "#bdbdbd", "#cecece")
            for step in range(p.random.randint(3, 7)):
                crown(p, x + step * 45, top(x + step * 45) - 4, p.random.uniform(20, 32), "#c8c8c8")
        p.between(top, None, LAND)
    with centred("fields_fill", 4096, 2048, 0.5) as p:
        p.background(LAND)
        edges = [p.wave(p.top + 170 + row * 285, (1, 36), (2, 30)) for row in range(7)]
        for upper, lower, shade in zip(edges, edges[1:], ("#e0e6dc", "#fff8d6", LAND, "#dae2da", "#fffbe4", "#e6e6e6")):
            p.between(upper, lower, shade)
        for edge in edges:
            for x, _ in p.scatter(3):
                leafy_tree(p, x, edge(x), p.random.uniform(70, 100), "#bdbdbd", "#cecece")
                for step in range(p.random.randint(4, 11)):
                    crown(p, x + step * 42, edge(x + step * 42) - 6, p.random.uniform(17, 27), "#c8c8c8")
    with surface("headlands", 8192, 512, 0.5) as p:
        for base, shade in ((-40, "#8a8a8a"), (70, "#626262")):
            p.between(p.wave(base, (2, 170), (5, 80), (11, 26), (23, 9)), None, shade, 256)
        p.background(SEA, -14)
        p.rect(p.left - 8, -16, p.width + 16, 5, "#c4c4c4")
    with centred("sea_fill", 4096, 2048, 0.5) as p:
        p.background(SEA)
        for x, y in p.scatter(9, 34, 1):
            length, shade = p.random.uniform(30, 110), p.random.choice(("#e0e0e0", "#b8b8b8", "#b8b8b8", "#808080"))
            for a, b in p.around(x, y, length):
                p.ellipse(a, b, length, 4, shade)


def flowers(p, count, low, high):
    for x, _ in p.scatter(count):
        y, colour = p.random.uniform(high, low), p.random.choice(("#fff", "#ffe066", "#f7a8c4"))
        for at in p.across(x, 4):
            p.circle(at, y, 2.6, colour)


def ground():
    with surface("grass", 1024, 64) as p:
        for base, shade in ((-30, GRASS_LIGHT), (-18, GRASS)):
            for x, _ in p.scatter(36, jitter=1.4):
                tuft(p, x, base + 2, p.random.uniform(10, 24), shade)
            p.background(shade, base)
        flowers(p, 12, -14, -34)
        p.background(GRASS_DARK, -6)
    with centred("turf", 1024, 192) as p:
        p.between(lambda _: 20, p.wave(80, (9, 5), (23, 4), (4, 4)), "#000", 256, opacity=0.16)
        p.between(lambda _: 20, p.wave(62, (13, 4), (31, 4), (5, 4)), GRASS_DARK, 256)
        p.between(lambda _: -6, p.wave(42, (11, 3), (27, 3)), GRASS, 256)
        p.between(lambda _: -6, p.wave(8, (17, 2), (7, 2)), GRASS_LIGHT, 256)
        for x, _ in p.scatter(26, jitter=1.4):
            tuft(p, x, -4, p.random.uniform(9, 22), GRASS_LIGHT)
        for x, _ in p.scatter(14):
            tuft(p, x, p.random.uniform(26, 40), 11, GRASS_DARK)
        flowers(p, 9, 34, 12)
    with surface("meadow", 4096, 256, 0.5) as p:
        for x, _ in p.scatter(6):
            for step in range(p.random.randint(1, 3)):
                crown(p, x + step * 70, -72, p.random.uniform(34, 58), "#4f9a52", "#66ad5c")
        p.between(p.wave(-58, (3, 5), (7, 3)), None, "#79b957")
        for rail in (-88, -66):
            p.line(p.trace(lambda _: rail, 1), "#e6ecdf", 5)
        for x, _ in p.scatter(24, jitter=0):
            p.rect(x - 4, -102, 8, 60, "#f4f7ee")
    with surface("woodland", 6144, 640, 2 / 3) as p:
        for count, low, high, needles, shade in ((22, 220, 400, "#4d8a68", "#437c5f"), (11, 340, 600, "#3a7a50", "#2c6444")):
            for x, _ in p.scatter(count, jitter=2.4):
                if p.random.random() < 0.25:
                    leafy_tree(p, x, -20, p.random.uniform(low, high) * 0.85, "#b98a36", "#d6a844", "#5c4330")
                else:
                    fir(p, x, -20, p.random.uniform(low, high), needles, shade)
        for x, _ in p.scatter(20, jitter=2):
            crown(p, x, -30, p.random.uniform(28, 56), GRASS_DARK, "#5da346")
        p.between(p.wave(-32, (9, 5), (17, 3)), None, "#5da346")
    with centred("road", 512, 48) as p:
        p.background("#8b929b")
        p.rect(p.left - 1, p.top - 1, p.width + 2, 19, "#454d58")
        pebbles(p, [(x, 8 + y / 3) for x, y in p.scatter(30)], 2, 4, "#a9afb6")
    for name, base, strata, stone, light in (("soil", "#6e5137", ("#74573b", "#684c33"), "#5e442e", "#8a6d4e"),
                                             ("sand", "#c9b68c", ("#d2c098", "#bfab80"), "#ab9870", "#ddcda8")):
        with centred(name, 3072, 3072, 0.5) as p:
            p.background(base)
            for index, (level, depth) in enumerate(((-1380, 330), (-760, 130), (-380, 560), (480, 170), (950, 380))):
                upper, lower = (p.wave(y, (1, 60), (2, 40), (5, 12)) for y in (level, level + depth))
                p.between(upper, lower, strata[index % 2], 64)
            pebbles(p, p.scatter(3, 4, 1), 36, 70, stone)
            pebbles(p, p.scatter(10, 10, 1), 9, 24, stone)
            pebbles(p, p.scatter(15, 15, 1), 4, 13, light)
    with surface("seabed", 2048, 256, 0.5) as p:
        for x, _ in p.scatter(16, jitter=2):
            height, sway = p.random.uniform(80, 230), p.random.uniform(-40, 40)
            for at in p.across(x, 50):
                p.path(f"M{at - 8:.0f} 0q{sway:.0f} {-height / 2:.0f} 8 {-height:.0f}q{sway + 16:.0f} {height / 2:.0f} 8 {height:.0f}z", "#6fae86")
        for x, _ in p.scatter(5):
            crown(p, x, -24, p.random.uniform(24, 56), "#98937f")
        p.between(p.wave(-22, (3, 8), (7, 5)), None, "#c9b68c")


def pebbles(p, places, smallest, largest, fill):
    for x, y in places:
        size = p.random.uniform(smallest, largest)
        for a, b in p.around(x, y, size):
            p.ellipse(a, b, size, size * 0.65, fill)


def paving():
    """Lengths of runway, whose centre line at y = 0 is where wheels roll, and the quay that carries one."""
    def slab(p):
        p.rect(p.left - 8, 40, p.width + 16, 44, "#9aa1a9")
        p.rect(p.left - 8, 76, p.width + 16, 10, "#6f767f")
        for x, _ in p.scatter(8, jitter=0):
            p.rect(x, 44, 4, 34, "#7d848d")
        p.rect(p.left - 8, -40, p.width + 16, 84, p.gradient(-40, 44, (0, "#5b6470", 1), (1, "#454d58", 1)))
        for y in (-34, 33):
            p.rect(p.left - 8, y, p.width + 16, 4, "#dfe4ea")

    def marking(p, x, y, length, depth):
        p.polygon([(x - y, y), (x - y + length, y), (x - y - depth + length, y + depth), (x - y - depth, y + depth)], "#f4f6f8")

    with Picture("map/runway", -2048, -40, 4096, 128, 0.5) as p:
        slab(p)
        for x, _ in p.scatter(8, jitter=0):
            marking(p, x - 130, -2, 260, 8)
    with Picture("map/runway_end", -2048, -40, 4096, 128, 0.5) as p:
        slab(p)
        for x, rows in ((-1900, (-24, -13, -2, 9, 20)), (-900, (-24, -13, 9, 20)), (100, (-24, 20)), (1100, (-2,))):
            for y in rows:
                marking(p, x, y, 700, 6)
    with centred("runway_lights", 4096, 128, 0.5) as p:
        for x, _ in p.scatter(10, jitter=0):
            for step in range(12):
                p.circle(x, 0, 62 - 4.5 * step, "#fff", opacity=0.015 + 0.007 * step)
            p.circle(x, 0, 8, "#fff")
    with Picture("map/quay", -2048, 0, 4096, 1536, 0.5) as p:
        p.background("#59616d")
        for row in range(12):
            for x, _ in p.scatter(16, jitter=0):
                shade = p.random.choice(("#8b939e", "#818995", "#969da7", "#7a828e"))
                for at in p.across(x + row % 2 * 128, 128):
                    p.rect(at - 124, row * 128 + 4, 248, 120, shade, rx=12)
        p.background(p.gradient(0, 1536, (0, "#16283a", 0), (0.3, "#16283a", 0.3), (1, "#16283a", 0.9)))
        for x, _ in p.scatter(4, jitter=0):
            p.line([(x, 0), (x, 110)], "#c9b68c", 6)
            p.circle(x, 150, 38, "none", stroke="#22303f", stroke_width=26)


def cloud(p, x, y, length):
    """Puffs on a flat base at `y`."""
    puffs = [(along + p.random.uniform(-0.03, 0.03), size * p.random.uniform(0.85, 1.15))
             for along, size in ((-0.38, 0.1), (-0.22, 0.15), (0, 0.21), (0.2, 0.14), (0.37, 0.1))]
    fill = p.gradient(y - length * 0.3, y, (0.35, "#fff", 1), (1, "#dceafa", 1))
    for at in p.across(x, length * 0.6):
        for along, size in puffs:
            p.circle(at + along * length, y - size * length, size * length, fill)
        p.rect(at + puffs[0][0] * length, y - 0.1 * length, (puffs[-1][0] - puffs[0][0]) * length, 0.1 * length, fill)


def sky():
    with centred("cloud", 512, 256) as p:
        cloud(p, 0, 110, 440)
    for name, count in (("clouds", 6), ("clouds_sparse", 3)):
        with centred(name, 8192, 768, 0.375) as p:
            for x, _ in p.scatter(count, jitter=0.6):
                length = p.random.uniform(340, 820)
                cloud(p, x, p.random.uniform(p.top + length * 0.5, -p.top - 10), length)


def water():
    """The waterline lies a twelfth of the way down."""
    with Picture("map/water", -768, -128, 1536, 1536, 2 / 3) as p:
        p.between(p.wave(-12, (3, 8), (7, 4)), p.wave(30, (3, 2)), "#7cc4ea", opacity=0.55)
        top = p.wave(0, (4, 7), (9, 4))
        p.between(top, None, p.gradient(0, 1408, (0, "#3f9fd8", 0.58), (0.25, "#2578b8", 0.62), (0.8, "#174e88", 0.62), (1, "#174e88", 0)))
        p.between(top, lambda x: top(x) + 7, "#e4f5ff", opacity=0.9)
        for x, y in p.scatter(5, 7, 1):
            length = p.random.uniform(30, 90)
            for at in p.across(x, length):
                p.ellipse(at, 40 + (y - p.top) / 4, length, 3, "#bfe6fb", opacity=0.3)


def draw():
    skylines()
    ground()
    paving()
    sky()
    water()
