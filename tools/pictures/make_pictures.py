#!/usr/bin/env python3
"""Draws the pictures that have to tile into resources/pictures. The result is the same on every run.

All other pictures there are written by hand.
"""

import scenery
import textures

if __name__ == "__main__":
    textures.draw()
    scenery.draw()
