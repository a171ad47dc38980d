// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the main window that the file commands talk to: it keeps the file label and
// records every menu item's enabled state as the commands set it.
#pragma once

#include "MainWindowPort.h"

#include <map>
#include <optional>

class FakeMainWindow : public MainWindowPort {
public:
    QString fileLabel() const override { return label; }
    void setFileLabel(const QString& text) override { label = text; }
    void setMenuEnabled(MenuItem item, bool enabled) override { menus[item] = enabled; }

    // The state a command left, or nothing when it never touched the item.
    std::optional<bool> menu(MenuItem item) const
    {
        const auto found = menus.find(item);
        return found == menus.end() ? std::nullopt : std::optional<bool>(found->second);
    }

    QString label;
    std::map<MenuItem, bool> menus;
};
