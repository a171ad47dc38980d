// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's windows sit among a window manager's frames: a window centred with its
// frame, a transient parent named where the toolkit leaves it out, and the focus handed back
// when a dialog closes. Platform-neutral; what only X11 needs sits behind TransientHint.h.
#pragma once

class QObject;
class QWidget;

namespace window_manager {

// Centres a top-level window, frame included, on the primary screen. A window manager tells the
// frame's size only once the window is shown: until then the window is centred as if it had no
// frame, and it is centred again, once, when its frame first appears.
void CentreOnScreen(QWidget* window);

// Shows a top-level window at the size and place it has. A plain show() lets the platform choose
// the window's state, and in the browser that is full screen for every window but dialogs.
void ShowAsPlaced(QWidget* window);

// Names the owner's window as the transient parent of a top-level window of the plain window
// type, which Qt names for dialog types only, so that a window manager keeps the window above its
// owner. Call it after show(). Does nothing where the platform needs no such hint.
void SetTransientFor(QWidget* window, QWidget* owner);

// From now on, while owner lives: when a window with a parent widget closes while it has the
// keyboard focus, the focus goes back to its parent's window, as window managers do, so that no
// key goes astray where there is none.
void ReturnFocusOnClose(QObject* owner);

}  // namespace window_manager
