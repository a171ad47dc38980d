// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "frmGraph.h"

#include <QCoreApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Destroying the main window with its views and open dialogs: each of them must go while the
// window is still whole, that is before the canvas and the draw context they work on, which are
// members of the window, die and long before the base class deletes what is left of its children.
TEST(MainWindowLifetime, ViewsAndDialogsGoBeforeTheCanvas)
{
    AppState state;
    auto* window = new frmGraph(state);
    window->show();
    QDialog* circle = window->shapeDialogs().show(Shape::Circle);
    QDialog* ellipse = window->shapeDialogs().show(Shape::Sphere);
    QWidget* view = window->findChild<QWidget*>(QStringLiteral("pctFigure"));
    ASSERT_NE(view, nullptr);
    window->canvas().pset(2400, 2400, 0);  // leaves a repaint pending

    std::map<std::string, bool> goneWhileWhole;
    for (QObject* object : {static_cast<QObject*>(view), static_cast<QObject*>(circle),
                            static_cast<QObject*>(ellipse)}) {
        QObject::connect(object, &QObject::destroyed, [&goneWhileWhole, object, window] {
            goneWhileWhole[object->objectName().toStdString()] =
                qobject_cast<frmGraph*>(window) != nullptr;
        });
    }
    delete window;
    QCoreApplication::processEvents();

    const std::map<std::string, bool> expected{
        {"pctFigure", true}, {"frmCircle", true}, {"frmSphere", true}};
    EXPECT_EQ(goneWhileWhole, expected);
}

}  // namespace
