// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactPoint.h"

namespace graphs {

QString PointText(const FactPoint& point)
{
    QString out = QStringLiteral("(") + point.xText + QStringLiteral(", ") + point.yText +
                  QStringLiteral(")");
    if (point.touch == Touch::Axis) {
        out += QStringLiteral("（接する）");
    } else if (point.touch == Touch::Graph) {
        out += QStringLiteral("（接点）");
    }
    if (point.outsideDomain) {
        out += QStringLiteral("（定義域外）");
    }
    return out;
}

QString NoneText() { return QStringLiteral("なし"); }

}  // namespace graphs
