// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Platforms without X11: the toolkit names a window's owner itself.
#include "TransientHint.h"

namespace window_manager {

void NameTransientParent(QWidget*, QWidget*) {}

}  // namespace window_manager
