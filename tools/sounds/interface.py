"""Clicks, interface blips and the menu's music."""

import numpy as np

from synthesis import (clock, cycles, decay, envelope, fade, mix_in, noise, pan, pitch, reverberate,
                       samples, tone)


def click(random, body, gap):
    """A spring snapping over and, `gap` seconds later, the contact landing."""
    t = clock(0.05)
    snap = 0.5 * noise(random, t, 1500, 6000) * decay(t, 0.002, 1e-4) + tone(body * t, 1, 0, 0.3) * decay(t, 0.006, 2e-4)
    track = np.zeros(samples(0.1))
    mix_in(track, 0.5 * snap, 0)
    mix_in(track, snap, gap)
    return fade(track, 0.0005, 0.02)


def chime(*notes, ring=0.035):
    """Soft mallet notes in quick succession."""
    step = 0.065
    t = clock(ring * 7)
    track = np.zeros(len(t) + samples(step * len(notes)))
    for index, note in enumerate(notes):
        turns = pitch(note) * t
        mix_in(track, tone(turns, 1, 0.12) * decay(t, ring) + tone(4 * turns, 0.15) * decay(t, ring / 4), index * step)
    return fade(track, 0.001, 0.03)


def knock(random, start, end):
    """Something small being lifted or set down: a tap that glides between two frequencies."""
    t = clock(0.14)
    glide = tone(cycles(envelope(t, (0, start), (0.05, end))), 1, 0.2) * decay(t, 0.022)
    return fade(glide + 0.15 * noise(random, t, 600, 2500) * decay(t, 0.004), 0.001, 0.03)


BAR_SECONDS = 4
CHORDS = ((50, 57, 61, 66), (47, 54, 62, 66), (43, 55, 59, 66), (45, 57, 59, 64),
          (50, 57, 61, 66), (42, 57, 61, 64), (43, 55, 62, 66), (45, 55, 62, 64))
# One note or rest (0) for each beat.
MELODY = ((78, 0, 76, 73), (74, 0, 0, 71), (74, 78, 81, 0), (76, 0, 0, 0),
          (78, 0, 81, 85), (83, 0, 81, 0), (78, 0, 74, 71), (76, 0, 0, 0))


def menu_music(random):
    track = np.zeros((2, samples(BAR_SECONDS * len(CHORDS))))
    t = clock(BAR_SECONDS * 1.5)
    swell = np.sin(np.pi * t / t[-1]) ** 2

    def key(note):
        turns = pitch(note) * t
        return fade(tone(turns, 1) * decay(t, 0.8, 0.004) + tone(turns, 0, 0.25, 0.08) * decay(t, 0.25, 0.004), 0.001, 1)

    for bar, (chord, phrase) in enumerate(zip(CHORDS, MELODY)):
        start = bar * BAR_SECONDS
        for note in chord:
            for side in (-1, 1):
                pad = tone(pitch(note + 0.04 * side) * t + random.random(), 1, 0.3, 0.1)
                mix_in(track, pan(0.09 * swell * pad, 0.7 * side), start - 1)
        for eighth, voice in enumerate((0, 1, 2, 3, 2, 1, 2, 1)):
            mix_in(track, pan(0.13 * key(chord[voice] + 12), voice / 3 - 0.5), start + eighth * BAR_SECONDS / 8)
        for beat, note in enumerate(phrase):
            if note:
                mix_in(track, pan(0.3 * key(note), 0.1), start + beat * BAR_SECONDS / 4)
    return reverberate(random, track, 3, 0.5)
