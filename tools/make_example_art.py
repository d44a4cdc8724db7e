#!/usr/bin/env python3
"""Draw the example scenario's pictures, compose its tunes and synthesise its sounds.

    make_example_art.py [--check | --preview FOLDER] [SCENARIO_FOLDER]

The output is committed, so playing needs nothing of this; run it again only after changing the
drawings or the music. Everything is deterministic: the same code gives the same bytes, and
--check only says which committed files differ from what the code makes now, and --preview
writes enlarged PNG sheets of the pictures (icons on the map's party squares) to look at.
"""
import sys
import tempfile
from pathlib import Path

from art.cast import CAST
from art.faces import face_picture
from art.music import render_tune
from art.raster import WHITE, Canvas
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


def preview(folder):
    """Icons on the ally and enemy squares, the faces side by side, the event pictures as they are."""
    folder.mkdir(parents=True, exist_ok=True)
    icons = Canvas(len(ICONS) * 36 + 4, 76, (72, 120, 64))
    for i, name in enumerate(ICONS):
        for row, square in enumerate(((200, 200, 255), (255, 200, 200))):
            tile = Canvas(32, 32, square)
            tile.paste(unit_icon(name), 0, 0, key=WHITE)
            icons.paste(tile, 4 + i * 36, 4 + row * 36)
    (folder / "units.png").write_bytes(icons.scaled(4).png())
    faces = Canvas(len(CAST) * 68 + 4, 72, (64, 64, 64))
    for i, face in enumerate(CAST.values()):
        faces.paste(face_picture(face), 4 + i * 68, 4)
    (folder / "faces.png").write_bytes(faces.scaled(3).png())
    for name, draw in SCENES.items():
        (folder / f"{name}.png").write_bytes(draw().png())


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
    arguments = sys.argv[1:]
    if arguments[:1] == ["--preview"] and len(arguments) >= 2:
        preview(Path(arguments[1]))
        sys.exit()
    check = arguments[:1] == ["--check"]
    arguments = arguments[1:] if check else arguments
    folder = Path(arguments[0] if arguments else Path(__file__).resolve().parent.parent / "example")
    if not check:
        main(folder)
    elif stale := stale_files(folder):
        sys.exit("out of date, run tools/make_example_art.py: " + ", ".join(stale))
