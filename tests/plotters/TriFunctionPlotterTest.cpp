// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cubic plotter on plain inputs: the range check of a, the draw command with and without a
// domain, the colour and label rules, and coefficients whose points leave the range of the canvas.

#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "ModalAnswer.h"
#include "NumberText.h"
#include "Palette.h"
#include "PlaneMapping.h"
#include "ShapeFixture.h"
#include "Statement.h"
#include "frmTriFunction.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

constexpr int kRed = 4;
const QString kRangeText = QStringLiteral("xの3乗の係数は、-100以上、100以下の範囲内のみで指定できます");
const QString kRangeTitle = QStringLiteral("数値の範囲オーバー");

// Every visible pixel write of the canvas with the position and colour it was made at. The canvas
// reports a change when its dirty rectangle stops being empty, so taking the rectangle at each
// report makes one report per write.
struct WriteProbe {
    struct Write {
        double x, y;
        int color;
    };
    std::vector<Write> writes;
    explicit WriteProbe(Canvas& canvas)
    {
        canvas.setChangeNotifier([this, &canvas] {
            writes.push_back({canvas.currentX(), canvas.currentY(), canvas.foreColor()});
            canvas.takeDirty();
        });
    }
    // The x values, in maths units at magnification s, of the writes in the given colour.
    std::vector<double> xs(int color, double s) const
    {
        std::vector<double> out;
        for (const Write& w : writes) {
            if (w.color == color) {
                out.push_back((w.x - plane::kOrigin) / (plane::kUnit * s));
            }
        }
        return out;
    }
};

// The inputs of one cubic dialog, drawn with the cubic plotter as its draw button does. The
// domain lists start on "<", as the dialog sets them up with the domain option on.
struct CubicFixture : ShapeFixture {
    PolynomialInput input{{"", "", "", ""}, {"", "", Relation::Less, Relation::Less, {}, {}}};
    bool erase = false;

    void inRed()
    {
        state.colorFlag = Flag::on();
        state.colorIndex = kRed;
    }

    void coefficients(const QString& a, const QString& b, const QString& c, const QString& d)
    {
        input.coefficients = {a, b, c, d};
    }
    void domain(const QString& low, Relation lower, Relation upper, const QString& high)
    {
        input.domain.low = low;
        input.domain.high = high;
        input.domain.lower = lower;
        input.domain.upper = upper;
    }
    // Four graphs of y = x^3 with their labels: the canvas is full.
    void drawFourGraphs()
    {
        state.showFormulaFlag = Flag::on();
        coefficients("1", "", "", "");
        for (int i = 0; i < 4; ++i) {
            draw();
        }
    }
    void tickErase(bool ticked) { erase = ticked; }
    void draw()
    {
        input.domain.domainFlag = state.domainFlag;
        input.domain.dashFlag = state.dashFlag;
        TriFunctionPlotter plotter(context, input, nullptr);
        ShapeFixture::draw(plotter, erase);
    }
};

constexpr Relation Less = Relation::Less;
constexpr Relation LessOrEqual = Relation::LessOrEqual;
constexpr Relation NoBound = Relation::Blank;

// The formula label as the canvas shows it: the statement written alone at the slot's anchor.
void ExpectLabel(const QImage& image, double anchorY, const Statement& items, int color)
{
    Canvas reference;
    reference.setForeColor(color);
    WriteStatement(reference, 100, anchorY, items);
    const QRect area(0, UnitToPixel(anchorY), 135, 14);  // left of the letter y
    EXPECT_EQ(image.copy(area), reference.image().copy(area)) << StatementText(items).toStdString();
    EXPECT_GT(CountColor(image, PaletteColor(color), area), 10);
}

// Graph-coloured pixels in one pixel column.
int InkInColumn(const QImage& image, int column, int color)
{
    return CountColor(image, PaletteColor(color), QRect(column, 0, 1, Canvas::kPixels));
}

// a at and beyond the ends of its range.
TEST(TriFunctionPlotter, AcceptsAFromMinusToPlusHundred)
{
    for (const char* a : {"100", "-100", "99.99", "abc", ""}) {
        CubicFixture f;
            f.coefficients(QString::fromLatin1(a), "", "", "");
        ModalAnswer none;
        f.draw();
        none.settle();
        EXPECT_EQ(none.seen().size(), 0u) << a;
        EXPECT_EQ(f.state.graphCount, 1) << a;
        EXPECT_EQ(f.state.coefX3, ReadNumber(QString::fromLatin1(a)));
    }
}

