// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDescription.h"

#include "Palette.h"
#include "SolidDomain.h"

#include <QStringList>

#include <algorithm>

namespace {

QString Magnification(double scale)
{
    return QStringLiteral("倍率%1%").arg(QString::number(scale * 100, 'g', 15));
}

// The x over which a polynomial was drawn solid, as the dialog's domain row writes it
// ("-1 <= x < 2", "x >= 0"), with "変域外は破線" where the rest was drawn dotted; empty for a graph
// drawn solid all along.
QString DomainText(const graphs::GraphRecord& record)
{
    const std::optional<graphs::Interval> solid = graphs::SolidDomain(record);
    if (!solid.has_value()) {
        return QString();
    }
    QString text;
    if (solid->empty) {
        text = QStringLiteral("変域なし");
    } else if (solid->low.has_value() && solid->high.has_value()) {
        text = QStringLiteral("%1 %2 x %3 %4")
                   .arg(graphs::RationalText(*solid->low), solid->lowClosed ? "<=" : "<",
                        solid->highClosed ? "<=" : "<", graphs::RationalText(*solid->high));
    } else if (solid->low.has_value()) {
        text = QStringLiteral("x %1 %2").arg(solid->lowClosed ? ">=" : ">",
                                             graphs::RationalText(*solid->low));
    } else if (solid->high.has_value()) {
        text = QStringLiteral("x %1 %2").arg(solid->highClosed ? "<=" : "<",
                                             graphs::RationalText(*solid->high));
    }
    if (record.domain.has_value() && record.domain->dashFlag) {
        text += QStringLiteral("、変域外は破線");
    }
    return text;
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
            QStringList about{PaletteColorName(record.color)};
            if (const QString domain = DomainText(record); !domain.isEmpty()) {
                about << domain;
            }
            if (!oneMagnification) {
                about << Magnification(record.magnification);
            }
            graphs << QStringLiteral("%1(%2)").arg(formula(record), about.join(QStringLiteral("、")));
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
