"""The example's tunes: short loops, each with a mood of its own, for the General MIDI set."""
from .music import Part, Tune

# General MIDI programs, counted from 0.
PIANO, GLOCKENSPIEL, ORGAN, NYLON, OVERDRIVE, FINGER_BASS, PICK_BASS, SYNTH_BASS = 0, 9, 19, 24, 29, 33, 34, 38
HARP, TIMPANI, STRINGS, SLOW_STRINGS, CHOIR, TRUMPET, HORN, BRASS, SYNTH_BRASS = 46, 47, 48, 49, 52, 56, 60, 61, 62
PIZZICATO, OBOE, CLARINET, FLUTE, SQUARE, SAW = 45, 68, 71, 73, 80, 81

OPENING = Tune(104, "C|G|Am|F|Dm|G|C|G|F|G|Em|Am|Dm|G|C|C G7", [
    Part("flute", FLUTE, "melody", 104, 58, velocity=96, melody="""
        G4:4. C5:8 D5:4 E5:4  D5:2 B4:4 G4:4  A4:4. B4:8 C5:4 E5:4  F5:2 E5:4 C5:4
        D5:4. E5:8 F5:4 A5:4  G5:2 F5:4 D5:4  E5:4. D5:8 C5:4 E5:4  D5:1
        C5:4. D5:8 F5:4 A5:4  G5:4. F5:8 E5:4 D5:4  E5:4. F5:8 G5:4 B5:4  A5:2 E5:2
        F5:4 E5:4 D5:4 A5:4  G5:4. A5:8 B5:4 G5:4  C6:2. G5:4  C6:2 r:4 G4:4"""),
    Part("guitar", NYLON, "arpeggio", 86, 40, octave=3, velocity=76),
    Part("strings", STRINGS, "pad", 78, 88, octave=4, velocity=66),
    Part("horn", HORN, "pad", 56, 70, octave=3, velocity=60),
    Part("bass", FINGER_BASS, "bass", 92, 64, octave=2, velocity=90),
    Part("drums", 0, "drums", 72, 64, drums="soft", velocity=96),
])

MARCH = Tune(112, "F|C|Dm|Bb|F|C|Bb|C|Dm|Am|Bb|F|Gm|C|F|C", level=1.16, parts=[
    Part("trumpet", TRUMPET, "melody", 96, 60, velocity=92, melody="""
        A5:4. G5:8 F5:4 C5:4  E5:4. F5:8 G5:2  F5:4. E5:8 D5:4 A5:4  F5:2 D5:4 Bb4:4
        C5:4. D5:8 F5:4 A5:4  G5:4. A5:8 G5:4 E5:4  F5:4 D5:4 Bb5:4 A5:4  G5:1
        A5:4. Bb5:8 A5:4 F5:4  E5:4. F5:8 E5:4 C5:4  D5:4. F5:8 Bb5:4 D6:4  C6:2 A5:2
        Bb5:4. A5:8 G5:4 D5:4  E5:4. F5:8 G5:4 Bb5:4  A5:4 G5:8 F5:8 G5:4 C5:4  E5:2. r:4"""),
    Part("glockenspiel", GLOCKENSPIEL, "arpeggio", 54, 40, octave=5, velocity=60),
    Part("horns", HORN, "stabs", 80, 88, octave=3, velocity=76),
    Part("strings", STRINGS, "pad", 60, 30, octave=4, velocity=56),
    Part("bass", PIZZICATO, "walk", 100, 64, octave=2, velocity=94),
    Part("drums", 0, "drums", 80, 64, drums="march", velocity=96),
])

