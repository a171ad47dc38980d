// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The domain rule as a function of its inputs: which runs each pair of relations and each pair of
// bound texts plots, point by point, and the contradiction message.
#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "Domain.h"
#include "ModalAnswer.h"
#include "Palette.h"
#include "PlaneMapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The x values of a run as the rule defines it: repeated addition while not above the end.
std::vector<double> ReferenceRun(double start, double end, double step)
{
    std::vector<double> xs;
    for (double x = start; !(x > end); x += step) {
        xs.push_back(x);
    }
    return xs;
}

struct RunCase {
    double start;
    double end;
    double step;
};

std::vector<double> Runs(const std::vector<RunCase>& runs, bool dash)
{
    std::vector<double> xs;
    for (const RunCase& run : runs) {
        if (run.step == DottedStep && !dash) {
            continue;
        }
        const std::vector<double> part = ReferenceRun(run.start, run.end, run.step);
        xs.insert(xs.end(), part.begin(), part.end());
    }
    return xs;
}

// A canvas, and a point function that records every x it is asked for.
struct DomainFixture {
    AppState state;
    Canvas canvas;
    std::vector<double> xs;
    CanvasPointOf point = [this](double x, double& cx, double& cy) {
        xs.push_back(x);
        cx = plane::CanvasX(1, x);
        cy = plane::CanvasY(1, x);
    };

    DomainFixture() { AssignStartValues(state); }

    bool plot(Relation lower, Relation upper, const QString& low, const QString& high, bool dash,
              double fullStep = SolidStep, Flag domainFlag = Flag::on())
    {
        xs.clear();
        const DomainInput domain{low, high, lower, upper, domainFlag,
                                 dash ? Flag::on() : Flag::off()};
        return PlotOverDomain(canvas, state, domain, point, fullStep, nullptr);
    }
};

constexpr Relation kLess = Relation::Less;
constexpr Relation kLessOrEqual = Relation::LessOrEqual;
constexpr Relation kBlank = Relation::Blank;
constexpr Relation kUnselected = Relation::Unselected;

// The count and the last point come from the rounding of repeated addition: the 16 000th
// addition carries -80 just past 80, and the 500th carries -2 to a value just below 3.
TEST(PlotRun, CountsAndLastPointsFollowRepeatedAddition)
{
    struct Case {
        double start, end;
        std::size_t count;
        double lastAbove, lastBelow;
    };
    for (const Case& c : {Case{-80, 80, 16000, 79.985, 79.995}, Case{-2, 3, 501, 2.9999, 3.0}}) {
        DomainFixture f;
        PlotRun(f.canvas, f.state, f.point, c.start, c.end, SolidStep);
        ASSERT_EQ(f.xs.size(), c.count) << c.start;
        EXPECT_EQ(f.xs.front(), c.start);
        EXPECT_GT(f.xs.back(), c.lastAbove);
        EXPECT_LT(f.xs.back(), c.lastBelow);
        EXPECT_GT(f.state.plotX, c.end);
    }
}

TEST(PlotRun, EqualEndsPlotOnePointAndReversedEndsNone)
{
    DomainFixture f;
    PlotRun(f.canvas, f.state, f.point, 3, 3, SolidStep);
    EXPECT_EQ(f.xs, std::vector<double>{3.0});
    f.xs.clear();
    PlotRun(f.canvas, f.state, f.point, 3, 2, SolidStep);
    EXPECT_TRUE(f.xs.empty());
}

TEST(PlotRun, SetsEachPointInTheCurrentColour)
{
    DomainFixture f;
    f.canvas.setForeColor(12);
    PlotRun(f.canvas, f.state, f.point, -2, 3, SolidStep);
    const QImage& img = f.canvas.image();
    for (double x : {-2.0, 0.0, 2.99}) {
        EXPECT_EQ(PixelAtUnits(img, plane::CanvasX(1, x), plane::CanvasY(1, x)), PaletteColor(12))
            << x;
    }
    EXPECT_EQ(PixelAtUnits(img, plane::CanvasX(1, 3.2), plane::CanvasY(1, 3.2)), PaletteColor(15));
}

