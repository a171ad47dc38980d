// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does in the open dialog: picks a file in its list with a click and presses 開く.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// Fails the test, without pressing anything, unless the file list holds the name exactly once.
inline void PickAndOpen(QWidget* dialog, const QString& name)
{
    auto* files = dialog->findChild<QListWidget*>(QStringLiteral("File1"));
    ASSERT_NE(files, nullptr);
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found[0]).center());
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
}
