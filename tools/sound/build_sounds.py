#!/usr/bin/env python3
"""Builds SOURCE_DIR/sounds/*.toml and SOURCE_DIR/music/*.abc into Ogg files under OUT_DIR."""

import argparse
import hashlib
import json
import os
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from contextlib import suppress
from dataclasses import dataclass
from pathlib import Path

import effects
import music
from audio import SoundError
from recipes import Book

TOOL = Path(__file__).resolve().parent
SHARED = TOOL.parents[1] / "art"
BUILDERS = {"sounds": effects.build, "music": music.build}
TOOL_TEXT = b"".join(path.read_bytes() for path in sorted(TOOL.glob("*.py"))
                     if not path.name.startswith("test_"))


@dataclass
class Job:
    kind: str
    name: str
    origin: str
    source: object  # a whole recipe or a score: all that the sound depends on

    @property
    def output(self):
        return f"{self.kind}/{self.name}.ogg"

    @property
    def key(self):
        return hashlib.sha256(TOOL_TEXT + json.dumps(self.source, sort_keys=True).encode()).hexdigest()


def find_jobs(source_dir):
    jobs = [Job("music", path.stem, str(path), path.read_text(encoding="utf-8"))
            for path in sorted(source_dir.glob("music/*.abc"))]
    book = Book([folder / "sounds" for folder in dict.fromkeys([SHARED, source_dir])])
    for name, path in book.sounds_of(source_dir / "sounds"):
        try:
            jobs.append(Job("sounds", name, f"{path}: {name}", book.recipe(name)))
        except SoundError as error:
            raise SoundError(f"{path}: {name}: {error}") from None
    return jobs


def write_whole(path, data):
    """Another build that reads the file meanwhile never sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    unfinished = path.with_name(f".{path.name}.{os.getpid()}")
    unfinished.write_bytes(data)
    unfinished.replace(path)


def encoded(job):
    cache = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"))
    cached = cache / "merrimix" / "sound" / f"{job.key}.ogg"
    with suppress(OSError):
        if data := cached.read_bytes():
            return data
    with tempfile.TemporaryDirectory() as scratch:
        path = Path(scratch) / "sound.ogg"
        BUILDERS[job.kind](job.source, Path(scratch), path)
        data = path.read_bytes()
    with suppress(OSError):
        write_whole(cached, data)
    return data


def make(job, out_dir):
    """Returns the fault, if there is one."""
    try:
        write_whole(out_dir / job.output, encoded(job))
    except (SoundError, ValueError, TypeError, KeyError) as error:  # the last three: a malformed row
        return f"{job.origin}: {error}"
    return None


def build(source_dir, out_dir, workers):
    """Brings out_dir up to date and returns the faults."""
    jobs = find_jobs(source_dir.resolve())
    record, built = out_dir / ".sounds.json", {}
    with suppress(OSError, ValueError):
        built = json.loads(record.read_bytes())
    current = {job.output: job.key for job in jobs
               if built.get(job.output) == job.key and (out_dir / job.output).exists()}
    for kind in BUILDERS:
        for path in out_dir.glob(f"{kind}/*.ogg"):
            if f"{kind}/{path.name}" not in current:
                path.unlink()
    write_whole(record, json.dumps(current).encode())  # holds even if this build is interrupted
    due = [job for job in jobs if job.output not in current]
    with ProcessPoolExecutor(workers) as pool:
        faults = list(pool.map(make, due, [out_dir] * len(due)))
    current |= {job.output: job.key for job, fault in zip(due, faults) if not fault}
    write_whole(record, json.dumps(current).encode())
    return [fault for fault in faults if fault]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("-j", "--jobs", type=int, default=min(4, os.cpu_count() or 1))
    arguments = parser.parse_args()
    if not arguments.source_dir.is_dir():
        parser.error(f"{arguments.source_dir} is not a folder")
    try:
        faults = build(arguments.source_dir, arguments.out_dir, arguments.jobs)
    except SoundError as error:
        faults = [str(error)]
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main()
