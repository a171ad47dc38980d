// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiLabel.h"

#include <cmath>

namespace {

// Adds a text to the statement, joined to a text item that ends it.
void AddText(Statement& label, const QString& text)
{
    if (!label.empty() && label.back().kind == StatementItem::Kind::Text) {
        label.back().text += text;
    } else {
        label.push_back(StatementItem::Text(text));
    }
}

enum class Place { Leading, Following };

// One term coef * power; an empty power is the constant. Nothing for a zero coefficient.
void AddTerm(Statement& label, double coef, const QString& power, Place place)
{
    if (coef == 0) {
        return;
    }
    const bool unit = !power.isEmpty() && std::fabs(coef) == 1;
    if (coef < 0) {
        AddText(label, QStringLiteral(" -"));
    } else if (place == Place::Following) {
        AddText(label, QStringLiteral(" +"));
    }
    if (unit) {
        AddText(label, QLatin1Char(' ') + power);
        return;
    }
    label.push_back(StatementItem::Number(std::fabs(coef)));
    if (!power.isEmpty()) {
        AddText(label, power);
    }
}

}  // namespace

Statement DiFunctionLabel(double a, double b, double c)
{
    Statement label{StatementItem::Text(QStringLiteral("y ="))};
    Place place = Place::Leading;
    for (const auto& [coef, power] : {std::pair{a, QStringLiteral("x^2")},
                                      std::pair{b, QStringLiteral("x")},
                                      std::pair{c, QString()}}) {
        AddTerm(label, coef, power, place);
        if (coef != 0) {
            place = Place::Following;
        }
    }
    if (place == Place::Leading) {
        AddText(label, QStringLiteral(" 0"));
    }
    return label;
}
