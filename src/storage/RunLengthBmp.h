// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run-length pixel data of a 4- or 8-bit BMP picture, decoded by the program itself: only the
// part that can be shown is kept, so that a file of a few bytes that claims a huge picture costs
// no more memory than the canvas, and every pixel is defined whatever the data says.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>

class QIODevice;

struct RunLengthLayout {
    int bits = 8;          // 4 or 8
    qint64 width = 0;      // the picture's size, as its header states it
    qint64 height = 0;
    bool topDown = false;  // the first row of the data is the top one (a negative height)
};

// Reads the run-length data from the device's current position to its end-of-picture code (or
// the end of the device) and returns the top left corner of the picture, at most shown in size,
// as RGB32. Pixels the data leaves out (by an end of line, a jump or an early end) have colour 0;
// a run longer than what is left of its row is cut at the row's end; an index beyond the colour
// table is black.
QImage DecodeRunLength(QIODevice& device, const RunLengthLayout& layout,
                       const QList<QRgb>& colours, QSize shown);
