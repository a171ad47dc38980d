// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet example, as a teacher pastes it: y = x^2 - 2x - 3 over -1 <= x < 2 (graph 1) and
// the line y = x + 1 (graph 2), their facts and their intersections as plain text.
#pragma once

inline constexpr const char* kWorksheetReport =
    "グラフ1: y = x^2 - 2x - 3 (-1 ≦ x < 2)\n"
    "頂点: (1, -4)\n"
    "軸: x = 1\n"
    "標準形: y = (x - 1)^2 - 4\n"
    "凸の向き: 下に凸\n"
    "y切片: (0, -3)\n"
    "x切片: (-1, 0), (3, 0)（定義域外）\n"
    "最大値: 0 (x = -1)\n"
    "最小値: -4 (x = 1)\n"
    "グラフ2: y = x + 1\n"
    "傾き: 1\n"
    "y切片: (0, 1)\n"
    "x切片: (-1, 0)\n"
    "交点\n"
    "グラフ1とグラフ2: (-1, 0), (4, 5)（定義域外）\n";
