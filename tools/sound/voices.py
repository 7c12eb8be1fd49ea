"""Words spoken by flite, and wordless sounds (giggles, sobs, miaows) sung along a pitch contour."""

import random
from array import array
from bisect import bisect_right
from itertools import accumulate
from math import cos, exp, hypot, pi, sin

import audio
from audio import SoundError

RATE = 22050
FRAME = 110  # samples between two updates of pitch and mouth
HIGHEST_HARMONIC = 5000
BANDWIDTHS = (140, 170, 240, 320)
LILT = (0, 0.3, 0.6, 1), (-1, 1.8, 0.8, -2.2)  # semitones along a spoken phrase

# A man's first three formants, then how much voice and how much breath the phone carries.
VOWELS = {
    "a": (760, 1250, 2500, 1, 0.05),
    "e": (560, 1800, 2500, 1, 0.05),
    "i": (320, 2200, 2900, 0.9, 0.04),
    "o": (500, 880, 2450, 1, 0.03),
    "u": (330, 850, 2300, 0.9, 0.02),
    "@": (560, 1350, 2450, 0.9, 0.05),
}
PHONES = VOWELS | {
    "b": (200, 800, 2200, 0.05, 0),
    "d": (220, 1700, 2600, 0.05, 0.04),
    "l": (340, 1150, 2700, 0.55, 0),
    "m": (240, 1000, 2200, 0.5, 0),
    "n": (250, 1500, 2500, 0.5, 0),
    "r": (340, 1100, 1500, 0.6, 0),
    "w": (290, 620, 2200, 0.45, 0),
    "y": (270, 2150, 3000, 0.5, 0),
    "h": (560, 1500, 2500, 0, 0.13),
}


def say(text, voice, lift, pace, scratch):
    """Speaks low and slowly, then plays it faster: that shrinks the throat to the voice's size."""
    if "speaker" not in voice:
        raise SoundError("its voice has no speaker, so it cannot say words")
    size, pitch = voice["size"], voice["pitch"] * 2 ** (lift / 12)
    features = {"int_f0_target_mean": pitch / size, "int_f0_target_stddev": 0.22 * pitch / size,
                "duration_stretch": size / (pace * voice.get("pace", 1))}
    path = scratch / "say.wav"
    audio.run(["flite", "-voice", voice["speaker"], "-t", text, "-o", path,
               *(word for name, value in features.items() for word in ("--setf", f"{name}={value}"))])
    speech = audio.sox(["-v", 0.4, path], audio.raw(), f"highpass 90 speed {size} rate {audio.RATE}")
    # flite opens with a faint hum, and speaks on one note until it is given a lilt.
    return audio.resampled(audio.trimmed(speech, below=-28), lambda share: 2 ** (along(*LILT, share) / 12))


def along(places, values, at):
    """The value at a place on the line through the given points."""
    index = bisect_right(places, at)
    if index in (0, len(places)):
        return values[max(0, index - 1)]
    share = (at - places[index - 1]) / (places[index] - places[index - 1])
    return values[index - 1] + (values[index] - values[index - 1]) * share


def mouth_shapes(phones):
    """Where in a syllable each phone is fully formed, and the five lines of PHONES through them."""
    if not set(phones) <= set(PHONES):
        raise SoundError(f"'{phones}' has a letter that is not among {''.join(PHONES)}")
    shapes = [PHONES[phone] for phone in phones]
    for index, phone in enumerate(phones[:-1]):
        if phone == "h":  # a breath takes the shape of what follows it
            shapes[index] = shapes[index + 1][:3] + shapes[index][3:]
    weights = [2.5 if phone in VOWELS else 1 for phone in phones]
    places = [(end - weight / 2) / sum(weights) for end, weight in zip(accumulate(weights), weights)]
    return places, list(zip(*shapes))


def harmonics(pitch, formants, level):
    """Scaled to one power, or a harmonic that crosses a formant would leap out."""
    strengths = []
    for number in range(1, int(HIGHEST_HARMONIC / pitch) + 1):
        frequency, strength = number * pitch, number ** -1.0
        for formant, width in zip(formants, BANDWIDTHS):
            strength *= formant ** 2 / hypot(formant ** 2 - frequency ** 2, width * frequency)
        strengths.append(strength)
    scale = level / hypot(*strengths)
    return [strength * scale for strength in strengths]


def syllable(phones, seconds, contour, voice, quiver, chance):
    places, lines = mouth_shapes(phones)
    contour_places = [index / max(1, len(contour) - 1) for index in range(len(contour))]
    frames = max(4, round(seconds * RATE / FRAME))
    samples, before = [], []
    phase = drift = hiss = older_hiss = 0
    for frame in range(1, frames + 1):
        share, time = frame / frames, frame * FRAME / RATE
        *formants, voiced, breath = (along(places, line, share) for line in lines)
        formants = [formant * voice["size"] for formant in (*formants, 3500)]
        drift = 0.85 * drift + chance.gauss(0, 0.07)  # no throat holds a pitch exactly
        shake = quiver * sin(2 * pi * 7 * time)
        pitch = voice["pitch"] * 2 ** ((along(contour_places, contour, share) + drift + shake) / 12)
        swell = min(1, time / 0.02) * sin(pi / 2 * min(1, (1 - share) / 0.45)) ** 2 * (1 + 0.2 * shake)
        now = harmonics(pitch, formants, voiced * swell)
        before = (before + [0] * len(now))[:len(now)]
        partials = [(number, old, (new - old) / FRAME)
                    for number, (old, new) in enumerate(zip(before, now), 1) if old + new > 0.002]
        radius = exp(-pi * 700 / RATE)
        ring = 2 * radius * cos(2 * pi * formants[1] / RATE)
        for index in range(FRAME):
            phase += 2 * pi * pitch / RATE
            hiss, older_hiss = (chance.uniform(-0.3, 0.3) * breath * swell + ring * hiss
                                - radius ** 2 * older_hiss), hiss
            samples.append(hiss + sum([(old + slope * index) * sin(number * phase)
                                       for number, old, slope in partials]))
        before = now
    return samples


def utter(text, voice, lift, pace, quiver):
    """Sings syllables such as "hi .1 7 5, - .2": phones, seconds, then semitones above the voice."""
    chance = random.Random(f"{text} {voice['pitch']}")
    samples = array("f")
    for words in text.split(","):
        phones, seconds, *contour = words.split()
        seconds = float(seconds) / (pace * voice.get("pace", 1))
        if phones == "-":
            samples.extend(audio.silence(round(seconds * RATE)))
        else:
            contour = [float(semitones) + lift for semitones in contour or [0]]
            samples.extend(syllable(phones, seconds, contour, voice, quiver, chance))
    return audio.sox(audio.raw(rate=RATE), audio.raw(), samples=audio.normalised(samples, 0.5))
