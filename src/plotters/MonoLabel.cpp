// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonoLabel.h"

#include <cmath>

namespace {
StatementItem Text(const char* text) { return StatementItem::Text(QString::fromUtf8(text)); }
StatementItem Number(double value) { return StatementItem::Number(value); }
}  // namespace

Statement MonoFunctionLabel(double a, double b)
{
    if (a == 0) {
        return b < 0 ? Statement{Text("y = -"), Number(std::fabs(b))}
                     : Statement{Text("y ="), Number(b)};
    }
    Statement label;
    if (a == 1) {
        label = {Text("y = x")};
    } else if (a == -1) {
        label = {Text("y = - x")};
    } else {
        label = {Text("y ="), Number(a), Text("x")};
    }
    if (b > 0) {
        label.back().text += QStringLiteral(" +");
        label.push_back(Number(b));
    } else if (b < 0) {
        label.back().text += QStringLiteral(" -");
        label.push_back(Number(std::fabs(b)));
    }
    return label;
}
