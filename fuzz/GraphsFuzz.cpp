// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers about up to four graphs typed as text: one graph a line, "K:c1;c2;...[|low;R;R;high]"
// with K the kind (0 line, 1 parabola, 2 cubic, 3 vertical line, 4 circle, 5 ellipse), the
// coefficients as typed into the boxes and, for a polynomial, a domain with the relations R
// (0 none chosen, 1 "<", 2 "<=", 3 blank). A graph that no draw command could make (a negative
// radius, a semi-axis of 0 or below: the dialogs refuse them, and so does the rule for records
// read back) is left out, as the program never holds it. Whatever is typed:
//  - the report is written, every coordinate of every point is a finite real and every value
//    text is short enough to read;
//  - the intersections of a pair are the same whichever graph comes first;
//  - no decimal rounds a value that is not 0 to 0.

#include "Answers.h"
#include "ExactNumber.h"
#include "FactsReport.h"
#include "FuzzCheck.h"
#include "Intersections.h"
#include "PointsOfInterest.h"
#include "RecordRules.h"
#include "SolidDomain.h"

#include <QStringList>

#include <cmath>
#include <cstdint>

namespace {

graphs::Relation RelationOf(const QString& text)
{
    switch (text.toInt()) {
    case 1:
        return graphs::Relation::Less;
    case 2:
        return graphs::Relation::LessOrEqual;
    case 3:
        return graphs::Relation::Blank;
    default:
        return graphs::Relation::Unselected;
    }
}

graphs::GraphRecords Records(const QString& text)
{
    graphs::GraphRecords records;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (records.size() == 4 || line.size() < 2 || line[1] != QLatin1Char(':') ||
            line[0] < QLatin1Char('0') || line[0] > QLatin1Char('5')) {
            continue;
        }
        graphs::GraphRecord record;
        record.kind = static_cast<graphs::Kind>(line[0].unicode() - '0');
        const QStringList parts = line.mid(2).split(QLatin1Char('|'));
        const QStringList texts = parts[0].split(QLatin1Char(';'));
        const int count = std::array{2, 3, 4, 1, 3, 4}[static_cast<std::size_t>(record.kind)];
        for (int i = 0; i < count; ++i) {
            record.coefficients.push_back(graphs::ReadExact(texts.value(i)));
        }
        if (parts.size() > 1 && record.kind <= graphs::Kind::Cubic) {
            const QStringList d = parts[1].split(QLatin1Char(';'));
            record.domain = graphs::MakeDomain(d.value(0), d.value(3), RelationOf(d.value(1)),
                                               RelationOf(d.value(2)), true, false);
        }
        if (graphs::IsDrawable(record)) {
            records.push_back(record);
        }
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096) {
        return 0;
    }
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const graphs::GraphRecords records = Records(text);
    // Worked out once, as the program does for the window, the copied text and the tool tip.
    const graphs::Answers answers = graphs::AnswersOf(records);
    const QString report = graphs::FactsReport(records, answers, {});
    FUZZ_CHECK(records.empty() || !report.isEmpty(), "no report for \"%s\"", text.toUtf8().constData());
    for (const graphs::PointOfInterest& p : graphs::PointsOfInterest(answers)) {
        FUZZ_CHECK(std::isfinite(p.point.x) && std::isfinite(p.point.y), "point (%g, %g) in \"%s\"",
                   p.point.x, p.point.y, text.toUtf8().constData());
        FUZZ_CHECK(p.point.xText.size() <= 40 && p.point.yText.size() <= 40, "point %s in \"%s\"",
                   graphs::PointText(p.point).toUtf8().constData(), text.toUtf8().constData());
        for (const QString& coordinate : {p.point.xText, p.point.yText}) {
            FUZZ_CHECK(coordinate != QStringLiteral("≈0.000") && coordinate != QStringLiteral("≈-0.000"),
                       "point %s in \"%s\"", graphs::PointText(p.point).toUtf8().constData(),
                       text.toUtf8().constData());
        }
    }
    for (const graphs::Intersection& pair : answers.intersections) {
        const QString forward = pair.text();
        const QString backward = graphs::Intersect(records[static_cast<std::size_t>(pair.second)],
                                                   records[static_cast<std::size_t>(pair.first)])
                                     .text();
        FUZZ_CHECK(forward == backward, "graphs %d and %d: \"%s\" but \"%s\" in \"%s\"", pair.first,
                   pair.second, forward.toUtf8().constData(), backward.toUtf8().constData(),
                   text.toUtf8().constData());
    }
    return 0;
}
