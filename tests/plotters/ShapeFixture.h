// The shape dialogs as the main window opens them: a real state with its start values, a real
// canvas and plane module, and the dialog owner that the four-graph limit closes dialogs through.
// Helpers type into a dialog's boxes and click its controls by their object names.
#pragma once

#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "DrawCommand.h"
#include "Forms.h"
#include "Module1.h"
#include "Palette.h"
#include "ShapeDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <utility>

constexpr int kRed = 12;     // palette light red, a graph colour no axis uses
constexpr QRgb kRedRgb = 0xffff0000u;

struct ShapeFixture {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};
    ShapeDialogs dialogs{context, nullptr};

    ShapeFixture()
    {
        AssignStartValues(state);
        module.setDialogCloser(&dialogs);
    }
    ~ShapeFixture()
    {
        dialogs.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Graphs in palette colour 12 from now on.
    void useRed()
    {
        state.colorFlag = Flag::on();
        state.colorIndex = kRed;
    }

    QDialog* open(Shape shape) { return dialogs.show(shape); }
};

template <class T>
T* Control(QWidget* dialog, const char* name)
{
    T* control = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

inline void Type(QWidget* dialog, const char* box, const QString& text)
{
    QTest::keyClicks(Control<QLineEdit>(dialog, box), text);
}

inline void Click(QWidget* dialog, const char* control)
{
    QTest::mouseClick(Control<QAbstractButton>(dialog, control), Qt::LeftButton);
}

// The pixels of the given colour, as (x, y) pairs.
inline std::set<std::pair<int, int>> PixelsOf(const QImage& image, QRgb rgb, QRect area = QRect())
{
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    std::set<std::pair<int, int>> out;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == (rgb | 0xff000000u)) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

// The smallest rectangle holding every pixel of the colour (null when there is none).
inline QRect BoundsOf(const QImage& image, QRgb rgb)
{
    QRect bounds;
    for (const auto& [x, y] : PixelsOf(image, rgb)) {
        bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// Whether the formula slot at (100, anchorY) shows exactly the characters `text` in the palette
// colour: within the text's line, the same pixels as that text written alone on an empty canvas.
inline bool LabelShows(const QImage& image, double anchorY, int colour, const QString& text)
{
    Canvas reference;
    reference.pset(100, anchorY, 15);
    reference.setForeColor(colour);
    reference.print(text);
    const QRect line = BoundsOf(reference.image(), PaletteColor(colour)).adjusted(-1, -1, 1, 1);
    const auto shown = PixelsOf(image, PaletteColor(colour), line);
    return !shown.empty() && shown == PixelsOf(reference.image(), PaletteColor(colour), line);
}

// The names of the controls that Tab visits from the first one, in order.
inline QStringList TabOrder(QWidget* first, int count)
{
    QStringList names{first->objectName()};
    QWidget* w = first;
    for (int step = 0; names.size() < count && step < 100; ++step) {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus) {
            names << w->objectName();
        }
    }
    return names;
}
