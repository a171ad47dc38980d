// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the canvas picture as a BMP file, without widgets. A read checks the header
// and that the file holds all the pixel data the header claims before the image reader sees it; a
// write goes through a temporary file in the target folder, so a failed write leaves any old file
// as it was.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

enum class BmpError {
    None,
    // reading
    CannotOpen,    // the file cannot be opened for reading
    NotBmp,        // not a BMP picture of a kind the reader knows
    Incomplete,    // shorter than the pixel data its header claims
    TooLarge,      // larger than the image reader's allocation limit
    Unreadable,    // the image reader refused it
    // writing
    NoFolder,      // the target folder does not exist
    IsFolder,      // the target name is an existing folder
    CannotCreate,  // the file cannot be created (permissions, a name the file system refuses)
    WriteFailed,   // writing or replacing failed (for example a full disk)
};

// The reason in Japanese, one sentence, for a message box.
QString BmpErrorText(BmpError error);

// Checks the start of a BMP file (file header and info header) against the file's size: the
// signature, a known header and pixel format (run-length data only of its own pixel size), a
// positive width, a non-zero height, that the file holds bfOffBits + row stride x |height| bytes
// (for run-length data: bfOffBits + biSizeImage), and that the picture has at most 64 million
// pixels and fits the image reader's allocation limit.
BmpError CheckBmpHeader(QByteArrayView head, qint64 fileSize);

class QIODevice;

struct BmpPicture {
    QImage image;  // null unless error is None
    BmpError error = BmpError::None;
};

// A run-length picture is read only as far as the canvas shows it: its top left corner, at most
// Canvas::kPixels square.
BmpPicture ReadBmp(const QString& path);
// The same checks and reading on a device open for reading, from its start (a picture kept in
// memory).
BmpPicture ReadBmp(QIODevice& device);

// Writes the image as a standard BMP file, replacing a file of that name only once the whole new
// file has been written.
BmpError WriteBmp(const QString& path, const QImage& image);
