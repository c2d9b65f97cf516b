#!/usr/bin/env python3
"""Draws the 32 x 32, 16-colour window icon and writes it as XPM.

A cyan square ruled by a blue grid every 8 pixels, with the red letters "NG"
(National Grid) drawn twice the size of a 5 x 7 pixel font. The XPM is C
source, so the window includes it directly; the build turns it into the PNG
that is installed for the desktop.

Usage: data/make-icon.py > data/zoridivod.xpm
"""

SIZE = 32

# The sixteen colours of a 4-bit desktop palette; the icon uses four of them.
PALETTE = [
    ("k", "#000000"), ("r", "#800000"), ("g", "#008000"), ("y", "#808000"),
    ("n", "#000080"), ("m", "#800080"), ("t", "#008080"), ("s", "#C0C0C0"),
    ("d", "#808080"), ("R", "#FF0000"), ("G", "#00FF00"), ("Y", "#FFFF00"),
    ("B", "#0000FF"), ("M", "#FF00FF"), ("c", "#00FFFF"), ("w", "#FFFFFF"),
]

GLYPHS = {
    "N": ["X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X"],
    "G": [".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXX."],
}


def draw():
    pixels = [["c"] * SIZE for _ in range(SIZE)]
    for i in range(SIZE):
        for line in (0, 8, 16, 24, SIZE - 1):
            pixels[line][i] = "B"
            pixels[i][line] = "B"
    scale, left, top = 2, 5, 9
    for glyph in "NG":
        for row, bits in enumerate(GLYPHS[glyph]):
            for col, bit in enumerate(bits):
                if bit == "X":
                    for dy in range(scale):
                        for dx in range(scale):
                            pixels[top + row * scale + dy][left + col * scale + dx] = "R"
        left += 5 * scale + 2
    return pixels


def main():
    pixels = draw()
    print("/* XPM */")
    print("static const char* const zoridivod_xpm[] = {")
    print(f'"{SIZE} {SIZE} {len(PALETTE)} 1",')
    for key, colour in PALETTE:
        print(f'"{key} c {colour}",')
    rows = ['"' + "".join(row) + '"' for row in pixels]
    print(",\n".join(rows))
    print("};")


if __name__ == "__main__":
    main()
