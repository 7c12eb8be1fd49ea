"""Plays MIDI on the FluidR3 sound fonts, and writes the short phrases of recipes as MIDI."""

import re
import struct
from array import array
from pathlib import Path

import audio
from audio import SoundError

FONTS = [Path("/usr/share/sounds/sf2") / f"FluidR3_{name}.sf2" for name in ("GM", "GS")]
DRUM_BANK = 128
TAIL = 3  # seconds left for the last note to ring out
TICKS_A_SECOND = 960


def track(events):
    """A MIDI track of (tick, message) pairs. It ends at the last of them."""
    body, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        wait, now = tick - now, tick
        body += bytes(0x80 | wait >> shift & 0x7F for shift in (21, 14, 7) if wait >> shift)
        body += bytes([wait & 0x7F, *message])
    body += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def play(midi, end_tick, scratch, reverb):
    """Stereo samples of a MIDI file, kept running until end_tick."""
    tracks, = struct.unpack(">H", midi[10:12])
    marker = track([(end_tick, b"\xff\x06\x00")])
    score, output = scratch / "play.mid", scratch / "play.raw"
    score.write_bytes(midi[:8] + struct.pack(">HH", 1, tracks + 1) + midi[12:] + marker)
    for font in FONTS:
        if not font.exists():
            raise SoundError(f"{font} is not installed")
    settings = ["synth.dynamic-sample-loading=1", "synth.lock-memory=0",
                "synth.reverb.room-size=0.55", "synth.reverb.damp=0.4", "synth.reverb.level=0.6"]
    audio.run(["fluidsynth", "-niq", "-f", "/dev/null", "-r", audio.RATE, "-C", 0, "-R", int(reverb),
               *(word for setting in settings for word in ("-o", setting)),
               "-T", "raw", "-O", "float", "-F", output, *FONTS, score])
    return array("f", output.read_bytes())


def key_of(name):
    if name.isdigit():
        return int(name)
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not note:
        raise SoundError(f"'{name}' is not a note")
    letter, accidental, octave = note.groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def phrase(notes, instrument, step, scratch):
    """Mono samples of notes such as "C5 E5:2 - C5+G5", each `step` seconds long."""
    bank, program = instrument
    channel = 9 if bank == DRUM_BANK else 0
    events = [(0, [0xB0 | channel, 0, bank % DRUM_BANK]), (0, [0xC0 | channel, program])]
    now = 0
    for word in notes.split():
        chord, _, steps = word.partition(":")
        end = now + round(float(steps or 1) * step * TICKS_A_SECOND)
        for key in [] if chord == "-" else map(key_of, chord.split("+")):
            events += [(now, [0x90 | channel, key, 100]), (end, [0x80 | channel, key, 0])]
        now = end
    header = b"MThd" + struct.pack(">IHHH", 6, 1, 1, TICKS_A_SECOND // 2)
    stereo = play(header + track(events), now + TAIL * TICKS_A_SECOND, scratch, reverb=False)
    mono = stereo[0::2]
    audio.mix_into(mono, stereo[1::2], 0)
    return mono
