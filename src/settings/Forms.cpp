// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace forms {

void SetPaleBackground(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    widget->setPalette(palette);
    // Check boxes and buttons fill in the button colour unless told to use the window colour.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void SetClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(Px(width), Px(height));
}

void MoveToScreenCorner(QWidget* window)
{
    window->move(0, 0);
}

namespace {
// Presses the button it watches when Enter or Return reaches it, as desktop buttons do.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                button_->click();
                return true;
            }
        }
        return false;
    }

private:
    QPushButton* button_;
};

// Condenses the widget's font horizontally (same height in points) until text fits width.
void FitText(QWidget* widget, const QString& text, int width)
{
    QFont font = widget->font();
    font.setStretch(QFont::Unstretched);
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > width && width > 0) {
        int stretch = width * 100 / needed;
        font.setStretch(stretch);
        while (stretch > 1 && QFontMetrics(font).horizontalAdvance(text) > width) {
            font.setStretch(--stretch);
        }
    }
    widget->setFont(font);
}

void FitText(QLabel* label)
{
    FitText(label, label->text(), label->width());
}

// A button's caption must fit inside its bevel, not only inside its outer width, with a few
// pixels to spare on either side so that it never touches the edge.
void FitText(QPushButton* button)
{
    constexpr int kSpare = 6;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    FitText(button, button->text(), contents.width() - kSpare);
}

void Name(QWidget* widget, const QString& name, QRect twips)
{
    widget->setObjectName(name);
    Place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}
}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect twips,
                  double points)
{
    auto* label = new QLabel(text, parent);
    Name(label, name, twips);
    label->setFont(UiFont(points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitText(label);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const ControlRow& row)
{
    QLabel* label = MakeLabel(parent, QString::fromUtf8(row.name), QString::fromUtf8(row.text),
                              row.twips, row.points);
    if (row.back == Back::Pale) {
        SetPaleBackground(label);
    }
    return label;
}

void MakeLabels(QWidget* parent, const std::vector<ControlRow>& rows)
{
    for (const ControlRow& row : rows) {
        MakeLabel(parent, row);
    }
}

QLineEdit* MakeTextBox(QWidget* parent, const ControlRow& row)
{
    return MakeTextBox(parent, QString::fromUtf8(row.name), row.twips, row.points, row.maxLength,
                       QString::fromUtf8(row.toolTip));
}

void NameControls(QWidget* form, std::initializer_list<SpokenName> rows)
{
    for (const SpokenName& row : rows) {
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(row.control));
        if (control == nullptr) {
            continue;
        }
        if (*row.label != '\0') {
            if (auto* label = form->findChild<QLabel*>(QString::fromLatin1(row.label))) {
                label->setBuddy(control);
            }
        }
        if (*row.name != '\0') {
            control->setAccessibleName(QString::fromUtf8(row.name));
        }
    }
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    FitText(label);
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, QRect twips, double points,
                       int maxLength, const QString& toolTip)
{
    auto* box = new QLineEdit(parent);
    Name(box, name, twips);
    box->setFont(UiFont(points));
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
    }
    box->setToolTip(toolTip);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, QRect twips, const QString& toolTip)
{
    auto* box = new QCheckBox(parent);
    Name(box, name, twips);
    box->setToolTip(toolTip);
    // A box lower than the style's tick square would cut the square's edges: grow it about its
    // middle until the whole square shows.
    const int square = box->sizeHint().height();
    if (box->height() < square) {
        const QRect place = box->geometry();
        box->setGeometry(place.x(), place.center().y() - square / 2, std::max(place.width(), square),
                         square);
    }
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect twips,
                        double points)
{
    auto* button = new QPushButton(text, parent);
    Name(button, name, twips);
    button->setFont(UiFont(points));
    FitText(button);
    // No default button: Enter in a text box presses nothing, Enter on a focused button presses it.
    button->setAutoDefault(false);
    button->installEventFilter(new EnterPresses(button));
    return button;
}

void SetTabOrder(const std::vector<QWidget*>& order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        widget->setFocusPolicy(widget->focusPolicy() == Qt::NoFocus ? Qt::StrongFocus
                                                                    : widget->focusPolicy());
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

}  // namespace forms
