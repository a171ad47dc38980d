// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook plane as the renderer writes it, read back from its SVG: every text as a
// textbook sets it (no "^", the minus sign U+2212, O at the origin), tick numbers 1, 2 or 5 x 10^k
// apart none of which overlap or is cut at the edge; and nothing broken for values beyond what
// can show or a view far from the origin.
#include "AppState.h"
#include "PlaneRenderer.h"
#include "PointMarks.h"
#include "Ticks.h"

#include "../graphs/RecordFixture.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using graphs::Kind;
using graphs::Relation;
using graphs::testing::Record;
using graphs::testing::WithDomain;

struct Text {
    QString text;
    QPointF at;  // where it starts, in the SVG's units
};

// The SVG of the view of the records, 1600 x 900 units, with its texts and where they stand.
struct Rendered {
    QByteArray svg;
    std::vector<Text> texts;
};

Rendered Render(const graphs::GraphRecords& records, const QRectF& area, bool points,
                const graphs::WrittenPoints& written = {})
{
    AppState state;
    AssignStartValues(state);
    state.showFormulaFlag = Flag::on();
    state.writtenPoints = written;
    const std::vector<NamedPoint> named = NamedPoints(records);
    PlaneStyle style;
    style.penWidth = 3;
    style.textHeight = 24;
    style.dotSpacing = 12;
    style.notation = Notation::Textbook;
    PlaneView view;
    view.area = area;
    view.textbook.points = points ? &named : nullptr;
    Rendered out;
    QBuffer buffer(&out.svg);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(1600, 900));
    svg.setViewBox(QRect(0, 0, 1600, 900));
    QPainter painter(&svg);
    RenderPlane(painter, QRectF(0, 0, 1600, 900), {state, records, QImage()}, style, view);
    painter.end();
    // QSvgGenerator writes each text as <text x=".." y=".."> inside groups that move nothing.
    QXmlStreamReader xml(out.svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            const QPointF at(xml.attributes().value(QStringLiteral("x")).toDouble(),
                             xml.attributes().value(QStringLiteral("y")).toDouble());
            out.texts.push_back({xml.readElementText().trimmed(), at});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

graphs::GraphRecords Worksheet()
{
    return {WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::LessOrEqual,
                       Relation::Less, "2"),
            Record(Kind::Linear, {"1", "1"}), Record(Kind::Circle, {"2", "1", "0"})};
}

TEST(TextbookPlane, EveryTextIsSetAsATextbookSetsIt)
{
    const Rendered view = Render(Worksheet(), QRectF(-6, -5, 12, 11), true);
    ASSERT_FALSE(view.texts.empty());
    bool origin = false;
    bool root = false;
    for (const Text& t : view.texts) {
        EXPECT_FALSE(t.text.contains(u'^')) << t.text.toStdString();
        EXPECT_FALSE(t.text.contains(u'-')) << t.text.toStdString() << ": U+2212 is the minus sign";
        origin = origin || t.text == QStringLiteral("O");
        root = root || t.text.contains(QStringLiteral("3"));
    }
    EXPECT_TRUE(origin) << "the origin is O";
    EXPECT_TRUE(root);
    // The domain with ≦ and <, and a negative tick number.
    const auto has = [&view](const QString& text) {
        return std::any_of(view.texts.begin(), view.texts.end(),
                           [&text](const Text& t) { return t.text.contains(text); });
    };
    EXPECT_TRUE(has(QStringLiteral("≦")));
    EXPECT_TRUE(has(QStringLiteral("−4")));
    EXPECT_FALSE(view.svg.toLower().contains("nan"));
}

