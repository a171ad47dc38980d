// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircleLabel.h"

#include <cmath>

Statement CircleLabel(double p, double q, double radius)
{
    Statement items;
    QString join = QStringLiteral("x^2 + ");
    if (p != 0) {
        items.push_back(StatementItem::Text(p > 0 ? QStringLiteral("(x -") : QStringLiteral("(x +")));
        items.push_back(StatementItem::Number(std::fabs(p)));
        join = QStringLiteral(")^2 + ");
    }
    if (q != 0) {
        items.push_back(StatementItem::Text(join + (q > 0 ? QStringLiteral("(y -") : QStringLiteral("(y +"))));
        items.push_back(StatementItem::Number(std::fabs(q)));
        items.push_back(StatementItem::Text(QStringLiteral(")^2 = ")));
    } else {
        items.push_back(StatementItem::Text(join + QStringLiteral("y^2 = ")));
    }
    items.push_back(StatementItem::Number(radius * radius));
    return items;
}
