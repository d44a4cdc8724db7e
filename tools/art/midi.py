"""Standard MIDI files of format 1: one conductor track for the tempo, one track for each part."""
import struct

TICKS = 480  # per quarter note


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name):
        self.events = []  # (tick, order, bytes); note-offs sort before note-ons at the same tick
        self.meta(0, 0x03, name.encode("ascii"))

    def meta(self, tick, kind, data):
        self.events.append((tick, 1, bytes((0xFF, kind)) + variable_length(len(data)) + data))

    def control(self, tick, channel, number, value):
        self.events.append((tick, 1, bytes((0xB0 | channel, number, value))))

    def program(self, tick, channel, number):
        self.events.append((tick, 1, bytes((0xC0 | channel, number))))

    def note(self, tick, length, channel, key, velocity):
        if not 0 <= key <= 127 or length <= 0:
            return
        self.events.append((tick, 2, bytes((0x90 | channel, key, max(1, min(127, velocity))))))
        self.events.append((tick + length, 0, bytes((0x80 | channel, key, 0))))

    def chunk(self, end):
        data = bytearray()
        last = 0
        for tick, _, event in sorted(self.events, key=lambda e: (e[0], e[1])):
            tick = min(tick, end)
            data += variable_length(tick - last) + event
            last = tick
        # Every track ends exactly at the end of the last bar, so that a loop has no gap.
        data += variable_length(end - last) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def conductor(tempo_bpm, beats_per_bar=4):
    track = Track("tempo")
    track.meta(0, 0x51, struct.pack(">I", round(60_000_000 / tempo_bpm))[1:])
    track.meta(0, 0x58, bytes((beats_per_bar, 2, 24, 8)))
    return track


def smf(tracks, end):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(track.chunk(end) for track in tracks)
