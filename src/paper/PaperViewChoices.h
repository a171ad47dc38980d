// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The choices 範囲 and 表記 that the export dialog and the fitted print's options share: the
// canvas's range (キャンバスと同じ) or the large view's (大きく表示の範囲, only once the view was
// opened), and the textbook's notation (教科書, the default once the view was opened) or the
// canvas's (画面と同じ, the default before).
#pragma once

#include "PaperView.h"

#include <optional>

class QRadioButton;
class QWidget;

// The two groups side by side, their options made and checked as the defaults say.
QWidget* PaperViewChoices(bool viewOpened, QRadioButton*& canvasRange, QRadioButton*& viewRange,
                          QRadioButton*& textbook, QRadioButton*& asShown);

// What the options say, with the view's range and choices where they are taken.
PaperView ChosenPaperView(const QRadioButton* viewRange, const QRadioButton* textbook,
                          const std::optional<LargeView>& view);
