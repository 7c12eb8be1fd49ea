"""Brings a sound to its level, encodes it, and checks what a player will decode."""

from array import array
from dataclasses import dataclass
from math import sqrt
from operator import mul

import audio
from audio import SoundError


@dataclass(frozen=True)
class Format:
    channels: int
    loudness: float  # dB below full scale
    window: float  # the loudest stretch of this many seconds is what is levelled
    ceiling: float


# Three effects and the music, all at their ceilings in the same instant, stay under full scale.
EFFECT = Format(channels=1, loudness=-20, window=0.2, ceiling=0.265)
MUSIC = Format(channels=2, loudness=-28, window=3.0, ceiling=0.2)

MOST_LIMITING = audio.gain(6)  # more would flatten a knock; such a sound stays a little quieter
ENCODER_ROOM = 0.9  # Vorbis overshoots peaks
BLOCK = 64


def loudness(samples, form):
    """The RMS of the loudest stretch."""
    size = audio.count(0.02) * form.channels
    blocks = (samples[start:start + size] for start in range(0, len(samples), size))
    energies = [sum(map(mul, block, block)) for block in blocks]
    span = round(form.window / 0.02)
    most = max(sum(energies[start:start + span]) for start in range(len(energies)))
    return sqrt(most / (span * size))


def limited(samples, ceiling):
    """Ducks smoothly round each peak above the ceiling. The ends meet, so loops stay whole."""
    starts = range(0, len(samples), BLOCK)
    gains = [ceiling / max(ceiling, audio.peak(samples[at:at + BLOCK])) for at in starts]
    edges = [min(gains[index - 1], gains[index]) for index in range(len(gains))]
    for index in [*range(len(edges))] * 2:
        edges[index] = min(edges[index], edges[index - 1] + 0.02)
    for index in [*reversed(range(len(edges)))] * 2:
        edges[index - 1] = min(edges[index - 1], edges[index] + 0.15)
    result = samples[:]
    for at, first, last in zip(starts, edges, edges[1:] + edges[:1]):
        if first < 1 or last < 1:
            block = samples[at:at + BLOCK]
            slope = (last - first) / len(block)
            result[at:at + BLOCK] = array("f", [s * (first + slope * i) for i, s in enumerate(block)])
    return result


def check_seam(samples, channels):
    """The step from a loop's last sample to its first must be like the steps around it."""
    for channel in range(channels):
        line = samples[channel::channels]
        around = max(abs(b - a) for end in (line[-200:], line[:200]) for a, b in zip(end, end[1:]))
        step = abs(line[0] - line[-1])
        if step > 2 * around + 0.004:
            raise SoundError(f"clicks where it loops (a step of {step:.3f})")


def master(samples, form, path, loops, trim=0):
    samples = audio.normalised(samples, 1)
    ceiling = form.ceiling * ENCODER_ROOM
    factor = min(audio.gain(form.loudness) / loudness(samples, form), ceiling * MOST_LIMITING)
    samples = audio.scaled(samples, factor * audio.gain(trim))
    if audio.peak(samples) > ceiling * MOST_LIMITING * 1.001:
        raise SoundError("clips: lower its trim")
    samples = limited(samples, ceiling)
    while True:
        audio.sox(audio.raw(form.channels), ["-C", 5, path], samples=samples)
        decoded = audio.sox([path], audio.raw(form.channels))
        top = audio.peak(decoded)
        if top <= form.ceiling:
            break
        samples = audio.scaled(samples, 0.97 * form.ceiling / top)
    if top < audio.gain(-45):
        raise SoundError("is silent")
    if loops:
        check_seam(decoded, form.channels)
