"""Samples as arrays of floats, and the outside programs that make and shape them."""

import subprocess
from array import array
from operator import add

RATE = 44100


class SoundError(Exception):
    """A fault in a source, worded for its author."""


def run(command, data=b""):
    try:
        done = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed") from None
    if done.returncode:
        said = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise SoundError(f"{command[0]} failed: {said[:400]}")
    return done


def raw(channels=1, rate=RATE):
    """The sox arguments for samples on a pipe."""
    return ["-t", "f32", "-r", rate, "-c", channels, "-"]


def sox(source, target, effects="", samples=None):
    # -R seeds the noise and the Ogg serial number, so that every build gives the same bytes.
    done = run(["sox", "-R", "-D", *source, *target, *effects.split()],
               samples.tobytes() if samples else b"")
    if b"clipped" in done.stderr:
        raise SoundError(f"clips in: {effects or 'sox'}")
    return array("f", done.stdout)


def count(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def silence(length):
    return array("f", bytes(4 * length))


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def normalised(samples, level):
    top = peak(samples)
    if top < 1e-4:
        raise SoundError("is silent")
    return scaled(samples, level / top)


def mix_into(mix, samples, start):
    end = start + len(samples)
    mix.extend(silence(max(0, end - len(mix))))
    mix[start:end] = array("f", map(add, mix[start:end], samples))


def resampled(samples, speed_at):
    """Played at a speed that depends on how far through it is, from 0 to 1."""
    result, at = array("f"), 0
    while (index := int(at)) < len(samples) - 1:
        result.append(samples[index] + (samples[index + 1] - samples[index]) * (at - index))
        at += speed_at(at / len(samples))
    return result


def trimmed(samples, below=-50):
    """Without the silence at either end, so that a sound answers a tap at once."""
    floor = peak(samples) * gain(below)
    first = next((i for i, sample in enumerate(samples) if abs(sample) > floor), 0)
    after = next((i for i, sample in enumerate(reversed(samples)) if abs(sample) > floor), 0)
    return samples[first:len(samples) - after]


def faded(samples):
    """With both ends eased to zero, too briefly to blunt an attack."""
    result = samples[:]
    for side, seconds in ((0, 0.001), (-1, 0.008)):
        length = min(count(seconds), len(result) // 4)
        for index in range(length):
            result[index ^ side] *= index / length
    return result


def wrapped(samples, length):
    """One turn of a loop: what rings on past its end is heard over its start."""
    turn = silence(length)
    for start in range(0, len(samples), length):
        mix_into(turn, samples[start:start + length], 0)
    return turn