TEST(TriFunctionPlotter, RefusesAOutsideItsRangeBeforeAnythingElse)
{
    for (const char* a : {"100.5", "-101", "1E999", "-1E3"}) {
        SCOPED_TRACE(a);
        CubicFixture f;
        f.drawFourGraphs();
        ASSERT_EQ(f.state.graphCount, 4);
        const QImage before = f.canvas.image();
        const AppState stateBefore = f.state;
        f.tickErase(true);
        f.coefficients(QString::fromLatin1(a), "2", "3", "4");
        ModalAnswer answer;
        answer.press(QMessageBox::Ok).press(QMessageBox::Ok);
        f.draw();
        // Only the range message: no erase, no four-graph warning, nothing drawn or read.
        WaitUntil([&answer] { return answer.pending() < 2; });
        WaitUntil([] { return false; }, 50);
        ASSERT_EQ(answer.seen().size(), 1u);
        EXPECT_EQ(answer.seen()[0].text, kRangeText);
        EXPECT_EQ(answer.seen()[0].title, kRangeTitle);
        EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
        EXPECT_EQ(f.canvas.image(), before);
        EXPECT_EQ(f.state.graphCount, 4);
        EXPECT_EQ(f.state.coefX3, 1);
        EXPECT_EQ(f.state.coefX2, stateBefore.coefX2);
    }
}

TEST(TriFunctionPlotter, ErasingWithFourGraphsStartsAgainAtTheFirstSlot)
{
    CubicFixture f;
    f.drawFourGraphs();
    f.tickErase(true);
    f.coefficients("", "", "", "");
    ModalAnswer none;
    f.draw();
    none.settle();
    EXPECT_EQ(none.seen().size(), 0u);
    EXPECT_EQ(f.state.graphCount, 1);
    ExpectLabel(f.canvas.image(), 100, {StatementItem::Text("y = 0")}, 0);
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(0), QRect(0, UnitToPixel(300), 135, 30)), 0);
}

// The x values of the points that one draw of y = 2 sets, in the order it sets them, at
// magnification 0.3: there the whole range -80..80 lies on the canvas, so every point is a visible
// pixel write that the probe sees. The domain is used when lists are given.
std::vector<double> ProbedRun(CubicFixture& f, const char* low = nullptr, Relation lower = Less,
                              Relation upper = Less, const char* high = nullptr)
{
    f.state.scaleFactor = 0.3;
    f.state.dashFlag = Flag::on();
    f.state.domainFlag = Flag::fromTicked(low != nullptr);
    f.inRed();
    f.coefficients("", "", "", "2");
    if (low != nullptr) {
        f.domain(QString::fromLatin1(low), lower, upper, QString::fromLatin1(high));
    }
    WriteProbe probe(f.canvas);
    f.draw();
    for (const WriteProbe::Write& w : probe.writes) {
        if (w.color == kRed) {
            EXPECT_EQ(w.y, 2400 - 27 * 2);
        }
    }
    return probe.xs(kRed, 0.3);
}

// xs[from..to) go up by step.
void ExpectSteps(const std::vector<double>& xs, std::size_t from, std::size_t to, double step)
{
    ASSERT_LE(to, xs.size());
    for (std::size_t i = from + 1; i < to; ++i) {
        ASSERT_NEAR(xs[i] - xs[i - 1], step, step / 20) << i;
    }
}

TEST(TriFunctionPlotter, UnrestrictedRunSetsOneHundredSixtyThousandPoints)
{
    CubicFixture f;
    const std::vector<double> xs = ProbedRun(f);
    ASSERT_EQ(xs.size(), 160000u);
    EXPECT_EQ(xs.front(), -80);
    EXPECT_GT(xs.back(), 79.998);
    EXPECT_LT(xs.back(), 79.9995);
    ExpectSteps(xs, 0, xs.size(), 0.001);
    EXPECT_GT(f.state.plotX, 80);
    // The colour is set before the first point: the point at x = -80 is red.
    EXPECT_EQ(f.canvas.image().pixel(UnitToPixel(240), UnitToPixel(2346)), PaletteColor(kRed));
}

TEST(TriFunctionPlotter, PlotsTheCubicAtEachMagnification)
{
    struct Case {
        double s;
        double x, y;
    };
    // y = x^3 - 3x at a few points on the canvas.
    for (const Case& c : {Case{1, 2, 2}, Case{1, -1, 2}, Case{2, 0.5, -1.375}, Case{0.5, 3, 18}}) {
        CubicFixture f;
        f.state.scaleFactor = c.s;
        f.inRed();
            f.coefficients("1", "", "-3", "");
        f.draw();
        EXPECT_EQ(PixelAtUnits(f.canvas.image(), plane::CanvasX(c.s, c.x), plane::CanvasY(c.s, c.y)),
                  PaletteColor(kRed))
            << c.s << " " << c.x;
    }
}

