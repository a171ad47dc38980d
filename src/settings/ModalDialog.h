// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a dialog that the program waits on without blocking: the caller returns at once, and
// the rest of its command runs when the dialog is answered.
#pragma once

#include <functional>

class QDialog;

// Shows dialog application-modal (the modality exec() gives) and deletes it once it is closed.
// answered gets the dialog's result (QDialog::Accepted or Rejected) when it is answered, while
// the dialog still exists; it is not called when the dialog goes with its parent unanswered.
void OpenModal(QDialog* dialog, std::function<void(int result)> answered = {});