TEST(TextbookPlane, ThePointsWrittenOnTheCanvasAreSetAsATextbookSetsThem)
{
    graphs::WrittenPoints written(2);
    written[0].x = 1;
    written[0].y = -4;
    written[0].text = QStringLiteral("(1, -4)");
    written[1].x = 1 - std::sqrt(2.0);
    written[1].text = QStringLiteral("(1 - √2, 0)");
    const Rendered view = Render(Worksheet(), QRectF(-6, -5, 12, 11), false, written);
    const auto has = [&view](const QString& text) {
        return std::any_of(view.texts.begin(), view.texts.end(),
                           [&text](const Text& t) { return t.text == text; });
    };
    EXPECT_TRUE(has(QStringLiteral("(1, −4)")));
    EXPECT_TRUE(has(QStringLiteral("(1 −")));
    EXPECT_TRUE(has(QStringLiteral(", 0)")));
    // Without 点を表示 no other point is written.
    EXPECT_FALSE(has(QStringLiteral("(−1, 0)")));
    EXPECT_TRUE(Render(Worksheet(), QRectF(-6, -5, 12, 11), true).svg.contains("(−1, 0)"));
}

TEST(TextbookPlane, TickNumbersAreOneTwoOrFiveTimesAPowerOfTenApartAndStayInside)
{
    for (const QRectF& area : {QRectF(-6, -5, 12, 11), QRectF(-0.003, -0.002, 0.006, 0.004),
                               QRectF(-4e5, -3e5, 8e5, 6e5), QRectF(1e6 - 5, 1e6 - 3, 10, 6)}) {
        const Rendered view = Render({Record(Kind::Linear, {"1", "0"})}, area, false);
        // The numbers on one row (the x axis's, or the edge's where it is out of sight): those
        // starting at the row's most common height.
        std::map<long, std::vector<const Text*>> rows;
        for (const Text& t : view.texts) {
            bool number = false;
            QString(t.text).replace(QChar(0x2212), u'-').toDouble(&number);
            if (number) {
                rows[std::lround(t.at.y())].push_back(&t);
            }
        }
        ASSERT_FALSE(rows.empty()) << area.x();
        const auto row = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.second.size() < b.second.size();
        });
        std::vector<double> values;
        for (const Text* t : row->second) {
            values.push_back(QString(t->text).replace(QChar(0x2212), u'-').toDouble());
            EXPECT_GE(t->at.x(), 0) << "cut at the left edge";
            EXPECT_LE(t->at.x(), 1600) << "cut at the right edge";
        }
        ASSERT_GE(values.size(), 3u) << area.x();
        std::sort(values.begin(), values.end());
        const double step = values[1] - values[0];
        const double power = std::pow(10, std::floor(std::log10(step) + 1e-9));
        const double mantissa = step / power;
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 ||
                    std::fabs(mantissa - 5) < 1e-6)
            << step;
        for (std::size_t i = 1; i < values.size(); ++i) {
            // Gaps of one step, or two where the origin's O stands for 0.
            const double gap = (values[i] - values[i - 1]) / step;
            EXPECT_TRUE(std::fabs(gap - 1) < 1e-6 || std::fabs(gap - 2) < 1e-6) << gap;
        }
        // At least 40 units between two ticks.
        EXPECT_GE(step * 1600 / area.width(), 40 * 0.999);
    }
}

TEST(TextbookPlane, ValuesBeyondWhatCanShowDrawNothingBroken)
{
    const graphs::Rational huge = graphs::Rational(boost::multiprecision::cpp_int(1) << 1100);
    graphs::GraphRecord cubic = Record(Kind::Cubic, {"1", "0", "0", "0"});
    cubic.coefficients = {1, huge, -huge, 3};
    graphs::GraphRecord circle = Record(Kind::Circle, {"1", "0", "0"});
    circle.coefficients = {huge, 0, 0};
    graphs::GraphRecord ellipse = Record(Kind::Ellipse, {"1", "1", "0", "0"});
    ellipse.coefficients = {huge, 1, -huge, huge};
    const graphs::GraphRecords records{cubic, circle, ellipse, Record(Kind::VerticalLine, {"-1E300"})};
    for (const QRectF& area : {QRectF(-6, -5, 12, 11), QRectF(-1e7, -1e7, 2e7, 2e7)}) {
        const Rendered view = Render(records, area, true);
        EXPECT_FALSE(view.svg.toLower().contains("nan"));
        EXPECT_FALSE(view.svg.toLower().contains("inf"));
    }
}

}  // namespace
