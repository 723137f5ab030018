#!/usr/bin/env python3
"""Writes the demo catalog's game icons (assets/demo/icons/<bundle>.png).

Each icon is a 64x64 RGB picture: a background colour with a lighter inner square and a
darker diagonal band, enough to tell the games apart on screen. Run again after changing
the table; the output is deterministic.
"""
import pathlib
import struct
import zlib

SIZE = 64
ICONS = {
    "com.demohub.tilecascade": (52, 120, 220),
    "com.demohub.gemgarden": (60, 170, 90),
    "com.demohub.numberdrift": (230, 150, 40),
    "com.demohub.blockorbit": (150, 70, 200),
    "com.demohub.colorflow": (220, 70, 110),
    "com.playhop.wordlantern": (200, 180, 50),
    "com.playgama.bubblepath": (40, 180, 190),
    "com.demohub.pebblemaze": (120, 110, 100),
}


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour)


def pixel(colour, x, y):
    if abs(x - y) < 6:
        return shade(colour, 0.6)
    if 16 <= x < 48 and 16 <= y < 48:
        return shade(colour, 1.35)
    return colour


def png(colour):
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(colour, x, y)) for x in range(SIZE)) for y in range(SIZE)
    )

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "assets" / "demo" / "icons"
    folder.mkdir(parents=True, exist_ok=True)
    for bundle, colour in ICONS.items():
        (folder / f"{bundle}.png").write_bytes(png(colour))


if __name__ == "__main__":
    main()
