// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The linear, quadratic and cubic plotters on plain inputs: the curve on the real canvas, its
// label in its slot, and the shared state after the draw command.
#include "DiLabel.h"
#include "ModalAnswer.h"
#include "MonoLabel.h"
#include "ShapeFixture.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"
#include "frmTriFunction.h"

#include <memory>
#include <string>
#include <vector>

namespace {

enum class Kind { Mono, Di, Tri };

// The plotter of the shape, with messages shown without a parent.
std::unique_ptr<Plotter> MakePlotter(Kind kind, DrawContext& context, PolynomialInput input)
{
    switch (kind) {
    case Kind::Mono:
        return std::make_unique<MonoFunctionPlotter>(context, std::move(input), nullptr);
    case Kind::Di:
        return std::make_unique<DiFunctionPlotter>(context, std::move(input), nullptr);
    case Kind::Tri:
        break;
    }
    return std::make_unique<TriFunctionPlotter>(context, std::move(input), nullptr);
}

QRgb At(const ShapeFixture& scene, double mathX, double mathY)
{
    return PixelAtUnits(scene.canvas.image(), 2400 + 90 * mathX, 2400 - 90 * mathY);
}

// The pixels of the first formula slot, compared with the statement written on a fresh canvas
// (with the y axis and its letter, which a long label runs into).
bool LabelReads(const ShapeFixture& scene, const Statement& items, int color)
{
    Canvas expected;
    expected.setForeColor(color);
    WriteStatement(expected, 100, 100, items);
    int right = 0;
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 316; ++x) {
            if ((expected.image().pixel(x, y) | 0xff000000u) != PaletteColor(15)) {
                right = std::max(right, x);
            }
        }
    }
    expected.clear();
    expected.line(2400, 20, 2400, 4780, 0);
    expected.setForeColor(0);
    WriteStatement(expected, 2150, 200, {StatementItem::Text(QStringLiteral("y"))});
    expected.setForeColor(color);
    WriteStatement(expected, 100, 100, items);
    const QRect slot(0, 0, std::min(right + 3, 316), 22);
    return right > 20 && scene.canvas.image().copy(slot) == expected.image().copy(slot);
}

// Quadratic 1, empty, -4 with formulas shown: 16 000 points from -80, the label in slot 1.
TEST(DiFunctionPlotter, DrawsTheParabolaAndItsLabel)
{
    ShapeFixture scene;
    scene.state.showFormulaFlag = Flag::on();
    DiFunctionPlotter plotter(scene.context, {{"1", "", "-4"}, WholeRange()}, nullptr);
    scene.draw(plotter);
    EXPECT_EQ(scene.state.coefX2, 1.0);
    EXPECT_EQ(scene.state.coefX1, 0.0);
    EXPECT_EQ(scene.state.coefX0, -4.0);
    double afterRun = -80;
    for (int i = 0; i < 16000; ++i) {
        afterRun += 0.01;
    }
    EXPECT_EQ(scene.state.plotX, afterRun);  // the loop variable after the 16 000th point
    for (const double x : {0.0, 1.0, 3.0, -3.0, 5.0}) {
        EXPECT_EQ(At(scene, x, x * x - 4), PaletteColor(0)) << x;
    }
    EXPECT_EQ(At(scene, 1, 1), PaletteColor(15));
    EXPECT_TRUE(LabelReads(scene, {StatementItem::Text(QStringLiteral("y = x^2 -")),
                                   StatementItem::Number(4)},
                           0));
    EXPECT_EQ(scene.state.graphCount, 1);
    EXPECT_TRUE(scene.state.drawnFlag.isOn());
    EXPECT_TRUE(scene.state.scaleFixed.isOn());
}

TEST(DiFunctionPlotter, CurveAndLabelTakeTheGraphColourWhichThenAdvances)
{
    ShapeFixture scene;
    scene.useColor(4);
    scene.state.showFormulaFlag = Flag::on();
    scene.state.scaleFactor = 2;
    DiFunctionPlotter plotter(scene.context, {{"-0.5", "2", "1"}, WholeRange()}, nullptr);
    scene.draw(plotter);
    for (const double x : {-2.0, 0.0, 2.0, 4.0}) {
        const double y = -0.5 * x * x + 2 * x + 1;
        EXPECT_EQ(PixelAtUnits(scene.canvas.image(), 2400 + 180 * x, 2400 - 180 * y),
                  PaletteColor(4))
            << x;
    }
    EXPECT_TRUE(LabelReads(scene, DiFunctionLabel(-0.5, 2, 1), 4));
    EXPECT_EQ(scene.state.colorIndex, 5);
}

TEST(MonoFunctionPlotter, DrawsTheLineAndItsLabel)
{
    ShapeFixture scene;
    scene.useColor(2);
    scene.state.showFormulaFlag = Flag::on();
    MonoFunctionPlotter plotter(scene.context, {{"-2", "3"}, WholeRange()}, nullptr);
    scene.draw(plotter);
    EXPECT_EQ(scene.state.lineSlope, -2.0);
    EXPECT_EQ(scene.state.lineOffset, 3.0);
    for (const double x : {-5.0, 0.0, 1.5, 10.0}) {
        EXPECT_EQ(At(scene, x, -2 * x + 3), PaletteColor(2)) << x;
    }
    EXPECT_TRUE(LabelReads(scene, MonoFunctionLabel(-2, 3), 2));
    EXPECT_EQ(scene.state.graphCount, 1);
    EXPECT_EQ(scene.state.colorIndex, 3);
}