THREAT = Tune(132, "Dm|Dm|Bb|C|Dm|Dm|Bb|A|Gm|Dm|Bb|C|Dm|Bb|Gm A|A", level=0.78, parts=[
    Part("strings", STRINGS, "melody", 100, 54, velocity=100, reverb=36, melody="""
        D5:8 D5:8 A4:8 D5:8 F5:4 E5:8 D5:8  C5:8 D5:8 r:8 A4:8 D5:2
        D5:8 D5:8 Bb4:8 D5:8 F5:4 G5:8 F5:8  E5:8 C5:8 r:8 G4:8 C5:4 E5:4
        F5:8 F5:8 E5:8 F5:8 A5:4 G5:8 F5:8  E5:8 F5:8 r:8 D5:8 A5:2
        Bb5:8 A5:8 G5:8 F5:8 G5:4 F5:8 D5:8  E5:2 C#5:4 A4:4
        G5:4. F5:8 D5:4 Bb4:4  A4:4. D5:8 F5:4 A5:4  G5:4. F5:8 D5:4 F5:4  E5:4. G5:8 C6:4 E5:4
        D6:4. C6:8 A5:4 F5:4  G5:4 F5:8 G5:8 Bb5:4 D6:4  C6:4 Bb5:4 A5:4 G5:4  A5:2 C#5:4 E5:4"""),
    Part("brass", SYNTH_BRASS, "stabs", 70, 30, octave=3, velocity=84, reverb=20),
    Part("choir", CHOIR, "pad", 54, 96, octave=4, velocity=60),
    Part("bass", PICK_BASS, "pulse", 100, 64, octave=2, velocity=96, reverb=10),
    Part("timpani", TIMPANI, "bass", 70, 64, octave=2, velocity=80),
    Part("drums", 0, "drums", 84, 64, drums="rock", velocity=96),
])

HEROINE = Tune(168, "A|E|F#m|D|A|E|D|E|F#m|D|A|E|F#m|D|Bm E|E", [
    Part("lead", SAW, "melody", 84, 50, velocity=96, reverb=30, melody="""
        E5:4. A5:8 A5:4 B5:8 C#6:8  B5:4. G#5:8 E5:2  F#5:8 F#5:8 A5:8 C#6:8 B5:4 A5:8 F#5:8  A5:2 F#5:4 D5:4
        E5:4. A5:8 A5:4 B5:8 C#6:8  D6:4. C#6:8 B5:4 G#5:4  A5:8 B5:8 C#6:8 D6:8 C#6:4 A5:4  B5:1
        C#6:4. B5:8 A5:4 F#5:4  F#5:4. E5:8 D5:4 A5:4  C#6:4. B5:8 A5:4 E5:4  G#5:4. A5:8 B5:2
        A5:8 B5:8 C#6:4 E6:4 C#6:4  D6:4. C#6:8 B5:4 A5:4  B5:4 D6:4 G#5:4 B5:4  E6:2 B5:4 G#5:4"""),
    Part("trumpet", TRUMPET, "melody", 80, 78, velocity=88, melody="""
        E5:4. A5:8 A5:4 B5:8 C#6:8  B5:4. G#5:8 E5:2  F#5:8 F#5:8 A5:8 C#6:8 B5:4 A5:8 F#5:8  A5:2 F#5:4 D5:4
        E5:4. A5:8 A5:4 B5:8 C#6:8  D6:4. C#6:8 B5:4 G#5:4  A5:8 B5:8 C#6:8 D6:8 C#6:4 A5:4  B5:1
        C#6:4. B5:8 A5:4 F#5:4  F#5:4. E5:8 D5:4 A5:4  C#6:4. B5:8 A5:4 E5:4  G#5:4. A5:8 B5:2
        A5:8 B5:8 C#6:4 E6:4 C#6:4  D6:4. C#6:8 B5:4 A5:4  B5:4 D6:4 G#5:4 B5:4  E6:2 B5:4 G#5:4"""),
    Part("guitar", OVERDRIVE, "stabs", 74, 24, octave=3, velocity=88, reverb=16),
    Part("strings", STRINGS, "pad", 70, 100, octave=4, velocity=64),
    Part("bass", PICK_BASS, "pulse", 104, 64, octave=2, velocity=100, reverb=10),
    Part("drums", 0, "drums", 96, 64, drums="drive", velocity=100),
])

