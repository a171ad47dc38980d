// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar holds its four menus on one line in the 322-pixel window. Windows'
// own style pads every menu-bar entry by 16 pixels, and the last menu would fall into the bar's
// overflow; there the entries get the tighter padding of the system's classic menu bars, and
// stand side by side without spacing. So do they in the browser, whose Japanese font is wider
// than the desktop's and whose style sets the entries 6 pixels apart.
#pragma once

class QMenuBar;

void FitMenuBar(QMenuBar* bar);
