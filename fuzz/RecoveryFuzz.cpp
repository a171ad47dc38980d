// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a recovery copy: any bytes as a whole file, and the same bytes with a matching check sum
// appended, so that the reader's checks of the sections, the state and the pictures are reached.
//  - A refused copy carries no picture.
//  - An accepted copy holds two canvas-sized pictures, state values within their ranges and no
//    more graph records than graphs.
//  - Writing an accepted copy and reading it again gives the same copy.

#include "Canvas.h"
#include "FuzzCheck.h"
#include "RecoveryCopy.h"

#include <QCryptographicHash>

#include <cstdint>

namespace {

void Check(const CopyRead& read)
{
    if (read.error != FileProblem::None) {
        FUZZ_CHECK(read.copy.image.isNull() && read.copy.background.isNull(),
                   "a refused copy (%d) carries a picture", int(read.error));
        return;
    }
    const RecoveryCopy& copy = read.copy;
    const QSize canvas(Canvas::kPixels, Canvas::kPixels);
    FUZZ_CHECK(copy.image.size() == canvas && copy.background.size() == canvas,
               "the pictures are %d x %d and %d x %d", copy.image.width(), copy.image.height(),
               copy.background.width(), copy.background.height());
    const AppState& s = copy.state;
    FUZZ_CHECK(s.graphCount >= 0 && s.graphCount <= 4, "graphCount %d", s.graphCount);
    FUZZ_CHECK(s.colorIndex >= 0 && s.colorIndex <= 14, "colorIndex %d", s.colorIndex);
    FUZZ_CHECK(s.scaleFactor == 0.5 || s.scaleFactor == 1 || s.scaleFactor == 2, "scaleFactor %g",
               s.scaleFactor);
    FUZZ_CHECK(s.drawnFlag.isOn(), "an accepted copy with nothing unsaved");
    FUZZ_CHECK(std::ssize(s.graphRecords) <= s.graphCount, "%d graph records for %d graphs",
               int(s.graphRecords.size()), s.graphCount);

    const CopyRead again = DecodeCopy(EncodeCopy(copy));
    FUZZ_CHECK(again.error == FileProblem::None, "the copy written again is refused: %d",
               int(again.error));
    FUZZ_CHECK(again.copy.image == copy.image.convertToFormat(QImage::Format_RGB32) &&
                   again.copy.background == copy.background.convertToFormat(QImage::Format_RGB32),
               "the pictures written again differ");
    FUZZ_CHECK(again.copy.state.graphCount == s.graphCount &&
                   again.copy.state.colorIndex == s.colorIndex &&
                   again.copy.state.currentFilePath == s.currentFilePath &&
                   again.copy.fileLabel == copy.fileLabel && again.copy.state.course == s.course &&
                   again.copy.state.graphRecords == s.graphRecords,
               "the state written again differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Check(DecodeCopy(bytes));
    Check(DecodeCopy(bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256)));
    return 0;
}
