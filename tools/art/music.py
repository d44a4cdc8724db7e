"""Tunes written as a melody over chords; the accompaniment is drawn from the chords by patterns."""
from dataclasses import dataclass, field

from .midi import TICKS, Track, conductor, smf

BAR = TICKS * 4
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
             "sus4": (0, 5, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "add9": (0, 4, 7, 14), "5": (0, 7)}
DRUMS = 9
KICK, SNARE, HAT, OPEN_HAT, CRASH, RIDE, TOM_LOW, TOM_MID, TOM_HIGH, TAMBOURINE, SHAKER = \
    36, 38, 42, 46, 49, 51, 45, 47, 50, 54, 70


def pitch_class(text):
    value = NAMES[text[0]]
    for sign in text[1:]:
        value += {"#": 1, "b": -1}[sign]
    return value


def note_number(text):
    """'C4' is middle C (60); sharps and flats follow the letter: 'F#5', 'Bb3'."""
    letters = text.rstrip("0123456789-")
    return 12 * (int(text[len(letters):]) + 1) + pitch_class(letters)


def duration(text):
    """'4' is a quarter, '8.' a dotted eighth, '2' a half, '1' a whole bar, '16' a sixteenth."""
    dotted = text.endswith(".")
    ticks = BAR // int(text.rstrip("."))
    return ticks * 3 // 2 if dotted else ticks


def parse_melody(text):
    """'E5:4 r:8 G5:8.' -> [(start, length, key or None)]."""
    notes, tick = [], 0
    for token in text.split():
        name, _, length = token.partition(":")
        ticks = duration(length)
        notes.append((tick, ticks, None if name == "r" else note_number(name)))
        tick += ticks
    return notes, tick


def chord_tones(name):
    """'Am' -> (root pitch class, intervals); 'G/B' keeps B as the bass."""
    name, _, bass = name.partition("/")
    letters = name[:2] if len(name) > 1 and name[1] in "#b" else name[:1]
    root = pitch_class(letters)
    tones = QUALITIES[name[len(letters):]]
    return root, tones, (pitch_class(bass) if bass else root)


def parse_chords(text):
    """Bars split by '|'; a bar with two chords gives each half a bar."""
    spans = []
    for bar, cell in enumerate(text.split("|")):
        names = cell.split()
        for i, name in enumerate(names):
            length = BAR // len(names)
            spans.append((bar * BAR + i * length, length, chord_tones(name)))
    return spans


def near(pitch, low):
    """The first key of the pitch class at or above `low`."""
    return low + (pitch - low) % 12


@dataclass
class Part:
    name: str
    program: int
    pattern: str          # melody, bass, pulse, walk, long, arpeggio, pad, stabs, drums
    volume: int = 100
    pan: int = 64
    octave: int = 3       # the octave the accompaniment is built from
    melody: str = ""
    reverb: int = 40
    velocity: int = 90
    drums: str = "rock"


@dataclass
class Tune:
    tempo: float
    chords: str
    parts: list = field(default_factory=list)
    # Scales every part's volume, to bring the tunes to a like loudness.
    level: float = 1.0
    # (bar counted from 0, beats per minute) for a tune that slows or speeds up on its way.
    tempo_changes: list = field(default_factory=list)


def accent(tick, velocity):
    """A little more weight on the first beat and less off the beat."""
    if tick % BAR == 0:
        return velocity + 8
    return velocity if tick % TICKS == 0 else velocity - 10


