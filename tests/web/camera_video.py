# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A camera's video as a person holds QR codes up one after another, for
Chromium's fake camera (--use-file-for-fake-video-capture): each code for a
while on white, a blank picture between them. Y4M: one header line, then
each frame's grey values and its two colour planes."""

import subprocess


def program_codes(qr_modules, texts):
    """The texts as the program's QR codes, by the build's qr_modules tool:
    [{"size": n, "dark": [0 or 1, row by row]}]."""
    lines = subprocess.run([str(qr_modules), *texts], capture_output=True, text=True, check=True).stdout.split()
    codes = []
    while lines:
        size = int(lines.pop(0))
        rows, lines = lines[:size], lines[size:]
        codes.append({"size": size, "dark": [int(c) for row in rows for c in row]})
    return codes


def write_video(path, codes, held=12, between=4, width=640, height=480):
    """Writes the video at 10 frames a second; returns its frames."""
    blank = bytes([235]) * (width * height)
    colour = bytes([128]) * (width * height // 2)
    with open(path, "wb") as video:
        video.write(f"YUV4MPEG2 W{width} H{height} F10:1 Ip A1:1 C420jpeg\n".encode("ascii"))
        for code in codes:
            size = code["size"]
            scale = (height - 80) // (size + 8)
            side = (size + 8) * scale
            left, top = (width - side) // 2, (height - side) // 2
            picture = bytearray(blank)
            for y in range(side):
                row = y // scale - 4
                line = bytearray(235 for _ in range(side))
                if 0 <= row < size:
                    for x in range(4 * scale, (size + 4) * scale):
                        if code["dark"][row * size + x // scale - 4]:
                            line[x] = 16
                start = (top + y) * width + left
                picture[start:start + side] = line
            for _ in range(held):
                video.write(b"FRAME\n" + bytes(picture) + colour)
            for _ in range(between):
                video.write(b"FRAME\n" + blank + colour)
    return (held + between) * len(codes)
