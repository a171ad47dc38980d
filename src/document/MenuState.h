// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus as the document shows them: which of its items can be chosen and which
// shape items carry a check mark, computed from the document's course alone. The commands change
// the course; the window shows what this says.
//
// The rules: at start only 新規グラフ, ファイルを開く, 終了 and バージョン情報 can be chosen (they
// always can, and are not listed here). Once a new graph was started or a picture opened, 印刷,
// 名前をつけて保存, the six shape items and オプション can be; 上書き保存 too, unless a save wrote
// the canvas since it was last begun, opened or drawn on; グラフの消去 after a draw or an open,
// until a clear is completed. A shape item is checked while its dialog counts as chosen.
#pragma once

#include "AppState.h"

#include <cstdint>
#include <optional>

// The items of the main window whose state changes, in their order.
enum class MenuItem {
    Print, Clear, Upon, Save, MonoFunction, DiFunction, TriFunction, X, Circle, Sphere, Opt
};
inline constexpr int kMenuItemCount = static_cast<int>(MenuItem::Opt) + 1;

// The enabled items and check marks of the main window's menus, one bit per MenuItem.
struct MenuMarks {
    std::uint16_t enabled = 0;
    std::uint16_t checked = 0;

    static constexpr std::uint16_t Bit(MenuItem item)
    {
        return static_cast<std::uint16_t>(1u << static_cast<int>(item));
    }
    bool isEnabled(MenuItem item) const { return (enabled & Bit(item)) != 0; }
    bool isChecked(MenuItem item) const { return (checked & Bit(item)) != 0; }
    bool operator==(const MenuMarks&) const = default;
};

// The kind of graph whose dialog a shape item opens; nothing for the other items.
std::optional<graphs::Kind> ShapeKind(MenuItem item);

MenuMarks MenusOf(const DocumentCourse& course);
