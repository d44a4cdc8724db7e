#!/usr/bin/env python3
"""Draw the example scenario's pictures, compose its tunes and synthesise its sounds.

    make_example_art.py [--check] [SCENARIO_FOLDER]

The output is committed, so playing needs nothing of this; run it again only after changing the
drawings or the music. Everything is deterministic: the same code gives the same bytes, and
--check only says which committed files differ from what the code makes now.
"""
import sys
import tempfile
from pathlib import Path

from art.cast import CAST
from art.faces import face_picture
from art.music import render_tune
from art.scenes import SCENES
from art.sounds import SOUNDS, wave_bytes
from art.tunes import FILES as TUNE_FILES
from art.units import ICONS, unit_icon


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main(scenario):
    for name in ICONS:
        write(scenario / "Bitmap" / "Unit" / f"{name}.bmp", unit_icon(name).bmp())
    for name, face in CAST.items():
        write(scenario / "Bitmap" / "Pilot" / f"{name}.bmp", face_picture(face).bmp())
    for name, draw in SCENES.items():
        write(scenario / "Bitmap" / "Event" / f"{name}.bmp", draw().bmp())
    for file, tune in TUNE_FILES.items():
        write(scenario / "Midi" / file, render_tune(tune))
    for name, make in SOUNDS.items():
        write(scenario / "Sound" / f"{name}.wav", wave_bytes(make()))


def stale_files(scenario):
    """The files that the code would make otherwise than they are, or that are missing."""
    stale = []
    with tempfile.TemporaryDirectory() as fresh:
        main(Path(fresh))
        for made in sorted(Path(fresh).rglob("*")):
            if made.is_file():
                committed = scenario / made.relative_to(fresh)
                if not committed.is_file() or committed.read_bytes() != made.read_bytes():
                    stale.append(str(made.relative_to(fresh)))
    return stale


if __name__ == "__main__":
    arguments = [a for a in sys.argv[1:] if a != "--check"]
    folder = Path(arguments[0] if arguments else Path(__file__).resolve().parent.parent / "example")
    if "--check" not in sys.argv:
        main(folder)
    elif stale := stale_files(folder):
        sys.exit("out of date, run tools/make_example_art.py: " + ", ".join(stale))