// Empty boxes: y = 0 along the x axis, in the graph colour over the black axis, with every
// coefficient 0.
struct EmptyCase {
    const char* name;
    Kind kind;
    Statement label;
    std::vector<double AppState::*> coefficients;
};

class EmptyBoxes : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyBoxes, DrawAlongTheXAxisAndLabelYEqualsZero)
{
    const EmptyCase& c = GetParam();
    ShapeFixture scene;
    scene.useColor(3);
    scene.state.showFormulaFlag = Flag::on();
    for (double AppState::*field : c.coefficients) {
        scene.state.*field = 7;
    }
    scene.draw(*MakePlotter(c.kind, scene.context, {{}, WholeRange()}));
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(3), QRect(0, 158, 316, 1)), 316);
    EXPECT_TRUE(LabelReads(scene, c.label, 3));
    for (double AppState::*field : c.coefficients) {
        EXPECT_EQ(scene.state.*field, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , EmptyBoxes,
    ::testing::Values(
        EmptyCase{"Mono",
                  Kind::Mono,
                  {StatementItem::Text(QStringLiteral("y =")), StatementItem::Number(0)},
                  {&AppState::lineSlope, &AppState::lineOffset}},
        EmptyCase{"Di",
                  Kind::Di,
                  {StatementItem::Text(QStringLiteral("y = 0"))},
                  {&AppState::coefX2, &AppState::coefX1, &AppState::coefX0}},
        EmptyCase{"Tri",
                  Kind::Tri,
                  {StatementItem::Text(QStringLiteral("y = 0"))},
                  {&AppState::coefX3, &AppState::coefX2, &AppState::coefX1, &AppState::coefX0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonoFunctionPlotter, DomainDrawsSolidInsideAndDottedOutside)
{
    ShapeFixture scene;
    scene.state.domainFlag = Flag::on();
    scene.state.dashFlag = Flag::on();
    const DomainInput domain{"-2", "3", Relation::Less, Relation::Less, scene.state.domainFlag,
                             scene.state.dashFlag};
    MonoFunctionPlotter plotter(scene.context, {{"1", ""}, domain}, nullptr);
    scene.draw(plotter);
    const QImage& img = scene.canvas.image();
    // Inside every pixel of the diagonal from (-2, -2) to (3, 3) is set; outside only every
    // fifth or so, at the dotted step of 0.3.
    const auto diagonalInk = [&](double from, double to) {
        int n = 0;
        for (int px = UnitToPixel(2400 + 90 * from); px <= UnitToPixel(2400 + 90 * to); ++px) {
            n += (img.pixel(px, 316 - px) | 0xff000000u) == PaletteColor(0) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(diagonalInk(-1.9, 2.9), UnitToPixel(2400 + 90 * 2.9) - UnitToPixel(2400 - 90 * 1.9) + 1);
    const int dotted = diagonalInk(4, 20);
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 65);
    EXPECT_EQ(scene.state.graphCount, 1);
}

// Coefficients whose points leave the range of the canvas's 32-bit coordinates: those points are
// skipped, and the command completes, counts the graph and writes its label.
struct HugeCase {
    const char* name;
    Kind kind;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

class HugeCoefficients : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugeCoefficients, CompleteWithTheLabelAndOnlyPlaceablePoints)
{
    const HugeCase& c = GetParam();
    ShapeFixture scene;
    scene.useColor(12);
    scene.state.showFormulaFlag = Flag::on();
    const std::unique_ptr<Plotter> plotter =
        MakePlotter(c.kind, scene.context, {{c.a, c.b, c.c, c.d}, WholeRange()});
    ModalAnswer none;
    scene.draw(*plotter);
    none.settle();
    EXPECT_TRUE(none.seen().empty());
    EXPECT_EQ(scene.state.graphCount, 1);
    EXPECT_TRUE(scene.state.drawnFlag.isOn());
    const Statement label = plotter->formulaLabel();
    EXPECT_TRUE(LabelReads(scene, label, 12));
    const QImage& img = scene.canvas.image();
    for (int y = 0; y < 316; ++y) {
        for (int x = 0; x < 316; ++x) {
            ASSERT_TRUE(IsPaletteColor(img.pixel(x, y))) << x << "," << y;
        }
    }
    // Away from the label, the parts that cannot be placed leave no trace.
    EXPECT_EQ(CountColor(img, PaletteColor(12), QRect(0, 30, 316, 286)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , HugeCoefficients,
    ::testing::Values(HugeCase{"B1E39", Kind::Di, "1", "1E39", "", ""},
                      HugeCase{"B1E308", Kind::Di, "1", "1E308", "", ""},
                      HugeCase{"B1E999", Kind::Di, "1", "1E999", "-4", ""},
                      HugeCase{"C1E39", Kind::Di, "1", "", "1E39", ""},
                      HugeCase{"C1E308", Kind::Di, "", "2", "1E308", ""},
                      HugeCase{"C1E999", Kind::Di, "1", "1", "1E999", ""},
                      HugeCase{"NotANumber", Kind::Di, "1E308", "1E308", "1", ""},
                      HugeCase{"Slope1E30", Kind::Mono, "1E30", "1", "", ""},
                      HugeCase{"CubicB1E39", Kind::Tri, "", "1E39", "", ""},
                      HugeCase{"CubicC1E39", Kind::Tri, "", "", "1E39", ""},
                      HugeCase{"CubicD1E39", Kind::Tri, "", "", "", "1E39"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
