#!/usr/bin/env python3
"""Fail when an include points up the layers, or a toolkit header appears outside platform/."""
import re
import sys
from pathlib import Path

LAYERS = ["base", "platform", "support", "script", "data", "map units", "rules", "shell", "battle_fx",
          "battle", "status", "ai", "stage", "player", "intermission", "commands", "app"]
RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer.split()}
OWN_INCLUDE = re.compile(r'#include "(\w+)/')
TOOLKIT_INCLUDE = re.compile(r"#include <(Q|SDL|fluidsynth)")


def faults(source_root):
    for file in sorted(source_root.glob("*/**/*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        folder = file.relative_to(source_root).parts[0]
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            own = OWN_INCLUDE.match(line)
            if own and RANK[own[1]] > RANK[folder]:
                yield f"{file}:{number}: {folder}/ must not include {own[1]}/"
            if TOOLKIT_INCLUDE.match(line) and folder != "platform":
                yield f"{file}:{number}: only platform/ sees the toolkit"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).resolve().parent.parent / "src")) or None)
