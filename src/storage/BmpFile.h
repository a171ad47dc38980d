// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the canvas picture as a BMP file, without widgets. A read checks the header
// and that the file holds all the pixel data the header claims before the image reader sees it; a
// write goes through a temporary file in the target folder, so a failed write leaves any old file
// as it was.
#pragma once

#include "FileProblem.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Checks the start of a BMP file (file header and info header) against the file's size: the
// signature, a known header and pixel format (run-length data only of its own pixel size), a
// positive width, a non-zero height, that the file holds bfOffBits + row stride x |height| bytes
// (for run-length data: bfOffBits + biSizeImage), and that the picture has at most 64 million
// pixels and fits the image reader's allocation limit: None, NotBmp, Incomplete or
// PictureTooLarge.
FileProblem CheckBmpHeader(QByteArrayView head, qint64 fileSize);

class QIODevice;

struct BmpPicture {
    QImage image;  // null unless error is None
    // None, or why the picture cannot be opened: CannotOpen, the header's problems, or
    // PictureDamaged.
    FileProblem error = FileProblem::None;
};

// A run-length picture is read only as far as the canvas shows it: its top left corner, at most
// Canvas::kPixels square.
BmpPicture ReadBmp(const QString& path);
// The same checks and reading on a device open for reading, from its start (a picture kept in
// memory).
BmpPicture ReadBmp(QIODevice& device);

// Writes the image as a standard BMP file, replacing a file of that name only once the whole new
// file has been written: None, a problem of WriteTargetProblem, CannotCreate or WriteFailed.
FileProblem WriteBmp(const QString& path, const QImage& image);
