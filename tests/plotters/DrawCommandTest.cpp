// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "DrawCommand.h"
#include "ModalAnswer.h"
#include "Module1.h"
#include "Palette.h"
#include "ShapeFixture.h"

#include <gtest/gtest.h>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

struct Listener : DrawListener {
    int drawn = 0;
    void graphDrawn() override { ++drawn; }
};

// A plotter that sets one pixel at the canvas centre in the graph colour.
struct DotPlotter : Plotter {
    AppState& state;
    Canvas& canvas;
    Outcome outcome = Outcome::Continue;
    int plotted = 0;
    DotPlotter(AppState& s, Canvas& c) : state(s), canvas(c) {}
    Outcome plot() override
    {
        ++plotted;
        canvas.setForeColor(GraphColor(state));
        canvas.pset(1000, 1000);
        return outcome;
    }
    Statement formulaLabel() const override { return {StatementItem::Text(QStringLiteral("y"))}; }
    // A vertical line at the number of the plot.
    graphs::GraphRecord record() const override
    {
        graphs::GraphRecord record;
        record.kind = graphs::Kind::VerticalLine;
        record.coefficients = {plotted};
        return record;
    }
};

struct Fixture {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    Listener listener;
    DrawContext context{state, module, canvas, &listener};
    DotPlotter plotter{state, canvas};
    Fixture() { AssignStartValues(state); }
};

TEST(DrawCommand, DrawsAxesLettersCountsAndBooksTheGraph)
{
    Fixture f;
    EXPECT_TRUE(RunDrawCommand(f.context, false, f.plotter));
    const QImage& img = f.canvas.image();
    EXPECT_EQ(img.pixel(UnitToPixel(20), 158), kBlack);
    EXPECT_EQ(img.pixel(UnitToPixel(4780), 158), kBlack);
    EXPECT_EQ(img.pixel(158, UnitToPixel(20)), kBlack);
    EXPECT_EQ(img.pixel(0, 158), qRgb(255, 255, 255));
    EXPECT_GT(CountColor(img, kBlack, QRect(UnitToPixel(4700), 162, 8, 13)), 3);  // x
    EXPECT_EQ(f.state.graphCount, 1);
    EXPECT_TRUE(f.state.drawnFlag.isOn());
    EXPECT_TRUE(f.state.scaleFixed.isOn());
    EXPECT_EQ(f.listener.drawn, 1);
    EXPECT_EQ(f.state.colorIndex, 0);
}

TEST(DrawCommand, ColoursCycleThroughFifteenAndSkipWhite)
{
    Fixture f;
    f.state.colorFlag = Flag::on();
    std::vector<int> seen;
    for (int i = 0; i < 16; ++i) {
        seen.push_back(f.state.colorIndex);
        ASSERT_TRUE(RunDrawCommand(f.context, true, f.plotter));
        EXPECT_EQ(f.canvas.image().pixel(UnitToPixel(1000), UnitToPixel(1000)),
                  PaletteColor(seen.back()));
    }
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen[14], 14);
    EXPECT_EQ(seen[15], 0);
}

TEST(DrawCommand, FifthGraphMeetsTheLimitAndDrawsNothing)
{
    Fixture f;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(RunDrawCommand(f.context, false, f.plotter));
    }
    const QImage before = f.canvas.image();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    EXPECT_FALSE(RunDrawCommand(f.context, false, f.plotter));
    answer.settle();
    EXPECT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(f.canvas.image(), before);
    EXPECT_EQ(f.state.graphCount, 4);
    EXPECT_EQ(f.plotter.plotted, 4);
    // With the erase box ticked the limit is never met, and the label takes the first slot again.
    f.state.showFormulaFlag = Flag::on();
    EXPECT_TRUE(RunDrawCommand(f.context, true, f.plotter));
    EXPECT_EQ(f.state.graphCount, 1);
    EXPECT_TRUE(TextShows(f.canvas.image(), 100, 100, 0, QStringLiteral("y")));
    EXPECT_EQ(CountColor(f.canvas.image(), kBlack, QRect(0, UnitToPixel(300), 100, 13)), 0);
}

TEST(DrawCommand, EndingInThePlotterLeavesCountsAndFlags)
{
    Fixture f;
    f.state.colorFlag = Flag::on();
    f.plotter.outcome = Outcome::End;
    EXPECT_FALSE(RunDrawCommand(f.context, false, f.plotter));
    EXPECT_EQ(f.state.graphCount, 0);
    EXPECT_EQ(f.state.colorIndex, 0);
    EXPECT_TRUE(f.state.drawnFlag.isOff());
    EXPECT_TRUE(f.state.scaleFixed.isOff());
    EXPECT_EQ(f.listener.drawn, 0);
    EXPECT_GT(CountColor(f.canvas.image(), kBlack), 300);  // the axes stay
}

