// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the file dialogs and file commands may do to the main window: read and set the file-name
// label, and tell it that the document's course changed, which its menus follow. The main window
// implements it.
#pragma once

#include <QString>

// The text lblFileName shows for a new graph that has no file yet.
inline const QString kUntitledLabel = QStringLiteral("新規グラフ: 名称未設定");

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual QString fileLabel() const = 0;
    virtual void setFileLabel(const QString& text) = 0;
    // The command changed AppState::course: the menus show it from now on.
    virtual void courseChanged() = 0;
};
