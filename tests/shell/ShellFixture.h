// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, offscreen, with what the shell tests do to it: find its menu items, draw
// a graph through the real draw sequence, and put an opened picture on its canvas.
#pragma once

#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "DrawCommand.h"
#include "Module1.h"
#include "frmGraph.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

// The colour of the picture the tests "open": it fills the canvas's top left 40 x 40 pixels.
inline const QRgb kPictureColor = qRgb(40, 160, 90);
inline const QRect kPictureArea(0, 0, 40, 40);
// Canvas pixels that an opened picture never covers.
inline const QRect kOutsidePicture(0, 60, 316, 256);

// Runs the real draw sequence on the window with a plotter that sets one pixel, as a shape dialog
// would.
inline void DrawDotGraph(AppState& state, frmGraph& window)
{
    struct Dot : Plotter {
        Canvas& canvas;
        const int h;
        Dot(Canvas& c, int number) : canvas(c), h(number) {}
        Outcome plot() override
        {
            canvas.pset(3000, 3000, 0);
            return Outcome::Continue;
        }
        Statement formulaLabel() const override { return {}; }
        // The line x = n for the n-th graph on the canvas.
        graphs::GraphRecord record() const override
        {
            graphs::GraphRecord record;
            record.kind = graphs::Kind::VerticalLine;
            record.coefficients = {h};
            return record;
        }
    } dot(window.canvas(), state.graphCount + 1);
    Module1 module(state, window.canvas());
    DrawContext context{state, module, window.canvas(), &window};
    ASSERT_TRUE(RunDrawCommand(context, false, dot));
}

class ShellTest : public ::testing::Test {
protected:
    ShellTest() { window.show(); }
    ~ShellTest() override { window.shapeDialogs().closeAll(); }

    QAction* item(const QString& name) const
    {
        QAction* found = window.findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void choose(const QString& name) { item(name)->trigger(); }
    QString fileLabel() const
    {
        return window.findChild<QLabel*>(QStringLiteral("lblFileName"))->text();
    }

    void drawGraph() { DrawDotGraph(state, window); }

    // What the open command leaves: the picture as the canvas's background (the drawing gone),
    // openedFlag "ON", menuClear enabled.
    void openPicture()
    {
        QImage picture(kPictureArea.size(), QImage::Format_RGB32);
        picture.fill(kPictureColor);
        window.canvas().setBackground(picture);
        state.openedFlag = Flag::on();
        state.course.clearable = true;
        window.courseChanged();
    }

    bool hasDrawing() { return CountInk(window.canvas().image(), kOutsidePicture) > 0; }
    bool hasPicture()
    {
        return CountColor(window.canvas().image(), kPictureColor, kPictureArea) ==
               kPictureArea.width() * kPictureArea.height();
    }

    AppState state;
    frmGraph window{state};
};
