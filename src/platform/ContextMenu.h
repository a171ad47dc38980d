// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Context menus where the desktop's right click is not enough. On a tablet's touch screen Qt
// turns a tap into a mouse click by itself, and a long press, which a tablet gives where a mouse
// gives a right click, opens the context menu of the widget under the finger (the canvas's, a
// text box's); a mouse press, however long, stays a press. In the browser a right click opens
// the menu too, which Qt 6.4's browser plugin closes again at once when no widget took the
// press. The platform seam of context menus: ContextMenuWeb.cpp, in the browser build only.
#pragma once

// Starts opening context menus on a long press and keeping those of a right click; call once,
// after the application object exists.
void OpenContextMenusOnTouch();
