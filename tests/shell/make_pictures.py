#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes BMP pictures of the kinds other programs write into a folder, one <row>.bmp each, and
beside each the reading of an independent decoder (ImageMagick), composited over white (Pillow),
as <row>.ppm.

Pillow and ImageMagick write the kinds they can; the kinds neither writes (run-length 4-bit, a
run-length row with too long a run, 16-bit pixels, bit fields without some channel, top-down rows,
32-bit bit fields) are written byte by byte here.

usage: make_pictures.py FOLDER
"""

import os
import struct
import subprocess
import sys

from PIL import Image

WIDTH, HEIGHT = 37, 23


def photo(width=WIDTH, height=HEIGHT):
    """Colours no palette has, every level of each channel met somewhere; white at the top left."""
    image = Image.new("RGB", (width, height))
    for y in range(height):
        for x in range(width):
            image.putpixel((x, y), ((x * 7 + y * 3) % 256, (x * 11 + y * 29) % 256,
                                    (x * y * 13 + 5) % 256))
    image.putpixel((0, 0), (255, 255, 255))
    image.putpixel((1, 0), (0, 0, 0))
    return image


def photo_with_alpha():
    """Opaque, half-transparent and fully transparent pixels; the transparent ones keep colours."""
    image = photo().convert("RGBA")
    for y in range(HEIGHT):
        for x in range(WIDTH):
            r, g, b, _ = image.getpixel((x, y))
            alpha = (0, 255, (x * 17 + y * 5) % 256)[(x + y) % 3]
            image.putpixel((x, y), (r, g, b, alpha) if alpha else (200, 30, 100, 0))
    return image


def bmp(path, image, bits, info_size=40, compression=0, masks=(), top_down=False, palette=None,
        pixels=None):
    """A BMP file from its parts: the pixels are packed here unless given (run-length data)."""
    width, height = image.size
    if pixels is None:
        rows = []
        for y in range(height):
            row = bytearray()
            for x in range(width):
                r, g, b = image.getpixel((x, y))[:3]
                if bits == 16 and masks == (0xF800, 0x07E0, 0x001F):
                    row += struct.pack("<H", (r >> 3) << 11 | (g >> 2) << 5 | b >> 3)
                elif bits == 16:
                    row += struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | b >> 3)
                elif bits == 24:
                    row += bytes((b, g, r))
                else:
                    value = 0
                    for mask, channel in zip(masks, (r, g, b)):
                        value |= (channel << (mask & -mask).bit_length() - 1) & mask
                    row += struct.pack("<I", value)
            row += bytes(-len(row) % 4)
            rows.append(bytes(row))
        pixels = b"".join(rows if top_down else reversed(rows))
    info = struct.pack("<IiiHHIIiiII", info_size, width, -height if top_down else height, 1, bits,
                       compression, len(pixels), 2835, 2835, len(palette or ()) // 4, 0)
    extra = b""
    if info_size > 40:
        extra = struct.pack("<4I", *(list(masks) + [0] * 4)[:4])
        extra += b"BGRs" + bytes(info_size - 40 - 16 - 4)
    elif masks:
        extra = struct.pack("<%dI" % len(masks), *masks)
    head = info + extra + (palette or b"")
    offset = 14 + len(head)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + head + pixels)


def rle4(path):
    """4-bit run-length data: runs of one colour, literal runs, an end of line after each row."""
    image = photo().quantize(16)
    colours = image.getpalette()[:48]
    colours += [0] * (48 - len(colours))
    palette = b"".join(bytes((colours[3 * i + 2], colours[3 * i + 1], colours[3 * i], 0))
                       for i in range(16))

    def run_at(row, x):
        end = x
        while end < len(row) and row[end] == row[x] and end - x < 255:
            end += 1
        return end - x

    data = bytearray()
    for y in reversed(range(HEIGHT)):
        row = [image.getpixel((x, y)) for x in range(WIDTH)]
        x = 0
        while x < WIDTH:
            end = x
            while end < WIDTH and end - x < 16 and run_at(row, end) < 3:
                end += 1
            if end - x >= 3:
                literal = row[x:end] + [0]
                packed = bytes(literal[i] << 4 | literal[i + 1] for i in range(0, end - x, 2))
                data += bytes((0, end - x)) + packed + bytes(len(packed) % 2)
            else:
                end = x + max(1, min(end - x, 1) if end > x else run_at(row, x))
                data += bytes((end - x, row[x] << 4 | row[x]))
            x = end
        data += b"\x00\x00"
    data[-2:] = b"\x00\x01"
    bmp(path, image.convert("RGB"), 4, compression=2, palette=palette, pixels=bytes(data))


def rle8_long_run(path):
    """8-bit run-length data of whole rows as they are, the first and a middle one with a run
    longer than its row, whose surplus reads like an end of the picture: the surplus is dropped,
    the rows before and after it come out whole."""
    image = photo().quantize(200)
    colours = image.getpalette()[:600]
    colours += [0] * (768 - len(colours))
    palette = b"".join(bytes((colours[3 * i + 2], colours[3 * i + 1], colours[3 * i], 0))
                       for i in range(256))
    data = bytearray()
    for y in reversed(range(HEIGHT)):
        row = [image.getpixel((x, y)) for x in range(WIDTH)]
        if y in (HEIGHT - 1, HEIGHT // 2):
            row += [5, 0, 1, 0, 1]
        data += bytes((0, len(row))) + bytes(row) + bytes(len(row) % 2) + b"\x00\x00"
    data[-2:] = b"\x00\x01"
    bmp(path, image.convert("RGB"), 8, compression=1, palette=palette, pixels=bytes(data))


def magick(source, path, *options):
    subprocess.run(["convert", source, *options, path], check=True)


def main(folder):
    def at(name):
        return os.path.join(folder, name)

    photo().save(at("photo.png"))
    photo_with_alpha().save(at("alpha.png"))
    photo().convert("1", dither=Image.Dither.NONE).save(at("palette1.bmp"))
    magick(at("photo.png"), "BMP3:" + at("palette4.bmp"), "-colors", "16", "-type", "palette")
    photo().quantize(200).save(at("palette8.bmp"))
    rle4(at("rle4.bmp"))
    magick(at("photo.png"), "BMP3:" + at("rle8.bmp"), "-colors", "200", "-type", "palette",
           "-compress", "RLE")
    rle8_long_run(at("rle8_long_run.bmp"))
    bmp(at("rgb555.bmp"), photo(), 16)
    # 5-5-5 pixels under bit fields that name no red bits: red reads 0 everywhere.
    bmp(at("rgb16_zero_masks.bmp"), photo(), 16, compression=3, masks=(0, 0x03E0, 0x001F))
    bmp(at("rgb555_v5.bmp"), photo(), 16, info_size=124)
    bmp(at("rgb565.bmp"), photo(), 16, compression=3, masks=(0xF800, 0x07E0, 0x001F))
    bmp(at("rgb565_v5.bmp"), photo(), 16, info_size=124, compression=3,
        masks=(0xF800, 0x07E0, 0x001F))
    magick(at("photo.png"), "BMP2:" + at("rgb24_core.bmp"), "-type", "truecolor")
    photo().save(at("rgb24.bmp"))
    magick(at("photo.png"), "BMP:" + at("rgb24_v5.bmp"), "-type", "truecolor")
    bmp(at("rgb24_top_down.bmp"), photo(), 24, top_down=True)
    photo().convert("RGBA").save(at("rgb32.bmp"))
    magick(at("alpha.png"), "BMP:" + at("rgb32_alpha.bmp"))
    bmp(at("rgb32_bit_fields.bmp"), photo(), 32, compression=3,
        masks=(0x000000FF, 0x0000FF00, 0x00FF0000))
    photo(400, 350).save(at("larger.bmp"))
    for name in os.listdir(folder):
        if name.endswith(".bmp"):
            decoded = at(name[:-4] + ".decoded.png")
            magick(at(name), "PNG:" + decoded, "-depth", "8")
            read = Image.open(decoded).convert("RGBA")
            over_white = Image.new("RGBA", read.size, (255, 255, 255, 255))
            over_white.alpha_composite(read)
            over_white.convert("RGB").save(at(name[:-4] + ".ppm"))
            os.remove(decoded)


if __name__ == "__main__":
    main(sys.argv[1])
