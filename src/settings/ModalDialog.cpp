// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDialog.h"

#include <QDialog>

void OpenModal(QDialog* dialog, std::function<void(int result)> answered)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (answered) {
        // finished comes before the deferred delete, and never from the destructor.
        QObject::connect(dialog, &QDialog::finished, dialog, std::move(answered));
    }
    dialog->show();
}
