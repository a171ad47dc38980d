// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text statements: a list of items written back to back at an anchor. A text item is written as
// it is, blanks included; a number item in the print form (see NumberText.h).
#pragma once

#include <QString>

#include <vector>

class Canvas;

struct StatementItem {
    enum class Kind { Text, Number };
    Kind kind = Kind::Text;
    QString text;
    double number = 0;

    static StatementItem Text(const QString& text) { return {Kind::Text, text, 0}; }
    static StatementItem Number(double value) { return {Kind::Number, QString(), value}; }

    bool operator==(const StatementItem&) const = default;
};

using Statement = std::vector<StatementItem>;

// The characters the statement shows, in order.
QString StatementText(const Statement& statement);

// Writes the statement at the anchor: a white pixel at (x, y), which moves the current position
// there, then the items in the canvas's current colour; the position then goes one line lower.
void WriteStatement(Canvas& canvas, double x, double y, const Statement& statement);
