// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar on the real Windows platform, in the system's own style and with the
// fonts Windows finds: its four menus stand on the bar itself, none in the overflow (») that the
// bar opens when its entries do not fit the 322-pixel window.
#include "ShellFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST_F(ShellTest, TheFourMenusStandOnTheBarInTheSystemsStyle)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windowsvista"));
    auto* bar = window.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), 4);
    for (QAction* menu : menus) {
        const QRect place = bar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(place))
            << menu->text().toStdString() << " at x = " << place.x() << ", width " << place.width()
            << ", in a bar " << bar->width() << " wide";
    }
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible());
}

}  // namespace
