// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape dialogs as the main window opens them: a real state with its start values, a real
// canvas and plane module, and the dialog owner that the four-graph limit closes dialogs through.
// Helpers type into a dialog's boxes and click its controls by their object names.
#pragma once

#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "Domain.h"
#include "DrawCommand.h"
#include "Forms.h"
#include "Module1.h"
#include "Palette.h"
#include "ShapeDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>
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

    // Graphs in the palette colour from now on.
    void useColor(int index)
    {
        state.colorFlag = Flag::on();
        state.colorIndex = static_cast<std::int16_t>(index);
    }
    // Graphs in palette colour 12 from now on.
    void useRed() { useColor(kRed); }

    QDialog* open(Shape shape) { return dialogs.show(shape); }

    // Runs the draw command with the plotter, as a draw button does; true when it was counted.
    bool draw(Plotter& plotter, bool erase = false)
    {
        return RunDrawCommand(context, erase, plotter);
    }
};

// The domain inputs of a polynomial dialog whose domain option is off: the whole range.
inline DomainInput WholeRange()
{
    DomainInput domain;
    domain.domainFlag = Flag::off();
    return domain;
}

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

// Selects a list item with the keyboard, as a user would in a one-row list box.
inline void Choose(QWidget* dialog, const char* list, int row)
{
    auto* box = Control<QListWidget>(dialog, list);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < row; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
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

// Whether the text anchored at (anchorX, anchorY) shows exactly the characters `text` in the
// palette colour: within the text's line, the same pixels as that text written alone on an
// empty canvas.
inline bool TextShows(const QImage& image, double anchorX, double anchorY, int colour,
                      const QString& text)
{
    Canvas reference;
    reference.pset(anchorX, anchorY, 15);
    reference.setForeColor(colour);
    reference.print(text);
    const QRect line = BoundsOf(reference.image(), PaletteColor(colour)).adjusted(-1, -1, 1, 1);
    const auto shown = PixelsOf(image, PaletteColor(colour), line);
    return !shown.empty() && shown == PixelsOf(reference.image(), PaletteColor(colour), line);
}

// Whether the formula slot at (100, anchorY) shows exactly `text` in the palette colour.
inline bool LabelShows(const QImage& image, double anchorY, int colour, const QString& text)
{
    return TextShows(image, 100, anchorY, colour, text);
}

// A fixed dialog at the screen's corner without minimise or maximise button.
inline void ExpectFixedDialog(QWidget* dialog)
{
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->pos(), QPoint(0, 0));
}

// One row of a dialog's control table, in the forms' own row type.
using forms::Back;
using forms::ControlRow;

// The control stands where its twips place says; a check box lower than its tick square is grown
// about its middle so that the square shows whole.
inline void ExpectPlaced(QWidget* control, QRect twips)
{
    const QRect place = forms::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    auto* check = qobject_cast<QCheckBox*>(control);
    if (check != nullptr && place.height() < check->sizeHint().height()) {
        EXPECT_EQ(control->x(), place.x());
        EXPECT_EQ(control->height(), check->sizeHint().height());
        EXPECT_NEAR(control->geometry().center().y(), place.center().y(), 1);
        return;
    }
    EXPECT_EQ(control->geometry(), place);
}

// Checks every row against the dialog's controls as they stand when it opens.
inline void ExpectControls(QWidget* dialog, const std::vector<ControlRow>& rows)
{
    const QColor pale = QApplication::palette().color(QPalette::ToolTipBase);
    for (const ControlRow& row : rows) {
        auto* control = Control<QWidget>(dialog, row.name);
        if (control == nullptr) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const QRect twips = row.twips;
        ExpectPlaced(control, twips);
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.toolTip));
        const QString text = QString::fromUtf8(row.text);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(label->autoFillBackground(), row.back == Back::Pale);
            if (row.back == Back::Pale) {
                EXPECT_EQ(label->palette().color(QPalette::Window), pale);
            }
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(box->maxLength(), row.maxLength == 0 ? 32767 : row.maxLength);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            EXPECT_FALSE(check->isChecked());
            if (row.back == Back::Pale) {
                EXPECT_TRUE(check->autoFillBackground());
                EXPECT_EQ(check->palette().color(QPalette::Window), pale);
            }
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), text);
        }
        if (row.points > 0) {
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), row.points);
            EXPECT_EQ(control->font().families().value(0), QStringLiteral("MS UI Gothic"));
        }
    }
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
