// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the program: a modal box with a Japanese text and title, no icon, and one of
// four button sets; returns the button pressed. Tests answer it through the active modal widget.
#pragma once

#include <QString>

class QWidget;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// parent may be null: the box then centres on the active window.
MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title,
                          MessageButtons buttons);
