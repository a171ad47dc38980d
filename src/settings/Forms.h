// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared conventions of every window: twips to pixels, the pale dialog background, placing
// controls by their twips geometry, and a dialog at the screen's corner; the fonts are Fonts.h's.
#pragma once

#include "Fonts.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace forms {

// Pixels for a length in twips at the 96-dpi logical resolution Qt lays out in.
constexpr int Px(int twips) { return (twips * 96 + 720) / 1440; }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// The system's tool-tip background: the pale background of every dialog.
void SetPaleBackground(QWidget* widget);

// Sets a child's geometry from twips.
void Place(QWidget* widget, int left, int top, int width, int height);

// Fixes a window's client area to the given twips size.
void SetClientSize(QWidget* window, int width, int height);

// Moves a top-level window so that its frame's top left corner is at the screen's (0, 0).
void MoveToScreenCorner(QWidget* window);

// The font sizes of the forms, in points.
constexpr double kTextPoints = 12;        // labels and buttons
constexpr double kBoxPoints = 11.25;      // text boxes, list boxes and the options' buttons
constexpr double kPlusPoints = 15.75;     // the plus signs between the coefficient boxes
constexpr double kSignPoints = 14.25;     // the x of a domain row, the ellipse's brackets and signs
constexpr double kExponentPoints = 6.75;  // the ellipse's exponents
constexpr double kNotePoints = 8.25;      // the options' notes

// The background a control shows: the form's own, or the pale colour set on the control itself.
enum class Back { Transparent, Pale };

// One control of a form's fixed layout: its name, its text (UTF-8: a label's or a button's
// caption), its twips rectangle, its font size (0 for a check box), its tool tip, its length
// limit (0 for none) and its background.
struct ControlRow {
    const char* name;
    const char* text;
    QRect twips;
    double points;
    const char* toolTip = "";
    int maxLength = 0;
    Back back = Back::Transparent;
};

// Controls placed by their twips geometry, named (objectName) as given. A screen reader speaks a
// label's or a button's caption and a window's title; what it speaks for the other controls is
// set with NameControls.
// A maxLength of 0 means no length limit. The layouts are measured for "MS UI Gothic", whose
// stand-ins are wider: a label text that would not fit its label, or a button caption that would
// not fit inside the button's bevel, is condensed horizontally (same height in points) until it
// does, so none is clipped. A button presses on Enter when it has the
// focus; no button is a default button, so Enter in a text box presses nothing.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect twips,
                  double points);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, QRect twips, double points,
                       int maxLength, const QString& toolTip = QString());
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, QRect twips,
                        const QString& toolTip = QString());
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect twips,
                        double points);

// The same from layout rows; a label whose row asks for the pale background gets it.
QLabel* MakeLabel(QWidget* parent, const ControlRow& row);
void MakeLabels(QWidget* parent, const std::vector<ControlRow>& rows);
QLineEdit* MakeTextBox(QWidget* parent, const ControlRow& row);

// What a screen reader speaks for a control without a caption of its own: the caption of the
// label beside it (found by objectName), which then labels it for assistive technology too, or
// a name of its own (UTF-8) where that label says too little ("y =", "中心座標"), or both.
struct SpokenName {
    const char* control;
    const char* label;  // "" for none
    const char* name = "";  // "" to speak the label's caption
};
void NameControls(QWidget* form, std::initializer_list<SpokenName> rows);

// Sets a label's text and fits it (see MakeLabel).
void SetLabelText(QLabel* label, const QString& text);

// Sets the focus chain of the given controls in this order.
void SetTabOrder(const std::vector<QWidget*>& order);

// Gives a control its object name and its tool tip, and returns it, for building a form in one
// expression.
template <class T>
T* Named(T* widget, const char* name, const char* toolTip = "")
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setToolTip(QString::fromUtf8(toolTip));
    return widget;
}

}  // namespace forms