// A bound so far out that adding the step no longer changes it would never end; the run starts
// and stops where no magnification can show a point.
TEST(PlotRun, FarBoundsStopAtTenThousandUnits)
{
    DomainFixture f;
    EXPECT_TRUE(f.plot(kLess, kBlank, "-1E999", "", false));
    ASSERT_FALSE(f.xs.empty());
    EXPECT_EQ(f.xs.front(), -10000.0);
    EXPECT_LT(f.xs.back(), 80.0);
    EXPECT_EQ(PixelAtUnits(f.canvas.image(), 2400, 2400), PaletteColor(0));
    EXPECT_TRUE(f.plot(kBlank, kLess, "", "1E300", false));
    EXPECT_LE(f.xs.back(), 10000.0);
    EXPECT_GT(f.xs.back(), 9999.98);
}

TEST(PlotOverDomain, DomainOffIsOneRunOverTheFullRangeWithTheFullStep)
{
    DomainFixture f;
    EXPECT_TRUE(f.plot(kLess, kLess, "5", "3", true, 0.001, Flag::off()));
    EXPECT_EQ(f.xs, ReferenceRun(-80, 80, 0.001));
}

// The one-sided rows, the all-blank row and pairs that match no row.
struct RowCase {
    const char* name;
    Relation lower;
    Relation upper;
    const char* low;
    const char* high;
    std::vector<RunCase> runs;
};

class DomainRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(DomainRows, PlotsTheRowsRuns)
{
    const RowCase& c = GetParam();
    for (bool dash : {false, true}) {
        DomainFixture f;
        EXPECT_TRUE(f.plot(c.lower, c.upper, c.low, c.high, dash));
        EXPECT_EQ(f.xs, Runs(c.runs, dash)) << "dash " << dash;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DomainRows,
    ::testing::Values(
        RowCase{"LessBlank", kLess, kBlank, "-2", "junk", {{-2, 80, SolidStep}, {-80, -2, DottedStep}}},
        RowCase{"LessEqualBlank", kLessOrEqual, kBlank, "-2", "1", {{-2, 80, SolidStep}, {-80, -2, DottedStep}}},
        RowCase{"BlankLess", kBlank, kLess, "junk", "3", {{-80, 3, SolidStep}, {3, 80, DottedStep}}},
        RowCase{"BlankLessEqual", kBlank, kLessOrEqual, "9", "3", {{-80, 3, SolidStep}, {3, 80, DottedStep}}},
        RowCase{"BlankBlank", kBlank, kBlank, "5", "3", {{-80, 80, SolidStep}}},
        RowCase{"NoSelection", kUnselected, kLess, "-2", "3", {}},
        RowCase{"BlankNoSelection", kBlank, kUnselected, "-2", "3", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two-sided procedure: every sub-case for each of the four comparison pairs.
enum class Ends { Plotted, SinglePoint, Contradiction };

struct SubCase {
    const char* name;
    const char* low;
    const char* high;
    std::vector<RunCase> runs;  // for a single point: the point and its dotted runs
    Ends ends;
};

const std::vector<RunCase> kWhole = {{-80, 80, SolidStep}};
std::vector<RunCase> From(double a) { return {{a, 80, SolidStep}, {-80, a, DottedStep}}; }
std::vector<RunCase> UpTo(double b) { return {{-80, b, SolidStep}, {b, 80, DottedStep}}; }
std::vector<RunCase> Between(double a, double b)
{
    return {{a, b, SolidStep}, {-80, a, DottedStep}, {b, 80, DottedStep}};
}

const SubCase kSubCases[] = {
    {"A1BothEmpty", "", "", kWhole, Ends::Plotted},
    {"A2BothZero", "0", "0", From(0), Ends::Plotted},
    {"A2LowZeroHighLetters", "0", "abc", From(0), Ends::Plotted},
    {"A3HighZero", "", "0", UpTo(0), Ends::Plotted},
    {"A3LettersAndZero", "abc", "0", UpTo(0), Ends::Plotted},
    {"A4EqualBounds", "3", "3", Between(3, 3), Ends::SinglePoint},
    {"A4LettersAndEmpty", "abc", "", Between(0, 0), Ends::SinglePoint},
    {"A4BlankZeroIsNotZero", " 0", "0.0", Between(0, 0), Ends::SinglePoint},
    {"B1LowEmpty", "", "5", UpTo(5), Ends::Plotted},
    {"B2HighEmpty", "-5", "", From(-5), Ends::Plotted},
    {"B3Both", "-2", "3", Between(-2, 3), Ends::Plotted},
    {"C1HighEmpty", "5", "", From(5), Ends::Plotted},
    {"C2LowEmpty", "", "-5", UpTo(-5), Ends::Plotted},
    {"C3Both", "5", "3", {}, Ends::Contradiction},
};

struct Pair {
    const char* name;
    Relation lower;
    Relation upper;
    bool singlePointAllowed;
};

const Pair kPairs[] = {
    {"LessLess", kLess, kLess, false},
    {"LessEqualLess", kLessOrEqual, kLess, false},
    {"LessLessEqual", kLess, kLessOrEqual, false},
    {"LessEqualLessEqual", kLessOrEqual, kLessOrEqual, true},
};

class TwoSided : public ::testing::TestWithParam<std::tuple<Pair, SubCase>> {};

TEST_P(TwoSided, PlotsTheSubCase)
{
    const auto& [pair, sub] = GetParam();
    Ends ends = sub.ends;
    if (ends == Ends::SinglePoint && !pair.singlePointAllowed) {
        ends = Ends::Contradiction;
    }
    for (bool dash : {false, true}) {
        DomainFixture f;
        ModalAnswer answer;
        if (ends == Ends::Contradiction) {
            answer.press(QMessageBox::Ok);
        }
        const bool goesOn = f.plot(pair.lower, pair.upper, sub.low, sub.high, dash);
        EXPECT_EQ(goesOn, ends == Ends::Plotted) << "dash " << dash;
        if (ends == Ends::Contradiction) {
            EXPECT_TRUE(f.xs.empty());
            answer.settle();
            ASSERT_EQ(answer.seen().size(), 1u);
            EXPECT_EQ(answer.seen()[0].text, QStringLiteral("数値の大小関係に矛盾があります"));
            EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数式エラー"));
            EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
        } else {
            EXPECT_TRUE(answer.seen().empty());
            EXPECT_EQ(f.xs, Runs(sub.runs, dash)) << "dash " << dash;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TwoSided,
                         ::testing::Combine(::testing::ValuesIn(kPairs),
                                            ::testing::ValuesIn(kSubCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST(PlotOverDomain, SinglePointStaysOnTheCanvas)
{
    DomainFixture f;
    f.canvas.setForeColor(9);
    EXPECT_FALSE(f.plot(kLessOrEqual, kLessOrEqual, "3", "3", false));
    EXPECT_EQ(PixelAtUnits(f.canvas.image(), plane::CanvasX(1, 3), plane::CanvasY(1, 3)),
              PaletteColor(9));
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(9)), 1);
}

TEST(PlotOverDomain, DottedRunsAreNotDrawnBeforeTheDashFlagIsSet)
{
    DomainFixture f;
    ASSERT_TRUE(f.state.dashFlag.isEmpty());
    const DomainInput domain{"-2", "3", kLess, kLess, Flag::on(), f.state.dashFlag};
    EXPECT_TRUE(PlotOverDomain(f.canvas, f.state, domain, f.point, SolidStep, nullptr));
    EXPECT_EQ(f.xs, ReferenceRun(-2, 3, SolidStep));
}

}  // namespace