BOSS = Tune(138, "Em|C|Am|B|Em|C|Am B|B|Em|C|Am|B|Em|C|Am B|B7", level=1.05, parts=[
    Part("brass", BRASS, "melody", 100, 60, velocity=104, melody="""
        E4:4. G4:8 B4:4 E5:4  D5:8 C5:8 B4:4 G4:2  A4:4. C5:8 E5:4 A5:4  G5:8 F#5:8 D#5:4 B4:2
        E5:4. F#5:8 G5:4 B5:4  A5:8 G5:8 E5:4 C5:2  A4:4 C5:4 B4:4 D#5:4  F#5:2 B4:2
        B5:4 A5:8 G5:8 F#5:4 E5:4  G5:4 F#5:8 E5:8 D5:4 C5:4  E5:4 D5:8 C5:8 B4:4 A4:4  B4:4 C5:4 D#5:4 F#5:4
        G5:4 F#5:8 G5:8 B5:2  C6:4 B5:8 A5:8 G5:2  A5:4 G5:4 F#5:4 D#5:4  B5:2 B4:2"""),
    Part("choir", CHOIR, "pad", 84, 84, octave=4, velocity=76),
    Part("organ", ORGAN, "pad", 52, 40, octave=3, velocity=60),
    Part("bass", SYNTH_BASS, "pulse", 100, 64, octave=2, velocity=104, reverb=10),
    Part("timpani", TIMPANI, "bass", 90, 64, octave=2, velocity=96),
    Part("drums", 0, "drums", 96, 64, drums="heavy", velocity=100),
])

INTERMISSION = Tune(92, "G|Em|C|D|G|Em|Am|D|C|D|Bm|Em|C|D|G|D", level=1.35, parts=[
    Part("clarinet", CLARINET, "melody", 96, 58, velocity=88, melody="""
        B4:4 D5:4 G5:4. F#5:8  E5:2 B4:4 G4:4  C5:4 E5:4 G5:4. E5:8  F#5:2 D5:2
        B4:4 D5:4 G5:4 A5:4  B5:4. A5:8 G5:4 E5:4  C5:4 E5:4 A5:4 G5:8 E5:8  F#5:1
        E5:4. F#5:8 G5:4 E5:4  F#5:4. G5:8 A5:4 F#5:4  D5:4. E5:8 F#5:4 B5:4  G5:2 E5:2
        C5:4 E5:8 G5:8 C6:4 B5:4  A5:4 F#5:8 A5:8 D6:4 C6:4  B5:2 G5:4 D5:4  F#5:2 A5:4 r:4"""),
    Part("piano", PIANO, "arpeggio", 80, 76, octave=3, velocity=66),
    Part("strings", SLOW_STRINGS, "pad", 66, 40, octave=4, velocity=60),
    Part("bass", FINGER_BASS, "walk", 84, 64, octave=2, velocity=80),
    Part("drums", 0, "drums", 60, 64, drums="brush", velocity=90),
])

ENDING = Tune(76, "C|Am|F|G|C|Em|F|G|Am|Em|F|C|Dm|G|C|C", level=1.16, tempo_changes=[
    (12, 72), (13, 68), (13.5, 64), (14, 60), (14.5, 54), (15, 48)], parts=[
    Part("oboe", OBOE, "melody", 96, 60, velocity=90, melody="""
        E5:2 G5:4 E5:4  C5:2. A4:4  A4:4 C5:4 F5:4 E5:4  D5:1
        E5:2 G5:4 C6:4  B5:2. G5:4  A5:4 G5:4 F5:4 A5:4  G5:1
        C6:2 B5:4 A5:4  G5:2. E5:4  F5:4 G5:4 A5:4 C6:4  G5:2 E5:2
        F5:4 E5:4 D5:4 F5:4  E5:4 D5:4 B4:4 D5:4  C5:1  C5:2. r:4"""),
    Part("harp", HARP, "arpeggio", 80, 36, octave=4, velocity=64),
    Part("strings", SLOW_STRINGS, "pad", 86, 92, octave=3, velocity=70),
    Part("horns", HORN, "pad", 62, 60, octave=3, velocity=62),
    Part("bass", FINGER_BASS, "bass", 70, 64, octave=2, velocity=74),
])

