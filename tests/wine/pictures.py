#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of the Wine scenario, read with ImageMagick's convert.

  pictures.py outside-text [--line=PIXELS] A.bmp B.bmp SCALE LABEL...
      Compares two saved canvases pixel for pixel outside the text that the program writes on
      them, and fails on the first difference there. The text is where the canvas puts it: the
      axis letters, the tick numbers of the magnification SCALE (1, 2 or 0.5), the formula
      labels LABEL... in the slots 1 to 4, and the magnification label. Each text is masked by
      its box: from its anchor pixel, one em (13 pixels, the canvas font's height) for each
      character and one line high (the em, or PIXELS where one side's font has a taller line),
      with one pixel to spare all round for either renderer's hinting. Prints how many pixels were compared and how many masked; every text box must
      hold ink in both pictures, so that no text went missing on one side.

  pictures.py shown SCREEN.png PICTURE LEFT TOP WIDTH HEIGHT
      Finds PICTURE, exactly and at its own size, inside the rectangle of the screenshot (a
      window's client area), and prints where.
"""
import subprocess
import sys

CANVAS = 316
EM = 13  # the canvas font is 13 pixels high; no character of it is wider
WHITE = (255, 255, 255)


def read(path):
    size = subprocess.run(["identify", "-format", "%w %h", path + "[0]"], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path + "[0]", "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    if len(raw) != width * height * 3:
        sys.exit(f"{path}: {len(raw)} bytes of pixels for {width}x{height}")
    return width, height, raw


def pixel(picture, x, y):
    width, _, raw = picture
    i = 3 * (y * width + x)
    return tuple(raw[i:i + 3])


def px(units):
    """A canvas coordinate in units (4800 to the canvas) as the canvas rounds it to a pixel."""
    return int(units * CANVAS / 4800 + 0.5)


# The tick numbers of each magnification: text and anchor in canvas units.
TICK_NUMBERS = {
    "1": [("5", 2810, 2450), ("10", 3200, 2450), ("15", 3650, 2450), ("20", 4100, 2450),
          ("25", 4450, 2450), ("-5", 1800, 2450), ("-10", 1300, 2450), ("-15", 850, 2450),
          ("-20", 400, 2450), ("-25", -50, 2450), ("5", 2250, 1880), ("10", 2150, 1430),
          ("15", 2150, 950), ("20", 2150, 500), ("25", 2150, 50), ("-5", 2150, 2800),
          ("-10", 2050, 3220), ("-15", 2050, 3680), ("-20", 2050, 4130), ("-25", 2050, 4570)],
    "2": [("5", 3250, 2450), ("10", 4100, 2450), ("-5", 1390, 2450), ("-10", 420, 2450),
          ("5", 2200, 1420), ("10", 2100, 500), ("-5", 2100, 3230), ("-10", 2030, 4120)],
    "0.5": [("10", 2750, 2450), ("20", 3200, 2450), ("30", 3660, 2450), ("40", 4100, 2450),
            ("50", 4540, 2450), ("-10", 1760, 2450), ("-20", 1320, 2450), ("-30", 860, 2450),
            ("-40", 400, 2450), ("-50", -50, 2450), ("10", 2150, 1860), ("20", 2150, 1400),
            ("30", 2150, 950), ("40", 2150, 500), ("50", 2150, 60), ("-10", 2050, 2780),
            ("-20", 2050, 3220), ("-30", 2050, 3660), ("-40", 2050, 4110), ("-50", 2050, 4560)],
}


def texts(scale, labels):
    """Every text on the canvas: (text, anchor x, anchor y) in canvas units."""
    items = [("x", 4700, 2450), ("y", 2150, 200), ("0", 2250, 2450)]
    items += TICK_NUMBERS[scale]
    items += [(label, 100, 100 + 200 * slot) for slot, label in enumerate(labels[:4])]
    percent = {"1": "100", "2": "200", "0.5": "50"}[scale]
    items.append(("倍率 " + percent + " %", 3800, 100))
    return items


def box(text, x, y, line=EM):
    """The pixels that a text may cover, clipped to the canvas: left, top, right, bottom (open)."""
    left, top = px(x) - 1, px(y) - 1
    right, bottom = px(x) + EM * len(text) + 1, px(y) + line + 1
    return max(left, 0), max(top, 0), min(right, CANVAS), min(bottom, CANVAS)


def outside_text(a_path, b_path, scale, labels, line=EM):
    a, b = read(a_path), read(b_path)
    for path, picture in ((a_path, a), (b_path, b)):
        if picture[:2] != (CANVAS, CANVAS):
            sys.exit(f"{path} is {picture[0]}x{picture[1]}, not a {CANVAS}x{CANVAS} canvas")
    masked = bytearray(CANVAS * CANVAS)
    for text, x, y in texts(scale, labels):
        left, top, right, bottom = box(text, x, y, line)
        for path, picture in ((a_path, a), (b_path, b)):
            if all(pixel(picture, i, j) == WHITE
                   for j in range(top, bottom) for i in range(left, right)):
                sys.exit(f"{path}: no ink where \"{text}\" is written ({left}, {top})")
        for j in range(top, bottom):
            masked[j * CANVAS + left:j * CANVAS + right] = b"\1" * (right - left)
    a_raw, b_raw = a[2], b[2]
    differing = [k for k in range(CANVAS * CANVAS)
                 if not masked[k] and a_raw[3 * k:3 * k + 3] != b_raw[3 * k:3 * k + 3]]
    count = sum(masked)
    in_text = sum(1 for k in range(CANVAS * CANVAS)
                  if masked[k] and a_raw[3 * k:3 * k + 3] != b_raw[3 * k:3 * k + 3])
    print(f"{CANVAS * CANVAS - count} pixels compared, {len(differing)} differ; "
          f"{count} masked as text, {in_text} of them differ")
    for k in differing[:10]:
        i, j = k % CANVAS, k // CANVAS
        print(f"  ({i}, {j}): {pixel(a, i, j)} against {pixel(b, i, j)}")
    return 0 if not differing else 1


def shown(screen_path, picture_path, left, top, width, height):
    screen, picture = read(screen_path), read(picture_path)
    pw, ph, raw = picture
    rows = [raw[3 * pw * j:3 * pw * (j + 1)] for j in range(ph)]
    sw = screen[0]
    for y in range(top, top + height - ph + 1):
        for x in range(left, left + width - pw + 1):
            def row(j):
                start = 3 * ((y + j) * sw + x)
                return screen[2][start:start + 3 * pw]
            if all(row(j) == rows[j] for j in range(ph)):
                print(f"shown at ({x}, {y})")
                return 0
    print(f"{picture_path} is not shown in {width}x{height} at ({left}, {top}) of {screen_path}")
    return 1


def main(argv):
    if len(argv) >= 5 and argv[0] == "outside-text" and argv[1].startswith("--line="):
        return outside_text(argv[2], argv[3], argv[4], argv[5:], int(argv[1][len("--line="):]))
    if len(argv) >= 4 and argv[0] == "outside-text":
        return outside_text(argv[1], argv[2], argv[3], argv[4:])
    if len(argv) == 7 and argv[0] == "shown":
        return shown(argv[1], argv[2], *map(int, argv[3:]))
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
