// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the file dialogs and file commands may do to the main window: read and set the file-name
// label and enable or disable its menu items. The main window implements it.
#pragma once

#include <QString>

#include <cstdint>

enum class MenuItem {
    Print, Clear, Upon, Save, MonoFunction, DiFunction, TriFunction, X, Circle, Sphere, Opt
};

// The items that a new graph or an opened picture makes usable, in their order.
inline constexpr MenuItem kDocumentItems[] = {
    MenuItem::Print,       MenuItem::Upon,        MenuItem::Save, MenuItem::MonoFunction,
    MenuItem::DiFunction,  MenuItem::TriFunction, MenuItem::X,    MenuItem::Circle,
    MenuItem::Sphere,      MenuItem::Opt,
};

// The enabled items and check marks of the main window's menus, one bit per MenuItem.
struct MenuMarks {
    std::uint16_t enabled = 0;
    std::uint16_t checked = 0;
    bool operator==(const MenuMarks&) const = default;
};

// Reads and puts back the marks of every menu item at once (the undo history and the recovery
// copy keep them).
class MenuMarksPort {
public:
    virtual ~MenuMarksPort() = default;
    virtual MenuMarks menuMarks() const = 0;
    virtual void setMenuMarks(const MenuMarks& marks) = 0;
};

// The text lblFileName shows for a new graph that has no file yet.
inline const QString kUntitledLabel = QStringLiteral("新規グラフ: 名称未設定");

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual QString fileLabel() const = 0;
    virtual void setFileLabel(const QString& text) = 0;
    virtual void setMenuEnabled(MenuItem item, bool enabled) = 0;
};
