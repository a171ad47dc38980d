// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zlib streams for files the program writes and reads back: compressed fast, and read back only
// up to a size given in advance, so that a crafted stream cannot make the reader take more memory
// than the file says it needs.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// A zlib stream of the bytes, at the fastest level.
QByteArray Deflate(QByteArrayView bytes);

// The bytes of a zlib stream that holds exactly `size` bytes and nothing after its end; nothing
// when the stream is damaged, holds more or fewer bytes, or is followed by other bytes.
std::optional<QByteArray> Inflate(QByteArrayView stream, qsizetype size);