TEST(DrawCommand, EveryCountedGraphAddsItsRecordAndAnEraseEmptiesThemFirst)
{
    Fixture f;
    f.state.colorFlag = Flag::on();
    f.state.colorIndex = 13;
    f.state.scaleFactor = 2;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunDrawCommand(f.context, false, f.plotter));
    }
    f.plotter.outcome = Outcome::End;
    EXPECT_FALSE(RunDrawCommand(f.context, false, f.plotter));
    ASSERT_EQ(f.state.graphRecords.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const graphs::GraphRecord& record = f.state.graphRecords[i];
        EXPECT_EQ(record.coefficients, std::vector<graphs::Rational>{i + 1});
        EXPECT_EQ(record.color, (13 + i) % 15);
        EXPECT_EQ(record.slot, i + 1);
        EXPECT_EQ(record.magnification, 2);
    }
    // The limit adds nothing; an erase that ends in the plotter leaves none.
    f.plotter.outcome = Outcome::Continue;
    ASSERT_TRUE(RunDrawCommand(f.context, false, f.plotter));
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    EXPECT_FALSE(RunDrawCommand(f.context, false, f.plotter));
    EXPECT_EQ(f.state.graphRecords.size(), 4u);
    f.plotter.outcome = Outcome::End;
    EXPECT_FALSE(RunDrawCommand(f.context, true, f.plotter));
    EXPECT_TRUE(f.state.graphRecords.empty());
    f.plotter.outcome = Outcome::Continue;
    f.state.colorFlag = Flag::off();
    ASSERT_TRUE(RunDrawCommand(f.context, true, f.plotter));
    ASSERT_EQ(f.state.graphRecords.size(), 1u);
    EXPECT_EQ(f.state.graphRecords[0].slot, 1);
    EXPECT_EQ(f.state.graphRecords[0].color, 0);
}

TEST(DrawCommand, FormulaSlotsStackAndTheScaleLabelSitsTopRight)
{
    Fixture f;
    f.state.showFormulaFlag = Flag::on();
    f.state.showScaleFlag = Flag::on();
    QImage grey(316, 316, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    f.canvas.setBackground(grey);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(RunDrawCommand(f.context, false, f.plotter));
    }
    const QImage& img = f.canvas.image();
    for (double y : {100, 300, 500, 700}) {
        EXPECT_EQ(img.pixel(UnitToPixel(100), UnitToPixel(y)), qRgb(255, 255, 255)) << y;
        EXPECT_GT(CountColor(img, kBlack, QRect(UnitToPixel(100), UnitToPixel(y), 10, 13)), 3);
    }
    EXPECT_EQ(img.pixel(UnitToPixel(3800), UnitToPixel(100)), qRgb(255, 255, 255));
    EXPECT_GT(CountColor(img, kBlack, QRect(UnitToPixel(3800), UnitToPixel(100), 60, 13)), 20);
}

TEST(DrawCommand, LettersAndMagnificationLabelReadAsWritten)
{
    for (double scale : {1.0, 2.0, 0.5}) {
        Fixture f;
        f.state.scaleFactor = scale;
        f.state.showScaleFlag = Flag::on();
        ASSERT_TRUE(RunDrawCommand(f.context, false, f.plotter));
        const QImage& img = f.canvas.image();
        EXPECT_TRUE(TextShows(img, 4700, 2450, 0, QStringLiteral("x"))) << scale;
        EXPECT_TRUE(TextShows(img, 2150, 200, 0, QStringLiteral("y"))) << scale;
        EXPECT_TRUE(TextShows(img, 2250, 2450, 0, QStringLiteral("0"))) << scale;
        EXPECT_TRUE(TextShows(img, 3800, 100, 0,
                              QStringLiteral("倍率 %1 %").arg(scale * 100)))
            << scale;
    }
}

TEST(DrawCommand, LettersAndTicksAreBlackWhateverColourTheLastLabelLeft)
{
    Fixture f;
    f.state.colorFlag = Flag::on();
    f.state.colorIndex = kRed;
    f.state.tickFlag = Flag::on();
    f.state.tickNumberFlag = Flag::on();
    f.state.showFormulaFlag = Flag::on();
    ASSERT_TRUE(RunDrawCommand(f.context, false, f.plotter));
    ASSERT_TRUE(RunDrawCommand(f.context, false, f.plotter));  // the red graph's colour was current
    const QImage& img = f.canvas.image();
    // The letters, the 5-unit tick at x = 5 and its number.
    EXPECT_TRUE(TextShows(img, 4700, 2450, 0, QStringLiteral("x")));
    EXPECT_EQ(CountColor(img, kBlack, QRect(UnitToPixel(2850), UnitToPixel(2370), 1, 5)), 5);
    EXPECT_TRUE(TextShows(img, 2810, 2450, 0, QStringLiteral("5")));
    // Each graph and its label share the graph's colour.
    EXPECT_TRUE(TextShows(img, 100, 100, kRed, QStringLiteral("y")));
    EXPECT_TRUE(TextShows(img, 100, 300, kRed + 1, QStringLiteral("y")));
}

}  // namespace
