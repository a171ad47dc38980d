// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the program: a modal box with a Japanese text and title, no icon, and one of
// four button sets; returns the button pressed. Tests answer it through the active modal widget.
#pragma once

#include <QString>

class QWidget;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
// None: the box was closed without an answer (only with Unanswered::Counts).
enum class MessageAnswer { Ok, Cancel, Yes, No, None };

// What a box closed without pressing a button (Escape, the title bar's close box, the end of the
// desktop session) answers: as a rule its escape button (OK, いいえ or キャンセル); for a question
// whose いいえ cannot be undone, nothing.
enum class Unanswered { AsEscape, Counts };

// parent may be null: the box then centres on the active window.
MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title,
                          MessageButtons buttons, Unanswered unanswered = Unanswered::AsEscape);
