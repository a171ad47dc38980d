// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the dark board and of textbook text on paper keep their contrast.
#include "InkColours.h"
#include "Palette.h"

#include <gtest/gtest.h>

namespace {

TEST(InkColours, EveryGraphColourStandsOutOnTheBoard)
{
    EXPECT_NEAR(view::Contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21, 1e-9);
    EXPECT_GE(view::Contrast(view::BoardInk(), view::BoardBackground()), 7);
    for (int i = 0; i < kPaletteSize; ++i) {
        const QRgb board = view::OnBoard(PaletteColor(i));
        EXPECT_GE(view::Contrast(board, view::BoardBackground()), view::kBoardContrast) << i;
        // Made lighter, never another hue: each channel moves towards white.
        EXPECT_GE(qRed(board), qRed(PaletteColor(i))) << i;
        EXPECT_GE(qGreen(board), qGreen(PaletteColor(i))) << i;
        EXPECT_GE(qBlue(board), qBlue(PaletteColor(i))) << i;
    }
    // A colour that already stands out is kept.
    EXPECT_EQ(view::OnBoard(qRgb(255, 255, 0)), qRgb(255, 255, 0));
}

TEST(InkColours, LightColoursAreDarkenedOnPaperUntilTheyCanBeRead)
{
    for (int i = 0; i < kPaletteSize - 1; ++i) {
        const QRgb text = view::OnPaper(PaletteColor(i), view::kPaperTextContrast);
        EXPECT_GE(view::Contrast(text, qRgb(255, 255, 255)), view::kPaperTextContrast) << i;
    }
    EXPECT_EQ(view::OnPaper(PaletteColor(0), view::kPaperTextContrast), PaletteColor(0));
    const QRgb yellow = view::OnPaper(qRgb(255, 255, 0), view::kPaperLineContrast);
    EXPECT_GE(view::Contrast(yellow, qRgb(255, 255, 255)), view::kPaperLineContrast);
    EXPECT_EQ(qBlue(yellow), 0) << "still a yellow";
}

}  // namespace
