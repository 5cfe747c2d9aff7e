"""Building blocks for the game's sounds.

Filters, echoes and mixing all wrap round the end of their buffer, so whatever is made of them
loops without a seam.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def envelope(t, *points):
    """Straight lines through (time, value) points."""
    times, values = zip(*points)
    return np.interp(t, times, values)


def cycles(frequency):
    """How many cycles a changing frequency has completed at each sample."""
    return np.cumsum(frequency) / RATE


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def unit(signal):
    return signal / rms(signal)


def shape(signal, gain):
    """Weighs the spectrum by gain(frequency)."""
    count = signal.shape[-1]
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-6)
    return np.fft.irfft(np.fft.rfft(signal) * gain(frequencies), count)


def band(signal, low, high):
    return shape(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def resonate(signal, *peaks):
    """Rings like a body with (frequency, sharpness, gain) resonances."""
    return shape(signal, lambda f: sum(g / (1 + 1j * q * (f / p - p / f)) for p, q, g in peaks))


def noise(random, t, low, high):
    return unit(band(random.standard_normal(len(t)), low, high))


def drift(random, t, rate):
    """Wanders between 0 and 1 about `rate` times a second."""
    value = shape(random.standard_normal(len(t)), lambda f: np.exp(-((f / rate) ** 2)))
    return (value - value.min()) / np.ptp(value)


def tone(turns, *harmonics):
    return sum(gain * np.sin(TAU * n * turns) for n, gain in enumerate(harmonics, 1))


def pulses(turns, sharpness):
    """One smooth bump from 0 to 1 in every cycle."""
    return np.exp(sharpness * (np.cos(TAU * turns) - 1))


def decay(t, seconds, attack=0.001):
    return (1 - np.exp(-t / attack)) * np.exp(-t / seconds)


def mix_in(track, sound, seconds):
    where = (samples(seconds) + np.arange(sound.shape[-1])) % track.shape[-1]
    track[..., where] += sound


def pan(signal, position):
    """Stereo, from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.array([signal * np.cos(angle), signal * np.sin(angle)])


def stereo(make):
    """Two independent takes, which sound wide."""
    return np.array([make(), make()])


def reverberate(random, track, seconds, amount):
    t = np.arange(track.shape[-1]) / RATE
    tail = band(random.standard_normal(track.shape), 200, 3500) * decay(t, seconds / 7, 0.02)
    wet = np.fft.irfft(np.fft.rfft(track) * np.fft.rfft(tail), len(t))
    return track + amount * rms(track) * unit(wet)


def fade(signal, attack, release):
    t = np.arange(signal.shape[-1]) / RATE
    return signal * envelope(t, (0, 0), (attack, 1), (t[-1] - release, 1), (t[-1], 0))


def pitch(note):
    """The frequency of a MIDI note."""
    return 440 * 2 ** ((note - 69) / 12)
