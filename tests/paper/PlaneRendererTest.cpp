// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vector plane against the canvas: each document is drawn through the real plotters on a
// real canvas and rendered from its records at 316 x 316 pixels; the canvas's graph pixels must
// lie within one pixel of a rendered pixel of the same colour, and the labels where the canvas
// writes them.
#include "CurvePaths.h"
#include "PlaneMatch.h"
#include "PlaneRenderer.h"
#include "PointMarks.h"
#include "ShapeFixture.h"

#include <QBuffer>
#include <QPainter>
#if __has_include(<QSvgGenerator>)
#include <QSvgGenerator>
#define KURVIO_TEST_SVG
#endif

#include <cstdio>

namespace {

using graphs::Kind;

// One document: the options, an optional background picture, and its draws in order.
struct Document {
    const char* name;
    double scale = 1;
    bool colour = true;
    bool ticks = true;
    bool numbers = true;
    bool unitTicks = true;
    bool formulas = true;
    bool magnification = true;
    bool marks = true;
    bool background = false;
    std::vector<Draw> draws;
};

DomainInput Between(const char* low, Relation lower, Relation upper, const char* high, bool dash)
{
    DomainInput d;
    d.low = QString::fromLatin1(low);
    d.high = QString::fromLatin1(high);
    d.lower = lower;
    d.upper = upper;
    d.domainFlag = Flag::on();
    d.dashFlag = Flag::fromTicked(dash);
    return d;
}

const auto L = Relation::Less;
const auto LE = Relation::LessOrEqual;
const auto B = Relation::Blank;

std::vector<Document> Documents()
{
    const DomainInput all = WholeRange();
    return {
        {"EveryKindAt100", 1, true, true, true, true, true, true, true, false,
         {{Kind::Quadratic, {"1", "-2", "-3"}, all},
          {Kind::Linear, {"0.5", "2"}, all},
          {Kind::Circle, {"4", "2", "-3"}, all},
          {Kind::Ellipse, {"2", "3", "-1", "2"}, all}}},
        {"CubicAndVerticalLine", 1, true, false, false, false, true, false, false, false,
         {{Kind::Cubic, {"1", "0", "-3", "0"}, all},
          {Kind::VerticalLine, {"-7"}, all},
          {Kind::Linear, {"-1", "-2"}, all}}},
        {"DomainsWithDottedParts", 1, true, true, false, false, true, true, false, false,
         {{Kind::Quadratic, {"1", "-2", "-3"}, Between("-1", LE, L, "2", true)},
          {Kind::Cubic, {"0.1", "0", "-2", "1"}, Between("", L, LE, "3", true)},
          {Kind::Linear, {"2", "1"}, Between("1", L, B, "", true)},
          {Kind::Linear, {"-0.5", "-4"}, Between("-3", L, L, "5", false)}}},
        {"OptionsOffInBlack", 1, false, false, false, false, false, false, false, false,
         {{Kind::Quadratic, {"-0.5", "1", "6"}, all},
          {Kind::Ellipse, {"3", "2", "0", "0"}, all},
          {Kind::Circle, {"0", "5", "5"}, all}}},
        {"At200WithMarks", 2, true, true, true, true, true, true, true, false,
         {{Kind::Circle, {"3", "-2", "1"}, all},
          {Kind::Ellipse, {"1", "2", "1", "-2"}, all},
          {Kind::Quadratic, {"2", "0", "-5"}, Between("-1", L, L, "1.5", true)},
          {Kind::VerticalLine, {"4"}, all}}},
        {"At50", 0.5, true, true, true, true, true, true, true, false,
         {{Kind::Cubic, {"0.05", "-0.5", "-2", "10"}, all},
          {Kind::Ellipse, {"10", "20", "5", "5"}, all},
          {Kind::Linear, {"1", "0"}, Between("-30", LE, LE, "20", true)},
          {Kind::Circle, {"30", "0", "0"}, all}}},
        {"OverABackgroundPicture", 1, true, true, true, false, true, true, true, true,
         {{Kind::Quadratic, {"0.25", "0", "-8"}, all},
          {Kind::Circle, {"6", "-5", "5"}, all}}},
    };
}

class PlaneMatchTest : public ::testing::TestWithParam<Document> {};

TEST_P(PlaneMatchTest, RenderingAtCanvasSizeMatchesTheCanvas)
{
    const Document& doc = GetParam();
    ShapeFixture scene;
    AppState& state = scene.state;
    state.scaleFactor = doc.scale;
    state.colorFlag = Flag::fromTicked(doc.colour);
    state.colorIndex = 9;
    state.tickFlag = Flag::fromTicked(doc.ticks);
    state.tickNumberFlag = Flag::fromTicked(doc.numbers);
    state.unitTickFlag = Flag::fromTicked(doc.unitTicks);
    state.showFormulaFlag = Flag::fromTicked(doc.formulas);
    state.showScaleFlag = Flag::fromTicked(doc.magnification);
    state.centerFlag = Flag::fromTicked(doc.marks);
    state.focusFlag = Flag::fromTicked(doc.marks);
    if (doc.background) {
        scene.canvas.setBackground(TestPicture());
    }
    graphs::GraphRecords records;
    for (const Draw& draw : doc.draws) {
        ASSERT_TRUE(DrawAndRecord(scene.context, draw, records)) << draw.texts.join(' ').toStdString();
    }

    // The draw commands recorded the same graphs; the plane is rendered from their records.
    ASSERT_EQ(state.graphRecords.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_TRUE(state.graphRecords[i] == records[i]) << "record " << i;
    }
    const QImage rendered = RenderAtCanvasSize(state, state.graphRecords, scene.canvas);
    const MatchFigure figure = CompareWithCanvas(scene.canvas, rendered);
    std::printf("[ match ] %s: %d of %d graph pixels (%.2f %%)\n", doc.name, figure.matched,
                figure.total, 100.0 * figure.share());
    EXPECT_GT(figure.total, 500);
    EXPECT_GE(figure.share(), 0.98) << doc.name;
    // And the other way: the rendering adds nothing the canvas does not show.
    const MatchFigure back = NearShare(rendered, scene.canvas.background(), scene.canvas.image());
    std::printf("[ match ] %s, rendered pixels the canvas shows: %.2f %%\n", doc.name,
                100.0 * back.share());
    EXPECT_GE(back.share(), 0.95) << doc.name;
    if (doc.formulas) {
        for (const graphs::GraphRecord& record : records) {
            EXPECT_TRUE(LabelStandsAt(scene.canvas.image(), rendered, record))
                << "formula slot " << record.slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, PlaneMatchTest, ::testing::ValuesIn(Documents()),
                         [](const auto& info) { return std::string(info.param.name); });

// Monochrome: every graph black, the slots told apart by their lines, each label with a sample.
TEST(PlaneRenderer, MonochromeDrawsEveryGraphInBlackWithLineSamples)
{
    ShapeFixture scene;
    scene.state.colorFlag = Flag::on();
    scene.state.colorIndex = 12;
    scene.state.showFormulaFlag = Flag::on();
    graphs::GraphRecords records;
    for (const char* b : {"0", "3", "6", "-6"}) {
        ASSERT_TRUE(DrawAndRecord(scene.context, {Kind::Linear, {"0.5", b}, WholeRange()}, records));
    }
    QImage mono(316, 316, QImage::Format_RGB32);
    mono.fill(Qt::white);
    QPainter painter(&mono);
    RenderPlane(painter, QRectF(0, 0, 316, 316), {scene.state, records, QImage()},
                {Ink::Monochrome, Edges::Sharp, 0});
    painter.end();
    EXPECT_EQ(CountInk(mono, QRect(), 0xff000000u), 0) << "only black and white";
    // Along each line, the share of its columns that carry ink: solid 1, the others less.
    std::vector<double> inked;
    for (const graphs::GraphRecord& record : records) {
        const double b = record.coefficients[1].convert_to<double>();
        int hits = 0;
        int columns = 0;
        for (int px = 200; px < 300; ++px) {
            const double x = (px * 4800.0 / 316 - 2400) / 90;
            const int py = UnitToPixel(2400 - 90 * (0.5 * x + b));
            ++columns;
            bool ink = false;
            for (int dy = -1; dy <= 1; ++dy) {
                ink = ink || mono.pixel(px, py + dy) == 0xff000000u;
            }
            hits += ink ? 1 : 0;
        }
        inked.push_back(static_cast<double>(hits) / columns);
    }
    EXPECT_GT(inked[0], 0.97);
    for (std::size_t i = 1; i < inked.size(); ++i) {
        EXPECT_LT(inked[i], 0.9) << "slot " << i + 1;
        EXPECT_GT(inked[i], 0.4) << "slot " << i + 1;
    }
    // The samples: the label's line reaches further right than the label alone.
    QImage colour(316, 316, QImage::Format_RGB32);
    colour.fill(Qt::white);
    painter.begin(&colour);
    RenderPlane(painter, QRectF(0, 0, 316, 316), {scene.state, records, QImage()},
                {Ink::Colour, Edges::Sharp, 0});
    painter.end();
    for (const graphs::GraphRecord& record : records) {
        const int top = UnitToPixel(100 + 200 * (record.slot - 1));
        const QRect band(0, top, 150, 13);
        const QRect label = BoundsOf(colour.copy(band), PaletteColor(record.color));
        const QRect labelAndSample = BoundsOf(mono.copy(band), 0xff000000u);
        EXPECT_GE(labelAndSample.right(), label.right() + 20) << "slot " << record.slot;
    }
}

// The centre and focus marks are those the draw put on the canvas, whatever the mark options say
// by the time the plane goes on paper.
TEST(PlaneRenderer, MarksAreDrawnAsTheGraphWasDrawn)
{
    ShapeFixture scene;
    scene.useColor(kRed);
    graphs::GraphRecords records;
    scene.state.centerFlag = Flag::off();
    scene.state.focusFlag = Flag::on();
    ASSERT_TRUE(DrawAndRecord(scene.context, {Kind::Circle, {"3", "2", "1"}, WholeRange()}, records));
    ASSERT_TRUE(DrawAndRecord(scene.context, {Kind::Ellipse, {"1", "2", "-3", "-3"}, WholeRange()},
                              records));
    scene.state.centerFlag = Flag::on();
    scene.state.focusFlag = Flag::off();
    const QImage rendered = RenderAtCanvasSize(scene.state, scene.state.graphRecords, scene.canvas);
    const QImage& canvas = scene.canvas.image();
    // The circle about (2, 1) without its centre; the ellipse across 2, up 1 with its foci.
    const QPointF centre(2400 + 2 * 90, 2400 - 90);
    EXPECT_EQ(PixelAtUnits(canvas, centre.x(), centre.y()), 0xffffffffu);
    EXPECT_EQ(PixelAtUnits(rendered, centre.x(), centre.y()), 0xffffffffu) << "no centre mark";
    for (const double side : {-1.0, 1.0}) {
        const QPointF focus(2400 + 90 * (-3 + side * std::sqrt(3.0)), 2400 + 3 * 90);
        const QRgb colour = PaletteColor(records[1].color);
        EXPECT_EQ(PixelAtUnits(canvas, focus.x(), focus.y()), colour);
        EXPECT_EQ(PixelAtUnits(rendered, focus.x(), focus.y()), colour) << "a focus mark";
    }
}

// The points that 図に書き込む wrote, dots and coordinates, stand on the rendering where the canvas
// shows them.
TEST(PlaneRenderer, WrittenPointsStandWhereTheCanvasShowsThem)
{
    ShapeFixture scene;
    scene.useColor(kRed);
    scene.state.showFormulaFlag = Flag::on();
    graphs::GraphRecords records;
    ASSERT_TRUE(DrawAndRecord(scene.context, {Kind::Quadratic, {"1", "-2", "-3"}, WholeRange()}, records));
    ASSERT_TRUE(DrawAndRecord(scene.context, {Kind::Linear, {"-1", "3"}, WholeRange()}, records));
    const QImage before = scene.canvas.image().copy();
    scene.state.writtenPoints =
        WritePointMarks(scene.canvas, scene.state, NamedPoints(scene.state.graphRecords));
    ASSERT_GE(scene.state.writtenPoints.size(), 5u);
    const QImage rendered = RenderAtCanvasSize(scene.state, scene.state.graphRecords, scene.canvas);
    // The pixels the writing set: each one within a pixel of the same colour in the rendering.
    const MatchFigure written = NearShare(scene.canvas.image(), before, rendered);
    std::printf("[ match ] written points: %d of %d pixels (%.2f %%)\n", written.matched,
                written.total, 100.0 * written.share());
    EXPECT_GT(written.total, 100);
    EXPECT_GE(written.share(), 0.97);
    // Without them the rendering has none of those pixels.
    AppState without = scene.state;
    without.writtenPoints.clear();
    const QImage bare = RenderAtCanvasSize(without, without.graphRecords, scene.canvas);
    EXPECT_LT(NearShare(scene.canvas.image(), before, bare).share(), 0.5);
}

// On paper a point's coordinates are smaller than on the canvas: they keep to the side of their
// box that faces the point, so that they stay beside it.
TEST(PlaneRenderer, WrittenCoordinatesOnPaperStayBesideTheirPoint)
{
    struct Row {
        const char* name;
        QRect box;  // canvas pixels; the point is at the canvas's centre pixel (158, 158)
        Qt::Edges facing;
    };
    AppState state;
    AssignStartValues(state);
    graphs::GraphRecords records(1);
    records[0].kind = Kind::VerticalLine;
    records[0].coefficients = {100};
    records[0].slot = 1;
    constexpr int kScale = 8;
    for (const Row& row : {Row{"right and above", QRect(163, 140, 64, 13), Qt::LeftEdge | Qt::BottomEdge},
                           Row{"left and below", QRect(91, 163, 64, 13), Qt::RightEdge | Qt::TopEdge},
                           Row{"above, centred", QRect(127, 140, 64, 13), Qt::BottomEdge}}) {
        graphs::WrittenPoint point;
        point.color = kRed;
        point.text = QStringLiteral("(0, 0)");
        point.textLeft = row.box.left();
        point.textTop = row.box.top();
        point.textWidth = row.box.width();
        point.textHeight = row.box.height();
        state.writtenPoints = {point};
        QImage paper(316 * kScale, 316 * kScale, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        // 4 mm text on a plane 26.7 cm wide: a third of the canvas's text.
        RenderPlane(painter, QRectF(paper.rect()), {state, records, QImage()},
                    {Ink::Colour, Edges::Smooth, 2, 13.0 * kScale / 2.8});
        painter.end();
        const QRect box(row.box.topLeft() * kScale, row.box.size() * kScale);
        // The text's ink, apart from the dot.
        QRect ink;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qRed(paper.pixel(x, y)) > 128 && qGreen(paper.pixel(x, y)) < 128) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_FALSE(ink.isEmpty()) << row.name;
        EXPECT_LT(ink.width(), box.width() * 0.7) << row.name << ": smaller than on the canvas";
        const int near = 2 * kScale;
        const auto check = [&](Qt::Edge edge, int inkSide, int boxSide) {
            if (row.facing & edge) {
                EXPECT_LE(std::abs(inkSide - boxSide), near) << row.name << " edge " << edge;
            }
        };
        check(Qt::LeftEdge, ink.left(), box.left());
        check(Qt::RightEdge, ink.right(), box.right());
        check(Qt::TopEdge, ink.top(), box.top());
        check(Qt::BottomEdge, ink.bottom(), box.bottom());
        if (!(row.facing & (Qt::LeftEdge | Qt::RightEdge))) {
            EXPECT_LE(std::abs(ink.center().x() - box.center().x()), near) << row.name;
        }
    }
}

// Coefficients beyond what the canvas can show, or beyond a double, draw nothing of the graph
// and nothing broken: no crash, and no number that is none in the vector output.
TEST(PlaneRenderer, HugeValuesDrawNothingBroken)
{
    AppState state;
    AssignStartValues(state);
    state.centerFlag = Flag::on();
    state.focusFlag = Flag::on();
    state.showFormulaFlag = Flag::on();
    const graphs::Rational huge = graphs::Rational(boost::multiprecision::cpp_int(1) << 1100);
    const graphs::Rational big(boost::multiprecision::cpp_int("9000000000000000000000"));
    auto record = [](Kind kind, std::vector<graphs::Rational> c, int slot) {
        graphs::GraphRecord r;
        r.kind = kind;
        r.coefficients = std::move(c);
        r.slot = slot;
        return r;
    };
    const graphs::GraphRecords records{
        record(Kind::Cubic, {1, huge, -huge, big}, 1),
        record(Kind::Circle, {huge, 0, 0}, 2),
        record(Kind::Ellipse, {huge, 1, -big, big}, 3),
        record(Kind::VerticalLine, {-huge}, 4),
    };
    QImage image(316, 316, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderPlane(painter, QRectF(0, 0, 316, 316), {state, records, QImage()}, {});
    painter.end();
    // The axes and the labels, nothing in the plane's quadrants away from them.
    EXPECT_GT(CountInk(image), 100);
    EXPECT_EQ(CountInk(image, QRect(200, 200, 100, 100)), 0);
#ifdef KURVIO_TEST_SVG
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(316, 316));
    painter.begin(&svg);
    RenderPlane(painter, QRectF(0, 0, 316, 316), {state, records, QImage()}, {});
    painter.end();
    EXPECT_FALSE(bytes.toLower().contains("inf")) << "a coordinate that is no number";
    EXPECT_FALSE(bytes.toLower().contains("nan")) << "a coordinate that is no number";
#endif
}

// The outlines follow the true curves closely at any resolution, and huge shapes give short
// paths near the canvas.
TEST(CurvePaths, OutlinesAreTrueAndStayNearTheCanvas)
{
    const QRectF near(-5 * 4800, -5 * 4800, 11 * 4800, 11 * 4800);
    // y = 0.1x^3 - 2x + 1: every point of the path on the curve, to a ten-thousandth of a unit.
    const std::vector<double> cubic{0.1, 0, -2, 1};
    const QPainterPath curve = PolynomialPath(cubic, 1, -80, 80);
    for (int i = 0; i <= 200; ++i) {
        const QPointF p = curve.pointAtPercent(i / 200.0);
        const double x = (p.x() - 2400) / 90;
        EXPECT_NEAR(p.y(), PolynomialCanvasY(cubic, 1, x), 1e-4 * 90) << x;
    }
    EXPECT_TRUE(near.contains(curve.boundingRect()));
    // An ellipse at any size within 0.02 units of the true curve.
    for (const double r : {30.0, 2400.0, 1e6}) {
        const QPainterPath ellipse = EllipsePath(2400, 2400 + r / 2 - 100, r, r / 2, 0.02);
        ASSERT_FALSE(ellipse.isEmpty()) << r;
        EXPECT_TRUE(near.contains(ellipse.boundingRect())) << r;
        EXPECT_LT(ellipse.elementCount(), 20000) << r;
        for (int i = 0; i <= 100; ++i) {
            const QPointF p = ellipse.pointAtPercent(i / 100.0);
            const double u = (p.x() - 2400) / r;
            const double v = (p.y() - (2400 + r / 2 - 100)) / (r / 2);
            EXPECT_NEAR(std::sqrt(u * u + v * v), 1, 0.05 / (r / 2)) << r;
        }
    }
    // Far away, or too steep for any point to show: nothing, quickly.
    EXPECT_TRUE(EllipsePath(1e12, 0, 10, 10, 0.02).isEmpty());
    EXPECT_TRUE(EllipsePath(2400, 2400, 9e99, 9e99, 0.02).isEmpty());
    EXPECT_TRUE(PolynomialPath({9e99, 1}, 1, -80, 80).isEmpty() ||
                near.contains(PolynomialPath({9e99, 1}, 1, -80, 80).boundingRect()));
    EXPECT_TRUE(near.contains(PolynomialPath({1e6, 0, 0}, 1, -80, 80).boundingRect()));
}

}  // namespace
