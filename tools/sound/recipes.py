"""Reads the recipe files, and makes each recipe whole: voices, instruments and uses filled in."""

import re
import tomllib

from audio import SoundError

TABLES = ("voices", "instruments", "every-voice")
PLACING = {"at", "scatter", "vary", "gain", "fx"}
SOURCES = {
    "synth": set(),
    "notes": {"instrument", "step"},
    "say": {"voice", "lift", "pace"},
    "utter": {"voice", "lift", "pace", "quiver"},
    "use": set(),
}


class Book:
    """The recipes of some folders. Each table maps a name to (file, row)."""

    def __init__(self, folders):
        self.tables = {name: {} for name in (*TABLES, "sounds")}
        for path in (path for folder in folders for path in sorted(folder.glob("*.toml"))):
            try:
                rows = tomllib.loads(path.read_text(encoding="utf-8"))
            except tomllib.TOMLDecodeError as error:
                raise SoundError(f"{path}: {error}") from None
            for table in TABLES:
                for name, row in rows.pop(table, {}).items():
                    self._add(table, name, path, row)
            for name, row in rows.items():
                self._add("sounds", name, path, row)
        self._give_every_voice_its_rows(folders[-1])

    def _add(self, table, name, path, row):
        if not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", name):
            raise SoundError(f"{path}: {name}: names are lower-case-with-dashes")
        if name in self.tables[table]:
            raise SoundError(f"{path}: {name}: is already in {self.tables[table][name][0]}")
        self.tables[table][name] = (path, row)

    def _give_every_voice_its_rows(self, own_folder):
        speakers = {name: path for name, (path, row) in self.tables["voices"].items() if "speaker" in row}
        for voice, voice_path in speakers.items():
            for name, (path, row) in self.tables["every-voice"].items():
                # A game's own voice speaks the shared rows, and those sounds are the game's to build.
                owner = voice_path if voice_path.parent == own_folder != path.parent else path
                self.tables["sounds"].setdefault(f"{voice}-{name}", (owner, {"voice": voice, **row}))

    def _find(self, table, name):
        if name not in self.tables[table]:
            raise SoundError(f"'{name}' is not among the {table}")
        return self.tables[table][name][1]

    def _layer(self, row, voice, users):
        kinds = [kind for kind in SOURCES if kind in row]
        if len(kinds) != 1:
            raise SoundError(f"a layer needs exactly one of {', '.join(SOURCES)}")
        allowed = SOURCES[kinds[0]]
        if unknown := set(row) - allowed - PLACING - set(kinds):
            raise SoundError(f"{kinds[0]} takes no {', '.join(sorted(unknown))}")
        layer = dict(row)
        if "voice" in allowed:
            layer["voice"] = self._find("voices", row.get("voice", voice))
        if "instrument" in allowed:
            layer["instrument"] = self._find("instruments", row.get("instrument"))
        if "use" in row:
            layer["use"] = self.recipe(row["use"], users)
        return layer

    def recipe(self, name, users=()):
        if name in users:
            raise SoundError(f"'{name}' uses itself")
        row = self._find("sounds", name)
        if not isinstance(row, dict):
            raise SoundError("a recipe is a table")
        row = dict(row)
        whole = {key: row.pop(key) for key in ("loop", "trim") if key in row}
        voice = row.pop("voice", None)
        if "layers" in row and len(row) > 1:
            raise SoundError("only loop, trim and voice may stand beside layers")
        layers = [self._layer(layer, voice, (*users, name)) for layer in row.get("layers", [row])]
        return {**whole, "layers": layers}

    def sounds_of(self, folder):
        """The (name, file) of each sound that the folder's files bring."""
        return [(name, path) for name, (path, _) in self.tables["sounds"].items() if path.parent == folder]