BRIEFING = Tune(84, "Am|F|C|G|Am|F|Dm|E|F|G|Em|Am|Dm|G|Esus4 E|E", level=1.5, parts=[
    Part("piano", PIANO, "melody", 84, 60, velocity=104, reverb=50, melody="""
        E5:4. D5:8 C5:4 A4:4  C5:4. D5:8 C5:4 A4:4  G4:4. A4:8 C5:4 E5:4  D5:2. r:4
        E5:4. F5:8 E5:4 C5:4  A5:4. G5:8 F5:4 C5:4  D5:4. E5:8 F5:4 A5:4  G#5:2 B4:2
        A5:4. G5:8 F5:4 E5:4  D5:4. E5:8 G5:2  B4:4. C5:8 E5:4 G5:4  A5:2. E5:4
        F5:4. E5:8 D5:4 A4:4  B4:4. C5:8 D5:4 G5:4  A5:2 G#5:2  B4:2. r:4"""),
    Part("harp", HARP, "arpeggio", 60, 36, octave=3, velocity=70),
    Part("strings", SLOW_STRINGS, "pad", 72, 90, octave=3, velocity=80),
    Part("bass", FINGER_BASS, "long", 70, 64, octave=2, velocity=84),
])

# Any fight that has no tune of its own.
BATTLE = Tune(148, "Gm|Gm|Eb|F|Gm|Gm|Cm|D|Eb|F|Gm|Eb|Cm|F|D|D", level=0.95, parts=[
    Part("lead", SQUARE, "melody", 84, 56, velocity=96, reverb=30, melody="""
        G4:8 Bb4:8 D5:8 G5:8 F5:4 D5:4  Bb4:8 C5:8 D5:4 G4:2  G5:8 F5:8 Eb5:8 D5:8 Eb5:4 G5:4  F5:4. Eb5:8 C5:4 A4:4
        G4:8 Bb4:8 D5:8 G5:8 A5:4 Bb5:4  A5:8 G5:8 F5:8 D5:8 G5:2  Eb5:4. D5:8 C5:4 G5:4  F#5:2 D5:2
        Bb5:4. G5:8 Eb5:4 G5:4  A5:4. F5:8 C5:4 F5:4  D6:4. C6:8 Bb5:4 G5:4  G5:4. F5:8 Eb5:4 Bb4:4
        C5:8 D5:8 Eb5:8 G5:8 C6:4 G5:4  A5:8 G5:8 F5:8 A5:8 C6:4 F5:4  F#5:4 A5:4 D6:4 C6:4  A5:2 F#5:4 D5:4"""),
    Part("guitar", OVERDRIVE, "stabs", 72, 28, octave=3, velocity=86, reverb=16),
    Part("strings", STRINGS, "pad", 70, 100, octave=4, velocity=64),
    Part("bass", PICK_BASS, "pulse", 104, 64, octave=2, velocity=100, reverb=10),
    Part("drums", 0, "drums", 94, 64, drums="drive", velocity=100),
])

# The example's file names, each beside the tune it plays.
FILES = {
    "Opening.mid": OPENING,
    "Briefing.mid": BRIEFING,
    "Map1.mid": MARCH,
    "Map2.mid": THREAT,
    "aoi.mid": HEROINE,
    "boss.mid": BOSS,
    "Intermission.mid": INTERMISSION,
    "ending.mid": ENDING,
    # The tune the engine looks for when the fighters have none of their own.
    "default.mid": BATTLE,
}
