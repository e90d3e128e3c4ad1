#!/usr/bin/env python3
"""Draws a sonogram of a mono 16-bit WAV as a PNG, to look at what a synthesised sound does
over time: time runs left to right, frequency up on a log scale from 30 Hz to the Nyquist
frequency, brightness is level (a 90 dB range), with the waveform's envelope in a strip below.
Standard library only (no numpy), so it is slow on long sounds but needs nothing installed.

    python3 tools/soundgen/sonogram.py build/gen/resources/sounds/Victory.wav /tmp/victory.png
"""
import cmath
import math
import struct
import sys
import wave
import zlib


def read_wav(path):
    with wave.open(path) as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            sys.exit(f"{path}: expected mono 16-bit PCM")
        n = w.getnframes()
        return w.getframerate(), [s / 32768 for s in struct.unpack(f"<{n}h", w.readframes(n))]


def fft(a):
    n = len(a)
    if n == 1:
        return a
    even, odd = fft(a[0::2]), fft(a[1::2])
    out = [0] * n
    for k in range(n // 2):
        t = cmath.exp(-2j * math.pi * k / n) * odd[k]
        out[k], out[k + n // 2] = even[k] + t, even[k] - t
    return out


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def colour(v):
    """0..1 to a dark-blue, red, yellow, white ramp."""
    v = min(1.0, max(0.0, v))
    return (int(255 * min(1, 3 * v)), int(255 * min(1, max(0, 3 * v - 1))),
            int(255 * max(min(1, 3 * v - 2), 0.35 * (1 - 3 * v) if v < 1 / 3 else 0)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rate, x = read_wav(sys.argv[1])
    size, height, strip = 2048, 300, 60
    width = min(800, max(100, len(x) // 256))
    hop = max(1, (len(x) - 1) // width)
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / size) for i in range(size)]
    lo, hi = math.log(30), math.log(rate / 2)
    rows = [[0] * (3 * width) for _ in range(height + strip)]
    for col in range(width):
        start = col * hop - size // 2
        frame = [(x[start + i] if 0 <= start + i < len(x) else 0) * window[i] for i in range(size)]
        spectrum = fft(frame)
        for row in range(height):
            hz = math.exp(lo + (hi - lo) * (height - 1 - row) / (height - 1))
            k = min(size // 2, int(hz * size / rate))
            power = abs(spectrum[k]) ** 2 / (size / 4) ** 2 + 1e-20
            r, g, b = colour((10 * math.log10(power) + 90) / 90)
            rows[row][3 * col:3 * col + 3] = [r, g, b]
        seg = x[max(0, col * hop):col * hop + hop] or [0]
        peak = max(abs(s) for s in seg)
        bar = int(peak * strip)
        for row in range(strip):
            on = strip - 1 - row < bar
            rows[height + row][3 * col:3 * col + 3] = [200, 200, 200] if on else [20, 20, 20]
    write_png(sys.argv[2], width, height + strip, rows)


if __name__ == "__main__":
    main()
