// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text that reaches the text boxes through the platform's input methods. On the desktop the
// toolkit talks to the input method itself. In the browser Qt takes text only from key presses,
// and an input method (Japanese kana-kanji conversion, a tablet's keyboard) composes into an
// editable element of the page: a hidden text field follows the focused text box, and what is
// composed there shows in the box as it is typed and goes into it when committed. The platform
// seam of text input: TextInputWeb.cpp, in the browser build only.
#pragma once

// Starts following the focused text box; call once, after the application object exists.
void BridgeTextInput();