TEST(TriFunctionPlotter, AllSpacesDomainIsTheWholeCurveSolid)
{
    CubicFixture f;
    const std::vector<double> xs = ProbedRun(f, "-2", NoBound, NoBound, "3");
    ASSERT_EQ(xs.size(), 16000u);
    EXPECT_EQ(xs.front(), -80);
    ExpectSteps(xs, 0, xs.size(), 0.01);
    EXPECT_EQ(f.state.graphCount, 1);
}

TEST(TriFunctionPlotter, DomainDrawsSolidInsideThenDottedLeftThenRight)
{
    CubicFixture f;
    const std::vector<double> xs = ProbedRun(f, "-2", LessOrEqual, Less, "3");
    ASSERT_GT(xs.size(), 501u);
    EXPECT_EQ(xs.front(), -2);
    ExpectSteps(xs, 0, 501, 0.01);
    EXPECT_NEAR(xs[500], 3, 1e-4);
    // Then dotted from -80 up to -2, and from 3 up to 80; nothing dotted in between.
    EXPECT_EQ(xs[501], -80);
    std::size_t right = 502;
    while (right < xs.size() && xs[right] < -2 + 1e-4) {
        ++right;
    }
    ExpectSteps(xs, 501, right, 0.3);
    EXPECT_GT(xs[right - 1], -2.3);
    ASSERT_LT(right, xs.size());
    EXPECT_NEAR(xs[right], 3, 1e-4);
    ExpectSteps(xs, right, xs.size(), 0.3);
    EXPECT_GT(xs.back(), 79.7);
    EXPECT_LE(xs.back(), 80);
    EXPECT_EQ(f.state.graphCount, 1);
}

TEST(TriFunctionPlotter, DottedPartsLeaveGapsWhereTheSolidPartHasNone)
{
    CubicFixture f;
    f.state.domainFlag = Flag::on();
    f.state.dashFlag = Flag::on();
    f.inRed();
    f.coefficients("", "", "1", "");  // y = x
    f.domain("-2", LessOrEqual, Less, "3");
    f.draw();
    const QImage& image = f.canvas.image();
    const auto column = [](double x) { return UnitToPixel(plane::CanvasX(1, x)); };
    // Dotted points at -3.8 and -3.5, 3 and 3.3; nothing between them.
    EXPECT_EQ(InkInColumn(image, column(-3.8), kRed), 1);
    EXPECT_EQ(InkInColumn(image, column(-3.65), kRed), 0);
    EXPECT_EQ(InkInColumn(image, column(-3.5), kRed), 1);
    EXPECT_EQ(InkInColumn(image, column(3.15), kRed), 0);
    EXPECT_EQ(InkInColumn(image, column(3.3), kRed), 1);
    for (double x = -1.9; x < 2.9; x += 0.1) {
        ASSERT_GE(InkInColumn(image, column(x), kRed), 1) << x;
    }
}

TEST(TriFunctionPlotter, ContradictoryDomainDrawsTheAxesAndCountsNothing)
{
    CubicFixture f;
    f.state.domainFlag = Flag::on();
    f.state.colorFlag = Flag::on();
    f.state.showFormulaFlag = Flag::on();
    f.coefficients("1", "", "", "");
    f.domain("", NoBound, NoBound, "");
    f.draw();
    ASSERT_EQ(f.state.colorIndex, 1);
    f.tickErase(true);
    f.domain("3", Less, Less, "3");
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    f.draw();
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("数値の大小関係に矛盾があります"));
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数式エラー"));
    EXPECT_EQ(f.state.graphCount, 0);
    EXPECT_EQ(f.state.colorIndex, 1);
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(0)) > 600, true);  // the axes, anew
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(0), QRect(0, 0, 135, 20)), 0);
    // The next graph takes the same colour and the first slot.
    f.tickErase(false);
    f.domain("", NoBound, NoBound, "");
    f.draw();
    EXPECT_EQ(f.state.graphCount, 1);
    ExpectLabel(f.canvas.image(), 100, {StatementItem::Text("y = x^3")}, 1);
}

TEST(TriFunctionPlotter, LabelsACubicWithoutX3AsTheQuadratic)
{
    CubicFixture f;
    f.state.showFormulaFlag = Flag::on();
    f.coefficients("0", "-2", "", "");
    f.draw();
    ExpectLabel(f.canvas.image(), 100,
                {StatementItem::Text("y = -"), StatementItem::Number(2), StatementItem::Text("x^2")},
                0);
    // And it draws the parabola y = -2x^2.
    EXPECT_EQ(PixelAtUnits(f.canvas.image(), plane::CanvasX(1, 2), plane::CanvasY(1, -8)),
              PaletteColor(0));
}

