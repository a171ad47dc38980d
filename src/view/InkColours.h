// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a textbook's plane: on a dark board, for a projector in a bright room, the
// background, the light ink of the axes and text, and each graph colour made light enough to
// keep a contrast of at least 4.5:1 against the board; on white paper, a light graph colour made
// dark enough to be read (contrast as the web's accessibility guidelines define it).
#pragma once

#include <QRgb>

namespace view {

// The contrast ratio of two colours, 1 to 21.
double Contrast(QRgb a, QRgb b);

// The board, and the ink of its axes, ticks and text.
QRgb BoardBackground();
QRgb BoardInk();

// The least contrast every graph colour keeps against the board.
constexpr double kBoardContrast = 4.5;

// The colour as it is drawn on the board: itself where it already stands out enough, else mixed
// with white just enough to reach kBoardContrast; black becomes the board's ink.
QRgb OnBoard(QRgb colour);

// The least contrast against white of a text, and of a line, on paper.
constexpr double kPaperTextContrast = 4.5;
constexpr double kPaperLineContrast = 3;

// The colour as it is drawn on white: itself where it keeps the contrast, else mixed with black
// just enough to reach it.
QRgb OnPaper(QRgb colour, double contrast);

}  // namespace view
