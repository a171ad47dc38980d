// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the program: a modal box with a Japanese text and title, no icon, and one of
// four button sets. The box does not block: the call returns once it is shown, and the answer
// goes to a callback. Tests answer it through the active modal widget.
#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
// None: the box was closed without an answer (only with Unanswered::Counts).
enum class MessageAnswer { Ok, Cancel, Yes, No, None };

// What a box closed without pressing a button (Escape, the title bar's close box, the end of the
// desktop session) answers: as a rule its escape button (OK, いいえ or キャンセル); for a question
// whose いいえ cannot be undone, nothing.
enum class Unanswered { AsEscape, Counts };

// Shows the box application-modal and returns; answered gets the button pressed once the box is
// answered (never when the box goes with its parent unanswered). parent may be null: the box then
// centres on the active window.
void ShowMessage(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                 std::function<void(MessageAnswer)> answered,
                 Unanswered unanswered = Unanswered::AsEscape);

// A message that needs no answer, with OK only; then, where given, runs once it is dismissed.
void TellMessage(QWidget* parent, const QString& text, const QString& title,
                 std::function<void()> then = {});
