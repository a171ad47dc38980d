// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform seam of the transient hint: the one place that talks to the X server itself.
// Each platform's build compiles one implementation (TransientHintX11.cpp on X11 systems).
#pragma once

class QWidget;

namespace window_manager {

// Sets the platform's transient-parent hint of a shown top-level window to the owner's window;
// does nothing where the display does not need or cannot take one.
void NameTransientParent(QWidget* window, QWidget* owner);

}  // namespace window_manager
