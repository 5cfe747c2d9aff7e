"""Engines, rotors and the other parts that make a noise.

A start ends at the speed and loudness of its loop, which the game plays straight after it. A loop's
frequencies complete whole cycles within its length.
"""

from dataclasses import dataclass

import numpy as np

from synthesis import (RATE, band, clock, cycles, decay, drift, envelope, fade, mix_in, noise,
                       pulses, resonate, tone, unit)

LOOP_SECONDS = 3
HANDOVER_SECONDS = 0.012


@dataclass(frozen=True)
class Piston:
    firings: float  # a second, while running
    cylinders: tuple  # the strength of each one's firing
    exhaust: tuple  # resonances
    rasp: float


AERO = Piston(56, (1, 0.8, 0.93, 0.72), ((105, 2, 0.8), (230, 3, 0.9), (520, 3, 0.7)), 0.3)
CAR = Piston(48, (1, 0.55, 0.9, 0.85, 0.5, 1, 0.62, 0.8),
             ((85, 2, 0.7), (190, 4, 0.9), (410, 4, 0.8), (900, 3, 0.4)), 0.22)
GENERATOR = Piston(30, (1, 0.85), ((150, 2, 0.8), (340, 4, 0.8), (760, 4, 0.3)), 0.3)


def combustion(random, t, engine, firings, strength=1.0):
    """Puffs through an exhaust, at `firings` a second."""
    turns = cycles(firings * np.ones_like(t))
    starts = np.flatnonzero(np.diff(np.floor(turns + 0.5), prepend=0))
    kicks = np.zeros_like(t)
    kicks[starts] = np.resize(engine.cylinders, len(starts)) * random.normal(1, 0.07, len(starts))
    puffs = np.fft.irfft(np.fft.rfft(kicks * strength) * np.fft.rfft(decay(t, 0.002, 0.0004)), len(t))
    body = unit(resonate(puffs, *engine.exhaust))
    return np.tanh(0.45 * (body + engine.rasp * unit(puffs * noise(random, t, 500, 2600))))


def cranking(random, t):
    """Cylinders being turned over without firing."""
    strokes = pulses(cycles(envelope(t, (0, 5), (0.5, 9))), 3)
    return strokes * (0.22 * noise(random, t, 70, 380) + 0.04 * noise(random, t, 900, 2400))


def piston_loop(random, engine):
    return combustion(random, clock(LOOP_SECONDS), engine, engine.firings)


def piston_start(random, engine):
    t = clock(2)
    speed = envelope(t, (0, 0.15), (0.6, 0.2), (0.9, 0.5), (1.25, 1.25), (1.75, 1), (2, 1))
    strength = envelope(t, (0.35, 0), (0.5, 0.9), (1.2, 1.15), (1.7, 1))
    running = combustion(random, t, engine, engine.firings * speed, strength)
    return fade(running + cranking(random, t) * envelope(t, (0.6, 1), (1, 0)), 0.03, HANDOVER_SECONDS)


def piston_fail(random, engine):
    t = clock(1.8)
    speed = envelope(t, (0, 0.15), (0.7, 0.36), (1.1, 0.2), (1.8, 0.07))
    misfires = (drift(random, t, 7) > 0.4) * envelope(t, (0.3, 0), (0.45, 1), (1.5, 0.4))
    coughs = combustion(random, t, engine, engine.firings * speed, misfires)
    return fade(0.7 * coughs + cranking(random, t), 0.03, 0.6)


def car_blip(random, seconds, peak):
    t = clock(seconds)
    speed = envelope(t, (0, 1), (seconds * 0.35, peak), (seconds * 0.5, peak * 0.95), (seconds, 1.15))
    return fade(combustion(random, t, CAR, CAR.firings * speed), 0.12, seconds * 0.5)


@dataclass(frozen=True)
class Turbine:
    whine: float  # hertz, while running
    roar: float


JET = Turbine(1900, 1)
TURBOSHAFT = Turbine(1300, 0.5)


