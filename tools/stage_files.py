#!/usr/bin/env python3
"""Copy a folder as the engine expects it: text files become code page 932 with CR LF.

    stage_files.py SOURCE DESTINATION [FOLDER_TO_MAKE...]

Nothing in the destination is removed, so saves and settings survive a rebuild.
"""
import sys
from pathlib import Path

TEXT_SUFFIXES = {".eve", ".txt", ".map", ".ini"}


def staged_bytes(source):
    if source.suffix.lower() not in TEXT_SUFFIXES:
        return source.read_bytes()
    try:
        return source.read_text(encoding="utf-8").replace("\n", "\r\n").encode("cp932")
    except UnicodeError as error:
        sys.exit(f"{source}: {error}")


def main(source, destination, *folders):
    if not Path(source).is_dir():
        sys.exit(f"{source}: no such folder")
    for folder in folders:
        Path(destination, folder).mkdir(parents=True, exist_ok=True)
    for file in Path(source).rglob("*"):
        if file.is_file():
            target = Path(destination, file.relative_to(source))
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(staged_bytes(file))


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] in ("-h", "--help"):
        sys.exit(__doc__.strip())
    main(*sys.argv[1:])
