// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDescription.h"

#include "Palette.h"

#include <QStringList>

#include <algorithm>

namespace {

QString Magnification(double scale)
{
    return QStringLiteral("倍率%1%").arg(QString::number(scale * 100, 'g', 15));
}

}  // namespace

QString DescribeCanvas(const CanvasScene& scene, const FormulaOf& formula)
{
    const graphs::GraphRecords& records = scene.records;
    const bool oneMagnification =
        std::all_of(records.begin(), records.end(), [&records](const graphs::GraphRecord& r) {
            return r.magnification == records.front().magnification;
        });
    QStringList parts;
    if (records.empty()) {
        parts << QStringLiteral("グラフなし");
    } else {
        QStringList graphs;
        for (const graphs::GraphRecord& record : records) {
            QString colour = PaletteColorName(record.color);
            if (!oneMagnification) {
                colour += QStringLiteral("、") + Magnification(record.magnification);
            }
            graphs << QStringLiteral("%1(%2)").arg(formula(record), colour);
        }
        parts << QStringLiteral("グラフ%1個: %2")
                     .arg(records.size())
                     .arg(graphs.join(QStringLiteral("、")));
    }
    if (scene.picture) {
        parts << QStringLiteral("背景に開いた画像");
    }
    if (!records.empty() && oneMagnification) {
        parts << Magnification(records.front().magnification);
    } else if (records.empty() && scene.fixedMagnification.has_value()) {
        parts << Magnification(*scene.fixedMagnification);
    }
    return parts.join(QStringLiteral("、"));
}
