// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EllipseLabel.h"

#include <cmath>

namespace {

bool IsUnit(double v) { return v == 1 || v == -1; }

StatementItem Text(const char* text) { return StatementItem::Text(QString::fromLatin1(text)); }

// How the y bracket is written when the y term carries no coefficient.
enum class BareY {
    Regular,     // "(y -" cy ")^2 ="
    Spaced,      // "(y -" cy ") ^ 2 ="
    SpacedTail,  // "(y - " cy ") ^ 2 = " ... ""
};

BareY BareYForm(double cx, double cy, bool yokoUnit)
{
    if (cx > 0) {
        return BareY::SpacedTail;
    }
    if (cy < 0) {
        return BareY::Regular;
    }
    return yokoUnit ? BareY::Spaced : BareY::SpacedTail;
}

}  // namespace

Statement EllipseLabel(double yoko, double tate, double cx, double cy)
{
    const bool yokoUnit = IsUnit(yoko);
    const bool tateUnit = IsUnit(tate);
    const double rightSide = (yoko * tate) * (yoko * tate);
    Statement items;
    if (!yokoUnit) {
        items.push_back(StatementItem::Number(yoko * yoko));
    }
    QString join = QStringLiteral("x^2 +");
    if (cx != 0) {
        items.push_back(Text(cx > 0 ? "(x -" : "(x +"));
        items.push_back(StatementItem::Number(std::fabs(cx)));
        join = QStringLiteral(")^2 +");
    }
    // With a coefficient the y term stands alone after its number; without one it joins the x term.
    QString yHead = join + QLatin1Char(' ');
    if (!tateUnit) {
        items.push_back(StatementItem::Text(join));
        items.push_back(StatementItem::Number(tate * tate));
        yHead.clear();
    }
    if (cy == 0) {
        items.push_back(StatementItem::Text(yHead + QStringLiteral("y^2 =")));
        items.push_back(StatementItem::Number(rightSide));
        return items;
    }
    const BareY form = tateUnit ? BareYForm(cx, cy, yokoUnit) : BareY::Regular;
    yHead += cy > 0 ? QStringLiteral("(y -") : QStringLiteral("(y +");
    if (form == BareY::SpacedTail) {
        yHead += QLatin1Char(' ');
    }
    items.push_back(StatementItem::Text(yHead));
    items.push_back(StatementItem::Number(std::fabs(cy)));
    items.push_back(Text(form == BareY::Regular  ? ")^2 ="
                         : form == BareY::Spaced ? ") ^ 2 ="
                                                 : ") ^ 2 = "));
    items.push_back(StatementItem::Number(rightSide));
    if (form == BareY::SpacedTail) {
        items.push_back(Text(""));
    }
    return items;
}
