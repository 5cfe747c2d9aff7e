#!/usr/bin/python3
"""Synthesises every sound of the game into resources/sounds.

Needs the packages python3-numpy and vorbis-tools. The result is the same on every run.
"""

import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import ambience
import interface
import machines
from machines import AERO, CAR, GENERATOR, JET, TURBOSHAFT
from synthesis import RATE, band, rms, samples

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "sounds"
PEAK_LIMIT = 0.85
PCM = ["-Q", "--raw"]

# Name: (loudness in decibels below full scale, recipe).
SOUNDS = {
    "engine/piston_start": (-19, lambda r: machines.piston_start(r, AERO)),
    "engine/piston_loop": (-19, lambda r: machines.piston_loop(r, AERO)),
    "engine/piston_fail": (-23, lambda r: machines.piston_fail(r, AERO)),
    "engine/car_start": (-19, lambda r: machines.piston_start(r, CAR)),
    "engine/car_loop": (-19, lambda r: machines.piston_loop(r, CAR)),
    "engine/car_fail": (-23, lambda r: machines.piston_fail(r, CAR)),
    "engine/car_gas_1": (-19, lambda r: machines.car_blip(r, 0.9, 2.2)),
    "engine/car_gas_2": (-19, lambda r: machines.car_blip(r, 1.2, 2.8)),
    "engine/car_gas_3": (-19, lambda r: machines.car_blip(r, 0.7, 1.9)),
    "engine/jet_start": (-19, lambda r: machines.turbine_start(r, JET)),
    "engine/jet_loop": (-19, lambda r: machines.turbine_loop(r, JET)),
    "engine/jet_fail": (-24, lambda r: machines.turbine_fail(r, JET)),
    "engine/turboshaft_start": (-22, lambda r: machines.turbine_start(r, TURBOSHAFT)),
    "engine/turboshaft_loop": (-22, lambda r: machines.turbine_loop(r, TURBOSHAFT)),
    "engine/turboshaft_fail": (-25, lambda r: machines.turbine_fail(r, TURBOSHAFT)),
    "engine/starter_loop": (-25, machines.starter_loop),
    "power/generator_loop": (-24, lambda r: machines.piston_loop(r, GENERATOR)),
    "power/fan_start": (-32, machines.fan_start),
    "power/fan_loop": (-32, machines.fan_loop),
    "rotor/propeller_loop": (-22, machines.propeller_loop),
    "rotor/rotor_loop": (-19, machines.rotor_loop),
    "effects/fire_loop": (-23, machines.fire_loop),
    "controls/button": (-26, lambda r: interface.click(r, 520, 0.008)),
    "controls/switch": (-25, lambda r: interface.click(r, 900, 0.022)),
    "ui/button": (-26, lambda r: interface.chime(79, ring=0.02)),
    "ui/detail_select_swift": (-26, lambda r: interface.chime(81)),
    "ui/detail_select_long": (-27, lambda r: interface.chime(76, 69)),
    "ui/detail_stop_move": (-24, lambda r: interface.knock(r, 330, 170)),
    "ui/node_select_port": (-27, lambda r: interface.chime(86, ring=0.02)),
    "ui/node_connect": (-24, lambda r: interface.chime(74, 81, 86, ring=0.05)),
    "ui/node_move": (-27, lambda r: interface.knock(r, 300, 480)),
    "ambient/field_loop": (-30, ambience.field),
    "ambient/forest_loop": (-30, ambience.forest),
    "ambient/wind_loop": (-28, ambience.wind),
    "ambient/sea_loop": (-27, ambience.sea),
    "music/menu_loop": (-27, interface.menu_music),
}


def level(name, signal, decibels):
    """A start is levelled by its end, where its loop takes over."""
    measured = signal[..., -samples(0.25):] if name.endswith("_start") else signal
    signal = signal * 10 ** (decibels / 20) / rms(measured)
    return PEAK_LIMIT * np.tanh(signal / PEAK_LIMIT)


def encode(signal, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(signal.T * 32767).astype("<i2").tobytes()
    options = ["-C", str(len(signal)), "-R", str(RATE), "-q", "3", "--serial", "1"]
    subprocess.run(["oggenc", *PCM, *options, "-o", path, "-"], input=pcm, check=True)


def decode(path, channels):
    pcm = subprocess.run(["oggdec", *PCM, "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels).T / 32767


def seam(signal):
    """The kink where the end meets the start, against the sharpest ones close by. Above 1 it clicks."""
    reach = samples(0.02)
    joined = np.concatenate([signal[:, -reach:], signal[:, :reach]], axis=1)
    kinks = np.abs(np.diff(joined, 2)).max(axis=0)
    across = np.s_[reach - 2:reach]
    return kinks[across].max() / np.delete(kinks, across).max()


def encode_loop(signal, path):
    """Encoding disturbs both ends a little, so this tries cuts until the decoded file joins cleanly."""
    for cut in range(0, samples(0.2), 37):
        encode(np.roll(signal, -cut, axis=1), path)
        kink = seam(decode(path, len(signal)))
        if kink < 0.7:
            return kink
    sys.exit(f"{path} clicks at its seam")


def main():
    for name, (decibels, recipe) in SOUNDS.items():
        signal = np.atleast_2d(recipe(np.random.default_rng(zlib.crc32(name.encode()))))
        path = FOLDER / f"{name}.ogg"
        if name.endswith("_loop"):
            note = f"seam {encode_loop(level(name, band(signal, 25, 12000), decibels), path):.2f}"
        else:
            encode(level(name, signal, decibels), path)
            note = ""
        peak = np.abs(decode(path, len(signal))).max()
        print(f"{name:26}{signal.shape[1] / RATE:6.2f} s{path.stat().st_size // 1024:5} KiB  peak {peak:.2f}  {note}")


if __name__ == "__main__":
    main()
