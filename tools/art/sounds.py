"""The example's sound effects, synthesised: 16-bit mono waves at 22050 Hz."""
import math
import random
import struct

RATE = 22050


class BandPass:
    """A two-pole resonator whose centre may move from sample to sample."""

    def __init__(self, q=6.0):
        self.q = q
        self.low = self.band = 0.0

    def __call__(self, sample, frequency):
        f = 2 * math.sin(math.pi * min(frequency, RATE / 6) / RATE)
        self.low += f * self.band
        high = sample - self.low - self.band / self.q
        self.band += f * high
        return self.band


def smooth_edges(samples, fade=0.004):
    n = int(fade * RATE)
    for i in range(min(n, len(samples))):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def normalised(samples, peak=0.85):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def alarm():
    """A harbour siren: one long wail that rises, holds and falls away."""
    length = 1.5
    phase, out = 0.0, []
    for n in range(int(length * RATE)):
        t = n / RATE
        rise = min(1.0, t / 0.55)
        fall = max(0.0, (t - 1.05) / 0.45)
        pitch = 380 + 520 * math.sin(rise * math.pi / 2) - 360 * fall * fall
        pitch *= 1 + 0.006 * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * pitch / RATE
        tone = sum(math.sin(k * phase) / k for k in (1, 2, 3, 4, 5)) + 0.4 * math.sin(phase * 1.5)
        level = min(1.0, t / 0.15) * (1 - fall) ** 1.5
        out.append(tone * level)
    return out


def launch():
    """A catapult shot: a heavy clunk, then rushing air that sweeps up and away."""
    rng = random.Random("launch")
    rush, body = BandPass(3.0), BandPass(1.5)
    out = []
    for n in range(int(1.0 * RATE)):
        t = n / RATE
        noise = rng.uniform(-1, 1)
        centre = 300 + 2600 * math.sin(math.pi * min(1.0, t / 0.9)) ** 2 * (1 if t < 0.45 else 1 - (t - 0.45))
        swell = math.sin(math.pi * min(1.0, t / 0.95)) ** 0.7
        air = rush(noise, centre) * swell * 0.9 + body(noise, 180) * swell * 0.6
        clunk = math.sin(2 * math.pi * 55 * t) * math.exp(-t * 18) * 1.6
        clang = math.sin(2 * math.pi * 740 * t) * math.exp(-t * 40) * 0.5
        out.append(air + clunk + clang)
    return out


SOUNDS = {"alarm": alarm, "launch": launch}


def wave_bytes(samples):
    samples = smooth_edges(normalised(samples))
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(frames), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(frames))
    return header + frames
