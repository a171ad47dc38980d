// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "ModalAnswer.h"
#include "Module1.h"
#include "Palette.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

struct Plane {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    Plane() { AssignStartValues(state); }
};

struct Closer : ShapeDialogCloser {
    int calls = 0;
    void unloadShapeDialogs() override { ++calls; }
};

TEST(Module1, ClearFigureDropsThePictureAndTheCountOnly)
{
    Plane p;
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(kGrey);
    p.canvas.setBackground(picture);
    p.canvas.line(0, 0, 4800, 4800, 0);
    p.state.graphCount = 3;
    p.state.openedFlag = Flag::on();
    p.state.drawnFlag = Flag::on();
    p.state.colorIndex = 5;
    p.module.ClearFigure();
    EXPECT_EQ(CountColor(p.canvas.image(), kWhite), 316 * 316);
    EXPECT_EQ(p.state.graphCount, 0);
    EXPECT_TRUE(p.state.openedFlag.isOn());
    EXPECT_TRUE(p.state.drawnFlag.isOn());
    EXPECT_EQ(p.state.colorIndex, 5);
}

TEST(Module1, GraphLimitWarnsAndClosesTheShapeDialogsAtFour)
{
    Plane p;
    Closer closer;
    p.module.setDialogCloser(&closer);
    p.state.graphCount = 3;
    p.module.CheckGraphLimit();
    EXPECT_EQ(closer.calls, 0);
    p.state.graphCount = 4;
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    p.module.CheckGraphLimit();
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("グラフは同時に4つまでしか表示できません"));
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("警告"));
    EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
    EXPECT_EQ(closer.calls, 1);
}

// Pixel columns of the x-axis 5-unit ticks at a magnification (the ticks span rows 156..160).
int TickMarksOnXAxis(const QImage& img)
{
    int marks = 0;
    for (int x = 0; x < 316; ++x) {
        marks += img.pixel(x, 156) == kBlack && img.pixel(x, 160) == kBlack ? 1 : 0;
    }
    return marks;
}

TEST(Module1, TicksFollowTheMagnificationAndTheirFlags)
{
    struct Case {
        double s;
        int fiveUnitTicks;  // visible on one axis, the origin included
        int unitTicks;
    };
    for (Case c : {Case{1, 11, 53}, Case{2, 5, 27}, Case{0.5, 21, 107}}) {
        Plane p;
        p.state.scaleFactor = c.s;
        p.canvas.setForeColor(0);
        p.module.DrawTicks();
        EXPECT_EQ(TickMarksOnXAxis(p.canvas.image()), c.fiveUnitTicks) << c.s;
        // Without the unit-tick flag nothing stands between the 5-unit ticks.
        EXPECT_EQ(CountColor(p.canvas.image(), kBlack, QRect(0, 157, 316, 1)), c.fiveUnitTicks)
            << c.s;
        p.state.unitTickFlag = Flag::on();
        p.module.DrawTicks();
        int unitColumns = 0;
        for (int x = 0; x < 316; ++x) {
            unitColumns += p.canvas.image().pixel(x, 157) == kBlack ? 1 : 0;
        }
        EXPECT_EQ(unitColumns, c.unitTicks) << c.s;
    }
}

TEST(Module1, TickNumbersOnlyWithTheirFlag)
{
    Plane p;
    p.state.tickNumberFlag = Flag();  // empty: no numbers
    p.module.DrawTicks();
    const int ticksOnly = CountInk(p.canvas.image());
    p.state.tickNumberFlag = Flag::off();
    p.module.DrawTicks();
    EXPECT_EQ(CountInk(p.canvas.image()), ticksOnly);
    p.state.tickNumberFlag = Flag::on();
    p.module.DrawTicks();
    EXPECT_GT(CountInk(p.canvas.image()), ticksOnly + 100);
}

struct Anchor {
    const char* text;
    double x, y;
};

