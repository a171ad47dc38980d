// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers and UI automation find every control of every window by its accessible name.
#include "AppState.h"
#include "ShapeDialogs.h"
#include "frmAbout.h"
#include "frmGraph.h"
#include "frmOpen.h"
#include "frmOpt.h"
#include "frmSave.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

bool IsControl(QWidget* widget)
{
    return qobject_cast<QAbstractButton*>(widget) != nullptr ||
           qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr ||
           (qobject_cast<QAbstractItemView*>(widget) != nullptr &&
            !widget->objectName().startsWith(QLatin1String("qt_"))) ||
           (qobject_cast<QLabel*>(widget) != nullptr && !widget->objectName().isEmpty());
}

// Every control that a person can see or use, with the window's name for the message.
void ExpectNamed(QWidget* window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_FALSE(window->accessibleName().isEmpty() && window->windowTitle().isEmpty());
    int controls = 0;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!IsControl(child) || child->parentWidget() == nullptr ||
            qobject_cast<QComboBox*>(child->parentWidget()) != nullptr ||
            qobject_cast<QAbstractItemView*>(child->parentWidget()) != nullptr) {
            continue;  // parts that Qt builds inside a control
        }
        if (child->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        ++controls;
        EXPECT_FALSE(child->accessibleName().isEmpty())
            << child->metaObject()->className() << " " << child->objectName().toStdString();
    }
    EXPECT_GT(controls, 0);
}

TEST(AccessibleNames, EveryControlOfEveryWindowHasOne)
{
    AppState state;
    frmGraph main(state);
    ExpectNamed(&main);
    for (QAction* action : main.findChildren<QAction*>()) {
        if (action->isSeparator() || action->text().isEmpty()) {
            continue;
        }
        // A submenu is found by its menu's name, a command by its own.
        const QObject* named = action->menu() != nullptr ? static_cast<QObject*>(action->menu()) : action;
        EXPECT_TRUE(named->objectName().startsWith(QLatin1String("menu"))) << action->text().toStdString();
    }
    for (Shape shape : {Shape::MonoFunction, Shape::DiFunction, Shape::TriFunction, Shape::X,
                        Shape::Circle, Shape::Sphere}) {
        ExpectNamed(main.shapeDialogs().show(shape));
        main.shapeDialogs().closeAll();
    }
    frmOpt options(state, &main);
    ExpectNamed(&options);
    frmSave save(state, main.canvas(), main, &main);
    ExpectNamed(&save);
    frmOpen open(state, main.canvas(), main, &main);
    ExpectNamed(&open);
    frmAbout about(&main);
    ExpectNamed(&about);
}

}  // namespace
