"""A small SVG writer, limited to what the game's rasteriser draws."""

import math
import random
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "pictures"


def text(value):
    return f"{round(value, 2):g}" if isinstance(value, (int, float)) else value


def coordinates(points):
    return " ".join(f"{x:.0f},{y:.0f}" for x, y in points)


class Picture:
    """Lengths are centimetres and y points down. Used in a `with` block, at whose end it is written."""

    def __init__(self, name, left, top, width, height, pixels_per_cm=1):
        self.name, self.left, self.top, self.width, self.height = name, left, top, width, height
        self.pixels_per_cm = pixels_per_cm
        self.random = random.Random(name)
        self.lines = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width * self.pixels_per_cm:.0f}" '
                f'height="{self.height * self.pixels_per_cm:.0f}" '
                f'viewBox="{self.left} {self.top} {self.width} {self.height}">')
        (FOLDER / f"{self.name}.svg").write_text("\n  ".join([head, *self.lines]) + "\n</svg>\n")

    def add(self, tag, **attributes):
        pairs = " ".join(f'{key.replace("_", "-")}="{text(value)}"' for key, value in attributes.items())
        self.lines.append(f"<{tag} {pairs}/>")

    def rect(self, x, y, width, height, fill, **style):
        self.add("rect", x=x, y=y, width=width, height=height, fill=fill, **style)

    def background(self, fill, top=None):
        """Reaches past the edges, so that they come out fully covered."""
        top = self.top - 8 if top is None else top
        self.rect(self.left - 8, top, self.width + 16, self.top + self.height + 8 - top, fill)

    def circle(self, x, y, radius, fill, **style):
        self.add("circle", cx=x, cy=y, r=radius, fill=fill, **style)

    def ellipse(self, x, y, across, up, fill, **style):
        self.add("ellipse", cx=x, cy=y, rx=across, ry=up, fill=fill, **style)

    def polygon(self, points, fill, **style):
        self.add("polygon", points=coordinates(points), fill=fill, **style)

    def path(self, data, fill, **style):
        self.add("path", d=data, fill=fill, **style)

    def line(self, points, colour, width, **style):
        self.add("polyline", points=coordinates(points), fill="none", stroke=colour, stroke_width=width, **style)

    def gradient(self, top, bottom, *stops):
        """A fill that runs through (offset, colour, opacity) stops between two heights."""
        name = f"g{len(self.lines)}"
        body = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops)
        self.lines.append(f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{text(top)}" '
                          f'x2="0" y2="{text(bottom)}">{body}</linearGradient>')
        return f"url(#{name})"

    def across(self, x, reach):
        """Every x at which to draw something for the picture to tile sideways."""
        return repeats(x, reach, self.left, self.width)

    def around(self, x, y, reach):
        """Every place at which to draw something for the picture to tile both ways."""
        return [(a, b) for a in self.across(x, reach) for b in repeats(y, reach, self.top, self.height)]

    def scatter(self, columns, rows=1, jitter=0.8):
        """One point somewhere in each cell of a grid."""
        def within(cell):
            return cell + 0.5 + jitter * self.random.uniform(-0.5, 0.5)

        return [(self.left + self.width * within(column + 0.5 * (row % 2)) / columns, self.top + self.height * within(row) / rows)
                for row in range(rows) for column in range(columns)]

    def wave(self, base, *swells):
        """A height for every x: a sum of (repeats, amplitude) sines that tiles sideways."""
        phases = [self.random.uniform(0, math.tau) for _ in swells]
        return lambda x: base + sum(size * math.sin(math.tau * count * x / self.width + phase)
                                    for (count, size), phase in zip(swells, phases))

    def trace(self, height, steps=128):
        return [(x, height(x)) for x in (self.left + self.width * i / steps for i in range(-1, steps + 2))]

    def between(self, upper, lower, fill, steps=128, **style):
        """Fills from one height function down to another, or to the bottom."""
        bottom = self.trace(lower, steps) if lower else self.trace(lambda _: self.top + self.height + 8, 1)
        outline = " ".join(f"{x:.1f},{y:.1f}" for x, y in self.trace(upper, steps) + bottom[::-1])
        self.add("polygon", points=outline, fill=fill, **style)


def repeats(at, reach, start, period):
    return [at + shift for shift in (-period, 0, period) if start - reach < at + shift < start + period + reach]