// Whether the black pixels around the label are exactly those of its text written alone at its
// anchor.
bool ShowsText(const QImage& img, const Anchor& a)
{
    Canvas reference;
    reference.pset(a.x, a.y, 15);
    reference.setForeColor(0);
    reference.print(QString::fromLatin1(a.text));
    const QImage& ref = reference.image();
    QRect box;
    for (int y = 0; y < 316; ++y) {
        for (int x = 0; x < 316; ++x) {
            box |= ref.pixel(x, y) == kBlack ? QRect(x, y, 1, 1) : QRect();
        }
    }
    box = box.adjusted(-1, -1, 1, 1).intersected(ref.rect());
    int same = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if ((img.pixel(x, y) == kBlack) != (ref.pixel(x, y) == kBlack)) {
                return false;
            }
            same += ref.pixel(x, y) == kBlack ? 1 : 0;
        }
    }
    return same > 0;
}

// The tick numbers of one magnification, each at its anchor.
struct AnchorCase {
    const char* name;
    double s;
    std::vector<Anchor> anchors;
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class TickNumberAnchors : public ::testing::TestWithParam<AnchorCase> {};

// Every tick-number anchor: a white pixel on a grey picture, with black text starting at it.
TEST_P(TickNumberAnchors, EachNumberStartsAtItsAnchor)
{
    const AnchorCase& c = GetParam();
    Plane p;
    QImage grey(316, 316, QImage::Format_RGB32);
    grey.fill(kGrey);
    p.canvas.setBackground(grey);
    p.state.scaleFactor = c.s;
    p.canvas.setForeColor(0);
    p.module.DrawTickNumbers();
    const QImage& img = p.canvas.image();
    int whites = 0;
    for (const Anchor& a : c.anchors) {
        const int px = UnitToPixel(a.x);
        const int py = UnitToPixel(a.y);
        if (px >= 0) {
            EXPECT_EQ(img.pixel(px, py), kWhite) << a.text << " at " << a.x << "," << a.y;
            ++whites;
        }
        EXPECT_TRUE(ShowsText(img, a)) << a.text << " at " << a.x << "," << a.y;
        EXPECT_EQ(CountColor(img, kBlack, QRect(px - 6, py - 6, 5, 5)), 0) << a.text;
    }
    EXPECT_EQ(CountColor(img, kWhite), whites);
}

INSTANTIATE_TEST_SUITE_P(
    Module1, TickNumberAnchors,
    ::testing::Values(
        AnchorCase{"At100", 1, {{"5", 2810, 2450},   {"10", 3200, 2450},  {"15", 3650, 2450},
                                {"20", 4100, 2450},  {"25", 4450, 2450},  {"-5", 1800, 2450},
                                {"-10", 1300, 2450}, {"-15", 850, 2450},  {"-20", 400, 2450},
                                {"-25", -50, 2450},  {"5", 2250, 1880},   {"10", 2150, 1430},
                                {"15", 2150, 950},   {"20", 2150, 500},   {"25", 2150, 50},
                                {"-5", 2150, 2800},  {"-10", 2050, 3220}, {"-15", 2050, 3680},
                                {"-20", 2050, 4130}, {"-25", 2050, 4570}}},
        AnchorCase{"At200", 2, {{"5", 3250, 2450}, {"10", 4100, 2450}, {"-5", 1390, 2450},
                                {"-10", 420, 2450}, {"5", 2200, 1420}, {"10", 2100, 500},
                                {"-5", 2100, 3230}, {"-10", 2030, 4120}}},
        AnchorCase{"At50", 0.5, {{"10", 2750, 2450},  {"20", 3200, 2450},  {"30", 3660, 2450},
                                 {"40", 4100, 2450},  {"50", 4540, 2450},  {"-10", 1760, 2450},
                                 {"-20", 1320, 2450}, {"-30", 860, 2450},  {"-40", 400, 2450},
                                 {"-50", -50, 2450},  {"10", 2150, 1860},  {"20", 2150, 1400},
                                 {"30", 2150, 950},   {"40", 2150, 500},   {"50", 2150, 60},
                                 {"-10", 2050, 2780}, {"-20", 2050, 3220}, {"-30", 2050, 3660},
                                 {"-40", 2050, 4110}, {"-50", 2050, 4560}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Module1, NoTickNumbersAtAnotherMagnification)
{
    Plane p;
    p.state.scaleFactor = 3;
    p.module.DrawTickNumbers();
    EXPECT_EQ(CountColor(p.canvas.image(), kWhite), 316 * 316);
}

}  // namespace