TEST(TriFunctionPlotter, GraphAndLabelShareTheColourRule)
{
    // Colours off: palette 0 for both, and the index stays.
    {
        CubicFixture f;
        f.state.showFormulaFlag = Flag::on();
        f.state.colorIndex = 6;
            f.coefficients("", "", "", "5");
        f.draw();
        EXPECT_EQ(PixelAtUnits(f.canvas.image(), 2400 + 900, 2400 - 450), PaletteColor(0));
        ExpectLabel(f.canvas.image(), 100, {StatementItem::Text("y ="), StatementItem::Number(5)}, 0);
        EXPECT_EQ(f.state.colorIndex, 6);
    }
    // Colours on: each graph and its label in colorIndex, which advances.
    {
        CubicFixture f;
        f.state.showFormulaFlag = Flag::on();
        f.state.colorFlag = Flag::on();
        f.state.colorIndex = 13;
            f.coefficients("", "", "", "5");
        f.draw();
        f.coefficients("", "", "", "-5");
        f.draw();
        const QImage& image = f.canvas.image();
        EXPECT_EQ(PixelAtUnits(image, 2400 + 900, 2400 - 450), PaletteColor(13));
        EXPECT_EQ(PixelAtUnits(image, 2400 + 900, 2400 + 450), PaletteColor(14));
        ExpectLabel(image, 100, {StatementItem::Text("y ="), StatementItem::Number(5)}, 13);
        ExpectLabel(image, 300, {StatementItem::Text("y = -"), StatementItem::Number(5)}, 14);
        EXPECT_EQ(f.state.colorIndex, 0);
    }
}

// The canvas y is taken term by term from the left: with b = c = 1E30 at x = -1 the x^2 and x
// terms are each far beyond 2400, so the origin's 2400 is lost in the first subtraction and the
// point lands on the canvas's top edge, not on the x axis.
TEST(TriFunctionPlotter, EvaluatesTheCanvasPointTermByTermFromTheLeft)
{
    CubicFixture f;
    f.state.domainFlag = Flag::on();
    f.inRed();
    f.coefficients("", "1E30", "1E30", "");
    f.domain("-1", LessOrEqual, NoBound, "");
    f.draw();
    EXPECT_EQ(PixelAtUnits(f.canvas.image(), 2310, 0), PaletteColor(kRed));
    EXPECT_NE(PixelAtUnits(f.canvas.image(), 2310, 2400), PaletteColor(kRed));

    AppState state;
    state.scaleFactor = 0.5;
    state.coefX3 = 2;
    state.coefX2 = -1;
    state.coefX1 = 3;
    state.coefX0 = 4;
    double cx = 0;
    double cy = 0;
    CubicCanvasPoint(state, -1, cx, cy);
    EXPECT_EQ(cx, 2355);
    EXPECT_EQ(cy, 2490);
}

TEST(CubicCanvasPoint, PointsBeyondTheCanvasRangeAreSkipped)
{
    struct Case {
        const char* b;
        const char* c;
        const char* d;
        bool originShows;  // at x = 0 a finite huge b or c term vanishes; an infinite one is NaN
    };
    const Case cases[] = {{"1E39", "", "", true},          {"", "1E39", "", true},
                          {"", "", "1E39", false},         {"1E308", "", "", false},
                          {"", "-1E308", "", false},       {"", "", "1E308", false},
                          {"1E999", "", "", false},        {"", "1E999", "", false},
                          {"", "", "-1E999", false},       {"1E999", "-1E999", "", false},
                          {"1E308", "1E308", "1E308", false}};
    for (const double s : {0.5, 1.0, 2.0}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.b) + " " + k.c + " " + k.d + " at " + std::to_string(s));
            AppState state;
            AssignStartValues(state);
            state.scaleFactor = s;
            state.coefX3 = 1;
            state.coefX2 = ReadNumber(QString::fromLatin1(k.b));
            state.coefX1 = ReadNumber(QString::fromLatin1(k.c));
            state.coefX0 = ReadNumber(QString::fromLatin1(k.d));
            Canvas canvas;
            QImage expected = canvas.image();
            const CanvasPointOf point = [&state](double x, double& cx, double& cy) {
                CubicCanvasPoint(state, x, cx, cy);
            };
            PlotRun(canvas, state, point, -80, 80, 0.001);
            EXPECT_EQ(canvas.image(), expected);
            EXPECT_GT(state.plotX, 80);
            PlotRun(canvas, state, point, 0, 0, SolidStep);
            if (k.originShows) {
                expected.setPixel(158, 158, PaletteColor(0));
            }
            EXPECT_EQ(canvas.image(), expected);
        }
    }
    // inf - inf: the point is not a number, and the canvas leaves it out.
    AppState state;
    state.scaleFactor = 1;
    state.coefX2 = DBL_MAX;
    state.coefX1 = -DBL_MAX;
    double cx = 0;
    double cy = 0;
    CubicCanvasPoint(state, 2, cx, cy);
    EXPECT_TRUE(std::isnan(cy));
}

}  // namespace
