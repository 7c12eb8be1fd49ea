"""Renders a recipe: each layer from its source, shaped by sox, placed in time and mixed."""

import random

import audio
import mastering
import sampler
import voices

WORKING_LEVEL = 0.25  # every layer enters its sox effects at this peak, which leaves them room


def source(layer, scratch):
    lift, pace = layer.get("lift", 0), layer.get("pace", 1)
    if "synth" in layer:
        return audio.sox(["-r", audio.RATE, "-n"], audio.raw(), f"synth {layer['synth']} gain -6")
    if "notes" in layer:
        return sampler.phrase(layer["notes"], layer["instrument"], layer.get("step", 0.1), scratch)
    if "say" in layer:
        return voices.say(layer["say"], layer["voice"], lift, pace, scratch)
    if "utter" in layer:
        return voices.utter(layer["utter"], layer["voice"], lift, pace, layer.get("quiver", 0))
    return render(layer["use"], scratch)


def strikes(layer):
    """The (seconds, speed, strength) of each time the layer sounds."""
    chance = random.Random(repr((layer.get("at"), layer.get("scatter"))))
    times = layer.get("at", 0)
    for time in times if isinstance(times, list) else [times]:
        number, spread = layer.get("scatter", (1, 0))
        for index in range(number):
            speed = 2 ** (chance.uniform(-1, 1) * layer.get("vary", 0) / 12)
            strength = chance.uniform(0.35, 1) if spread else 1
            yield time + spread * (index + chance.random()) / number, speed, strength


def render(recipe, scratch):
    mix = audio.silence(0)
    for layer in recipe["layers"]:
        samples = audio.trimmed(audio.normalised(source(layer, scratch), WORKING_LEVEL))
        if "fx" in layer:
            dry = scratch / "dry.f32"  # a file, because a fade-out needs to know the length
            dry.write_bytes(samples.tobytes())
            samples = audio.sox(["-r", audio.RATE, "-c", 1, dry], audio.raw(), layer["fx"])
        samples = audio.faded(audio.normalised(samples, audio.gain(layer.get("gain", 0))))
        for time, speed, strength in strikes(layer):
            strike = samples if speed == 1 else audio.resampled(samples, lambda _: speed)
            audio.mix_into(mix, audio.scaled(strike, strength), audio.count(time))
    if "loop" in recipe:
        return audio.wrapped(mix, audio.count(recipe["loop"]))
    return audio.faded(audio.trimmed(mix))


def build(recipe, scratch, path):
    mastering.master(render(recipe, scratch), mastering.EFFECT, path, "loop" in recipe,
                     recipe.get("trim", 0))