def play_bass(track, ch, part, spans):
    for start, length, (root, tones, bass) in spans:
        low = near(bass, 12 * (part.octave + 1))
        fifth = near(root + 7, low)
        if part.pattern == "bass":
            steps = [(0, low, 2), (2, fifth if length > TICKS * 2 else low, 2)]
            if length > TICKS * 2:
                steps = [(0, low, 1.5), (1.5, low, 0.5), (2, fifth, 1), (3, low + 12, 1)]
        elif part.pattern == "pulse":
            steps = [(i / 2, low + (12 if i % 4 == 3 else 0), 0.5) for i in range(length * 2 // TICKS)]
        elif part.pattern == "long":
            steps = [(0, low, length / TICKS)]
        else:  # walk: root, third, fifth, third
            third = near(root + tones[1], low)
            steps = [(i, note, 1) for i, note in enumerate((low, third, fifth, third))][: length // TICKS]
        for beat, key, beats in steps:
            tick = start + round(beat * TICKS)
            if tick < start + length:
                gate = round(beats * TICKS * (0.9 if part.pattern == "pulse" else 0.95))
                track.note(tick, gate, ch, key, accent(tick, part.velocity))


def voicing(root, tones, octave):
    base = 12 * (octave + 1)
    return [near(root, base) + t for t in tones]


def play_chords(track, ch, part, spans):
    for start, length, (root, tones, _) in spans:
        keys = voicing(root, tones, part.octave)
        if part.pattern == "pad":
            for key in keys:
                track.note(start, length - 10, ch, key, part.velocity)
        elif part.pattern == "stabs":
            for beat in (0, 1.5, 3) if length == BAR else (0, 1):
                for key in keys:
                    tick = start + round(beat * TICKS)
                    track.note(tick, TICKS // 3, ch, key, accent(tick, part.velocity))
        else:  # arpeggio in eighths, up and back down
            order = keys + [keys[0] + 12] + keys[1:][::-1]
            for i in range(length * 2 // TICKS):
                tick = start + i * TICKS // 2
                track.note(tick, TICKS // 2 + 60, ch, order[i % len(order)], accent(tick, part.velocity))


DRUM_STYLES = {
    # name -> list of (drum, eighth positions in a bar, velocity)
    "rock": [(KICK, (0, 4, 5), 100), (SNARE, (2, 6), 96), (HAT, range(8), 70)],
    "drive": [(KICK, (0, 1, 3, 4, 5, 7), 104), (SNARE, (2, 6), 100), (HAT, range(8), 76)],
    "heavy": [(KICK, (0, 3, 4, 6, 7), 110), (SNARE, (2, 6), 104), (RIDE, range(0, 8, 2), 80),
              (TOM_LOW, (7,), 90)],
    "soft": [(KICK, (0, 5), 70), (SHAKER, range(8), 50), (RIDE, (2, 6), 55)],
    "march": [(KICK, (0, 4), 84), (SNARE, (2, 3, 6, 7), 70), (HAT, (0, 2, 4, 6), 60)],
    "brush": [(KICK, (0,), 56), (SHAKER, range(8), 40)],
}


def play_drums(track, part, spans, end):
    bars = end // BAR
    for bar in range(bars):
        start = bar * BAR
        last = bar == bars - 1
        for drum, steps, velocity in DRUM_STYLES[part.drums]:
            for step in steps:
                if last and step >= 4 and part.drums not in ("soft", "brush"):
                    continue
                tick = start + step * TICKS // 2
                track.note(tick, TICKS // 4, DRUMS, drum, accent(tick, velocity) * part.velocity // 100)
        if bar % 8 == 0 and part.drums not in ("soft", "brush"):
            track.note(start, TICKS, DRUMS, CRASH, 96 * part.velocity // 100)
        if last and part.drums not in ("soft", "brush"):
            # A fill that leads back to the top of the loop.
            for i, drum in enumerate((TOM_HIGH, TOM_HIGH, TOM_MID, TOM_MID, TOM_LOW, TOM_LOW, SNARE, SNARE)):
                tick = start + BAR // 2 + i * TICKS // 4
                track.note(tick, TICKS // 4, DRUMS, drum, (84 + i * 4) * part.velocity // 100)


def play_melody(track, ch, part):
    notes, _ = parse_melody(part.melody)
    for start, length, key in notes:
        if key is not None:
            track.note(start, length - 24, ch, key, accent(start, part.velocity))


def render_tune(tune):
    spans = parse_chords(tune.chords)
    end = spans[-1][0] + spans[-1][1]
    tracks = [conductor(tune.tempo)]
    for bar, bpm in tune.tempo_changes:
        tracks[0].meta(round(bar * BAR), 0x51, round(60_000_000 / bpm).to_bytes(3, "big"))
    channels = iter(c for c in range(16) if c != DRUMS)
    for part in tune.parts:
        track = Track(part.name)
        ch = DRUMS if part.pattern == "drums" else next(channels)
        if part.pattern != "drums":
            track.program(0, ch, part.program)
        track.control(0, ch, 7, min(127, round(part.volume * tune.level)))
        track.control(0, ch, 10, part.pan)
        track.control(0, ch, 91, part.reverb)
        if part.pattern == "melody":
            notes, length = parse_melody(part.melody)
            if length != end:
                raise ValueError(f"{part.name}: the melody lasts {length / BAR} bars, the chords {end / BAR}")
            play_melody(track, ch, part)
        elif part.pattern in ("bass", "pulse", "walk", "long"):
            play_bass(track, ch, part, spans)
        elif part.pattern == "drums":
            play_drums(track, part, spans, end)
        else:
            play_chords(track, ch, part, spans)
        tracks.append(track)
    return smf(tracks, end)
