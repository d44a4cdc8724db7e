#!/usr/bin/env python3
"""Writes fuzz/dictionaries/: the words that the readers compare their input with.

Every text literal (u"...") of the sources that a kind of file reaches is a word that opens a branch:
command names, feature, skill and attribute names, the keywords of the formats. The fuzzer gets them
in code page 932, as authors write them. Run it again when the readers learn new words.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LITERAL = re.compile(r'u"((?:[^"\\\n]|\\.){1,24})"')
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0"}

# The line structure that all text formats share.
COMMON = ["\r\n", ", ", ",", "\"", "=", "(", ")", "<", ">", "[", "]", " _\r\n", "Lv", "-", "+", "*", "#"]

GROUPS = {
    "data": (["src/data", "src/units", "src/rules"], ["===", "特殊能力なし", "Lv+1", "Lv*2", "解説="]),
    "script": (["src/script", "src/commands"], [":\r\n", "\r\nEnd\r\n", "\r\nExit\r\n", "$(", "//", "`"]),
    "maps": (["src/map"], ["MapData", "\r\n0,0"]),
    "saves": (["src/stage", "src/script/saved_variables.cpp", "src/units", "src/map/map_save.cpp"],
              ["#TRUE#", "#FALSE#", "\"\"", "20400", "10700", "20004", "20209", "10730"]),
    "settings": (["src/support", "src/platform/ini_file.cpp", "src/shell/sound.cpp"],
                 ["[Option]", "[BGM]", "[Log]", "On", "Off", "=On", "=Off"]),
}

# Pictures are binary: the markers and the header fields that the decoders switch on.
PICTURE_WORDS = [
    b"BM", b"(\x00\x00\x00", b"\x01\x00\x08\x00", b"\x01\x00\x04\x00", b"\x01\x00\x20\x00", b"\x01\x00\x01\x00",
    b"\x01\x00\x00\x00", b"\x02\x00\x00\x00", b"\x03\x00\x00\x00", b"\x00\x00", b"\x00\x01", b"\x00\x02",
    b"\xff\xff\xff\xff", b"\x89PNG\r\n\x1a\n", b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND", b"gAMA", b"bKGD",
    b"GIF87a", b"GIF89a", b"\xff\xd8\xff", b"\xff\xd9", b"!\xf9\x04", b",\x00\x00\x00\x00",
]


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m[1], m[1]), text)


def literals(paths):
    words = set()
    for relative in paths:
        path = ROOT / relative
        files = [path] if path.is_file() else sorted(path.rglob("*.[ch]*"))
        for file in files:
            for match in LITERAL.finditer(file.read_text(encoding="utf-8")):
                words.add(unescape(match[1]))
    return words


def entry(data):
    return '"' + "".join(chr(b) if 32 <= b < 127 and b not in b'"\\' else f"\\x{b:02x}" for b in data) + '"'


def encodable(word):
    try:
        return word.encode("cp932")
    except UnicodeEncodeError:
        return None


def write(name, entries, note):
    lines = [f"# {note}", "# Made by tools/make_fuzz_dictionaries.py; do not edit."]
    lines += [entry(data) for data in sorted(set(entries)) if 0 < len(data) <= 64]
    (ROOT / "fuzz" / "dictionaries" / f"{name}.dict").write_text("\n".join(lines) + "\n", encoding="ascii")


def main():
    (ROOT / "fuzz" / "dictionaries").mkdir(exist_ok=True)
    for name, (paths, extra) in GROUPS.items():
        words = literals(paths) | set(COMMON) | set(extra)
        encoded = [data for data in map(encodable, words) if data]
        write(name, encoded, f"The words of {', '.join(paths)}, in code page 932.")
    write("pictures", PICTURE_WORDS, "The markers and header fields of BMP, PNG, GIF and JPEG files.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
