"""Turns an ABC score into one turn of a loop."""

import re
import struct

import audio
import mastering
import sampler
from audio import SoundError

SHORTEST = 20  # seconds


def events(midi):
    """Every (tick, status, data) of a MIDI file; a meta event's status is 0xFF00 plus its type."""
    at = 14

    def number():
        nonlocal at
        value, more = 0, True
        while more:
            value, more = value << 7 | midi[at] & 0x7F, midi[at] & 0x80
            at += 1
        return value

    while at < len(midi):
        end = at + 8 + struct.unpack_from(">I", midi, at + 4)[0]
        at, tick, status = at + 8, 0, 0
        while at < end:
            tick += number()
            if midi[at] & 0x80:
                status, at = midi[at], at + 1
            if status == 0xFF:
                status, at = 0xFF00 | midi[at], at + 1
                size = number()
            else:
                size = 1 if status >> 4 in (0xC, 0xD) else 2
            yield tick, status, midi[at:at + size]
            at += size


def measure(midi):
    """The length in ticks, to the end of the last bar that has a note, and the ticks in a second."""
    all_events = list(events(midi))
    tempos = {data for _, status, data in all_events if status == 0xFF51}
    metres = {data[:2] for _, status, data in all_events if status == 0xFF58}
    if len(tempos) != 1 or len(metres) != 1:
        raise SoundError("needs one tempo and one metre")
    quarter, = struct.unpack(">H", midi[12:14])
    beats, unit = metres.pop()
    bar = quarter * 4 * beats >> unit
    last_note = max((tick for tick, status, _ in all_events if status >> 4 == 9), default=0)
    last_end = max((tick for tick, status, _ in all_events if status >> 4 == 8), default=0)
    bars = max(last_note // bar + 1, round(last_end / bar))
    return bars * bar, quarter * 1e6 / int.from_bytes(tempos.pop(), "big")


def compile_score(score, scratch):
    source, midi = scratch / "score.abc", scratch / "score.mid"
    source.write_text(score, encoding="utf-8")
    report = audio.run(["abc2midi", source, "-o", midi]).stdout.decode(errors="replace")
    complaints = re.findall(r"(?im)^.*(?:warning|error).*$", report)
    if complaints or not midi.exists():
        raise SoundError("; ".join(complaints[:3]) or "holds no tune")
    return midi.read_bytes()


def build(score, scratch, path):
    midi = compile_score(score, scratch)
    ticks, ticks_a_second = measure(midi)
    seconds = ticks / ticks_a_second
    if seconds < SHORTEST:
        raise SoundError(f"lasts {seconds:.1f} s, and music needs {SHORTEST} s or more")
    samples = sampler.play(midi, ticks + round(sampler.TAIL * ticks_a_second), scratch, reverb=True)
    turn = audio.wrapped(samples, 2 * audio.count(seconds))
    mastering.master(turn, mastering.MUSIC, path, loops=True)
