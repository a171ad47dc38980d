// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a graph record that a draw command made is like, for records read from elsewhere (the
// recovery copy): the same rule the dialogs and their text boxes apply.
#pragma once

#include "GraphRecord.h"

namespace graphs {

// The most characters a text box holds (a line edit's own limit where the dialog sets none).
constexpr qsizetype kLongestBoxText = 32767;

// Whether the number-reading rule gives this value for some text: 0, a real exactly, or a
// quotient of decimals of at most 100 significant digits, within the range of a real. A fraction
// of a thousand random digits is none of these.
bool IsReading(const Rational& value);

// Whether a draw command could have made the record: every coefficient a reading, a circle's
// radius not negative ("半径は0以上の数字で入力して下さい"), an ellipse's semi-axes above 0
// ("0よりも大きい係数を指定して下さい"), a domain's bound texts no longer than a text box holds.
bool IsDrawable(const GraphRecord& record);

}  // namespace graphs
