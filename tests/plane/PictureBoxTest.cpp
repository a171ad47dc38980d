// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"
#include "Palette.h"
#include "PictureBox.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <cstring>
#include <new>

namespace {

// The canvas pixel (px, py) as the box shows it, inside its border.
QRgb Shown(PictureBox& box, int px, int py)
{
    QCoreApplication::processEvents();
    const QImage shot = box.grab().toImage();
    return shot.pixel(box.contentsRect().left() + px, box.contentsRect().top() + py) | 0xff000000u;
}

TEST(PictureBox, ShowsEachChangeOfTheCanvas)
{
    Canvas canvas;
    PictureBox box(canvas);
    box.show();
    EXPECT_EQ(Shown(box, 158, 158), PaletteColor(15));
    canvas.pset(2400, 2400, 12);
    EXPECT_EQ(Shown(box, 158, 158), PaletteColor(12));
}

// A box that goes after its canvas must not call into it: the canvas's memory is overwritten the
// way a dead object's may be, so that any call through it crashes.
TEST(PictureBox, GoingAfterItsCanvasTouchesNothingOfIt)
{
    alignas(Canvas) unsigned char storage[sizeof(Canvas)];
    auto* canvas = new (storage) Canvas;
    auto* box = new PictureBox(*canvas);
    canvas->pset(100, 100, 0);  // leaves a repaint pending
    canvas->~Canvas();
    std::memset(storage, 0xA5, sizeof storage);
    delete box;
    QCoreApplication::processEvents();
}

// A canvas that outlives its box draws on without calling into the dead box, and a new box on it
// shows the drawing.
TEST(PictureBox, CanvasOutlivingItsBoxDrawsOnForTheNextBox)
{
    Canvas canvas;
    QPointer<PictureBox> first = new PictureBox(canvas);
    canvas.pset(2400, 2400, 12);
    delete first.data();
    canvas.pset(2400, 2400, 9);
    QCoreApplication::processEvents();

    PictureBox second(canvas);
    second.show();
    canvas.pset(0, 0, 0);
    EXPECT_EQ(Shown(second, 158, 158), PaletteColor(9));
    EXPECT_EQ(Shown(second, 0, 0), PaletteColor(0));
}

}  // namespace
