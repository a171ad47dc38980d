// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointList.h"

#include <QStringList>

#include <algorithm>

namespace graphs {

FactPoint MakePoint(const Value& x, const Value& y, Touch touch)
{
    FactPoint point;
    point.xText = x.text();
    point.yText = y.text();
    point.x = x.toDouble();
    point.y = y.toDouble();
    point.touch = touch;
    return point;
}

void SortPoints(std::vector<FactPoint>& points)
{
    std::stable_sort(points.begin(), points.end(), [](const FactPoint& p, const FactPoint& q) {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
}

QString PointsText(const std::vector<FactPoint>& points)
{
    if (points.empty()) {
        return NoneText();
    }
    QStringList texts;
    for (const FactPoint& point : points) {
        texts << PointText(point);
    }
    return texts.join(QStringLiteral(", "));
}

QString WithUnbreakablePoints(const QString& text)
{
    QString out = text;
    int depth = 0;
    for (QChar& c : out) {
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            depth = std::max(0, depth - 1);
        } else if (c == QLatin1Char(' ') && depth > 0) {
            c = QChar(0x00A0);
        }
    }
    return out;
}

}  // namespace graphs
