"""The stereo loops that a map can play."""

import numpy as np

from synthesis import (clock, cycles, decay, drift, mix_in, noise, pan, pulses, resonate, reverberate,
                       stereo, tone, unit)

SECONDS = 16


def breeze(random, t, low, high):
    gusts = 0.35 + 0.65 * drift(random, t, 0.3)
    return gusts * stereo(lambda: noise(random, t, low, high))


def birds(random, t, songs, low, high):
    """Phrases of gliding chirps between two frequencies, spread over the loop."""
    track = np.zeros((2, len(t)))
    for song in range(songs):
        start = (song + 0.7 * random.random()) * SECONDS / songs
        base, glide = random.uniform(low, high), random.uniform(-0.3, 0.3)
        length, side, loudness = random.uniform(0.05, 0.16), random.uniform(-0.9, 0.9), random.uniform(0.3, 1)
        progress = clock(length) / length
        for index in range(random.integers(2, 7)):
            frequency = base * random.normal(1, 0.04) * (1 + glide * progress + 0.08 * np.sin(np.pi * progress))
            chirp = tone(cycles(frequency), 1, 0.05) * np.sin(np.pi * progress) ** 2
            mix_in(track, pan(loudness * chirp, side), start + index * length * 1.5)
    return track


def field(random):
    t = clock(SECONDS)
    crickets = tone(4400 * t, 1) * pulses(28 * t, 2) * pulses(2.5 * t, 3) * drift(random, t, 0.2) ** 2
    song = reverberate(random, birds(random, t, 7, 2800, 4200), 0.8, 0.25)
    return 0.5 * breeze(random, t, 90, 600) + 0.06 * breeze(random, t, 1500, 5000) + song + pan(0.25 * crickets, -0.5)


def forest(random):
    t = clock(SECONDS)
    song = birds(random, t, 9, 1800, 3400) + 0.6 * birds(random, t, 3, 600, 900)
    tap = clock(0.04)
    for index in range(12):
        mix_in(song, pan(0.5 * tone(820 * tap, 1, 0.4) * decay(tap, 0.005), 0.6), 9 + index * 0.055)
    leaves = 0.3 * breeze(random, t, 70, 350) + 0.14 * breeze(random, t, 900, 3800)
    return leaves + reverberate(random, song, 1.8, 0.7)


def wind(random):
    t = clock(SECONDS)
    track = breeze(random, t, 60, 480)
    for frequency, side in ((330, -0.6), (470, 0.5), (640, -0.1), (860, 0.7)):
        howl = unit(resonate(random.standard_normal(len(t)), (frequency, 22, 1)))
        track += pan(0.7 * howl * drift(random, t, 0.35) ** 3, side)
    return track


def sea(random):
    t = clock(SECONDS)
    track = 0.25 * stereo(lambda: noise(random, t, 50, 300))
    for start, size, side in ((0, 1, -0.3), (5.6, 0.75, 0.4), (10.4, 0.9, 0)):
        age = (t - start) % SECONDS
        swell = (age / 2) ** 3 * np.exp(3 - 1.5 * age)
        foam = (age / 3.2) ** 4 * np.exp(4 - 1.25 * age)
        wave = swell * stereo(lambda: noise(random, t, 90, 900)) + 0.3 * foam * stereo(lambda: noise(random, t, 1000, 4500))
        track += size * wave * pan(np.ones(1), side)
    return track
