"""Builds small sources with the real programs, and measures what a player would decode."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from array import array
from math import log10
from pathlib import Path

import audio
import mastering

SCRIPT = Path(__file__).with_name("build_sounds.py")


def score(bars):
    """Each bar lasts two seconds."""
    return f"X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 73\n{bars}\n"


def decibels(samples, form):
    return 20 * log10(mastering.loudness(samples, form))


class BuildSounds(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.game, self.out, self.cache = (self.root / name for name in ("game", "out", "cache"))

    def write(self, name, text):
        (self.game / name).parent.mkdir(parents=True, exist_ok=True)
        (self.game / name).write_text(text)

    def attempt(self, **environment):
        return subprocess.run([sys.executable, SCRIPT, self.game, self.out], capture_output=True, text=True,
                              env={**os.environ, "XDG_CACHE_HOME": str(self.cache), **environment})

    def build(self, **environment):
        done = self.attempt(**environment)
        self.assertEqual(done.returncode, 0, done.stderr)
        return {path.stem: path.read_bytes() for path in self.out.glob("*/*.ogg")}

    def decode(self, name, channels=1):
        return audio.sox([self.out / f"{name}.ogg"], audio.raw(channels))

    def test_faults_name_their_source(self):
        cases = [
            ("sounds/a.toml", 'hush = { notes = "-", instrument = "harp" }', "hush: is silent"),
            ("sounds/a.toml", 'loud = { synth = ".2 sine 440", fx = "gain 20" }', "loud: clips"),
            ("sounds/a.toml", 'loud = { synth = ".2 sine 440", trim = 20 }', "loud: clips"),
            ("sounds/a.toml", 'typo = { synth = ".2 sine 440", gian = 2 }', "typo: synth takes no gian"),
            ("sounds/a.toml", 'who = { say = "Hi", voice = "nobody" }', "who: 'nobody' is not among"),
            ("sounds/a.toml", 'a = { use = "b" }\nb = { use = "a" }', "uses itself"),
            ("sounds/a.toml", 'click = { synth = ".2 sine 440" }', "click: is already in"),
            ("music/a.abc", score("CDEF|" * 6 + "CDE|" + "CDEF|" * 6), "Bar 6 has 3"),
            ("music/a.abc", score("CDEF|" * 9), "lasts 18.0 s"),
        ]
        for name, text, complaint in cases:
            with self.subTest(text):
                shutil.rmtree(self.game, ignore_errors=True)
                self.write(name, text)
                done = self.attempt()
                self.assertEqual(done.returncode, 1)
                self.assertIn(name, done.stderr)
                self.assertIn(complaint, done.stderr)
                self.assertEqual(list(self.out.glob("*/*.ogg")), [])

    def test_effects_share_one_loudness_above_the_music_and_leave_headroom(self):
        self.write("sounds/a.toml", """
            tone = { synth = "1 sine 440", fx = "gain -30" }
            gentle = { use = "tone", trim = -6 }
            word = { say = "Hello!", voice = "quindle" }
            rap = { use = "knock" }""")
        self.write("music/tune.abc", score("CDEF|" * 10))
        self.build()
        sounds = {name: self.decode(f"sounds/{name}") for name in ("tone", "gentle", "word", "rap")}
        tune = self.decode("music/tune", 2)
        level = {name: decibels(samples, mastering.EFFECT) for name, samples in sounds.items()}
        self.assertAlmostEqual(level["word"], level["tone"], delta=1.5)
        self.assertAlmostEqual(level["gentle"], level["tone"] - 6, delta=0.5)
        self.assertAlmostEqual(decibels(tune, mastering.MUSIC), level["tone"] - 8, delta=1)
        self.assertLess(3 * max(map(audio.peak, sounds.values())) + audio.peak(tune), 1)

    def test_loops_keep_time_and_carry_their_tail_to_the_start(self):
        self.write("sounds/a.toml", 'late = { synth = ".5 sine 440", at = 0.75, loop = 1.0 }')
        self.write("music/tune.abc", score("z4|" + "CDEF|" * 10))
        self.build()
        for name, seconds in (("sounds/late", 1), ("music/tune", 22)):
            samples = self.decode(name)
            self.assertEqual(len(samples), audio.count(seconds))
            self.assertGreater(audio.peak(samples[:500]), audio.peak(samples) / 4)
        with self.assertRaisesRegex(audio.SoundError, "clicks"):
            mastering.check_seam(array("f", [index / 5000 for index in range(1000)]), 1)

    def test_a_games_own_voice_gets_the_shared_rows(self):
        self.write("sounds/a.toml", '[voices]\nuncle = { speaker = "awb", pitch = 110, size = 1.0 }')
        built = self.build()
        self.assertLessEqual({"uncle-hello", "uncle-sob"}, set(built))
        self.assertEqual([name for name in built if not name.startswith("uncle-")], [])

    def test_only_what_changed_is_rebuilt_and_stale_sounds_go(self):
        rows = 'kept = {{ synth = ".2 sine 300" }}\nbase = {{ synth = ".2 sine {}" }}\nuser = {{ use = "base" }}\n'
        self.write("sounds/a.toml", rows.format(440) + 'gone = { use = "kept" }')
        before = self.build()
        written = (self.out / "sounds/kept.ogg").stat().st_mtime_ns
        self.write("sounds/a.toml", rows.format(880))
        after = self.build()
        self.assertEqual(set(after), {"kept", "base", "user"})
        self.assertNotEqual(after["user"], before["user"])
        self.assertEqual((self.out / "sounds/kept.ogg").stat().st_mtime_ns, written)

    def test_the_same_bytes_come_from_the_cache_and_without_it(self):
        self.write("sounds/a.toml", """mix = { layers = [
            { use = "snow-crunch" }, { use = "girl-sob" }, { use = "boy-hello" }, { use = "doorbell" }] }""")
        first = self.build()
        shutil.rmtree(self.out)
        self.assertEqual(self.build(PATH=""), first)  # no program can run, so this is the cache
        shutil.rmtree(self.out)
        self.assertEqual(self.build(XDG_CACHE_HOME=str(SCRIPT)), first)  # a file: nothing fits in it


if __name__ == "__main__":
    unittest.main()