def turbine(random, t, engine, speed=1.0, flame=1.0):
    turns = cycles(engine.whine * speed * np.ones_like(t)) + 1.5 * drift(random, t, 3)
    shaft = cycles(engine.whine / 10 * speed * np.ones_like(t))
    whine = tone(turns, 0.09, 0.02) + tone(shaft, 0.1, 0.07, 0.05, 0.02)
    air = 0.16 * noise(random, t, 900, 3200)
    roar = noise(random, t, 45, 260) * (0.7 + 0.3 * drift(random, t, 14)) + 0.5 * noise(random, t, 200, 900)
    return np.sqrt(speed) * whine + speed * air + 0.6 * engine.roar * flame * roar


def igniters(random, t):
    return 0.2 * pulses(4 * t + 0.5, 900) * noise(random, t, 1200, 5000)


def turbine_loop(random, engine):
    return turbine(random, clock(LOOP_SECONDS), engine)


def turbine_start(random, engine):
    t = clock(3)
    speed = 0.06 + 0.94 * np.sin(t / 3 * np.pi / 2) ** 1.5
    flame = envelope(t, (0.9, 0), (1.05, 0.9), (1.5, 0.55), (2.8, 1))
    return fade(turbine(random, t, engine, speed, flame) + igniters(random, t) * (t < 1), 0.2, HANDOVER_SECONDS)


def turbine_fail(random, engine):
    t = clock(2)
    speed = 0.05 + 0.4 * np.sin(np.pi * (t / 2) ** 0.8) ** 2
    flame = envelope(t, (0.7, 0), (0.76, 1), (0.95, 0.1), (1.05, 0.6), (1.3, 0))
    return fade(turbine(random, t, engine, speed, flame) + igniters(random, t), 0.15, 0.6)


def starter_loop(random):
    t = clock(2)
    load = pulses(9 * t, 1.5)
    motor = tone(310 * t + 0.7 * tone(9 * t, 1), 0.6, 0.45, 0.2, 0.14, 0.06)
    return motor * (1 - 0.45 * load) + 0.2 * noise(random, t, 500, 2500) + 0.4 * load * noise(random, t, 60, 250)


def fan(random, t, speed):
    blades = tone(cycles(170 * speed * np.ones_like(t)), 0.5, 0.25, 0.08)
    return speed * (blades + 0.6 * noise(random, t, 250, 1400))


def fan_loop(random):
    return fan(random, clock(2), 1)


def fan_start(random):
    t = clock(1)
    return fade(fan(random, t, np.sin(t * np.pi / 2)), 0.02, HANDOVER_SECONDS)


def propeller_loop(random):
    t = clock(LOOP_SECONDS)
    turns = 84 * t + 0.25 * drift(random, t, 2)
    drone = tone(turns, 1, 0.7, 0.45, 0.3, 0.18, 0.1, 0.06) * (1 + 0.12 * tone(28 * t, 1))
    return drone + (0.15 + 0.55 * pulses(turns, 2)) * noise(random, t, 250, 1800)


def rotor_loop(random):
    t = clock(LOOP_SECONDS)
    turns = 12 * t + 0.5
    thud = unit(resonate(pulses(turns, 60), (70, 1.5, 1), (150, 2, 1.5)))
    slap = unit(pulses(turns, 14) * noise(random, t, 140, 900))
    wash = (0.4 + pulses(turns - 0.2, 1.5)) * noise(random, t, 200, 1500)
    return np.tanh(0.3 * (0.8 * thud + 0.7 * slap + 0.3 * wash))


def fire_loop(random):
    t = clock(5)
    track = noise(random, t, 50, 330) * (0.4 + 0.6 * drift(random, t, 5)) + 0.08 * noise(random, t, 1200, 5000)
    burst = clock(0.04)
    for _ in range(130):
        crackle = band(random.standard_normal(len(burst)), 700, random.uniform(2000, 7000))
        loudness = 0.6 + 5 * random.random() ** 4
        mix_in(track, loudness * crackle * decay(burst, random.uniform(0.001, 0.005), 1e-4),
               random.uniform(0, len(t) / RATE))
    return track
