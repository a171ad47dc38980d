// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeDialog.h"

#include "Flag.h"
#include "Forms.h"

#include <QCheckBox>

ShapeDialog::ShapeDialog(DrawContext& context, const QString& name, const QString& caption,
                         int clientWidthTwips, int clientHeightTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      context_(context)
{
    setObjectName(name);
    setWindowTitle(caption);
    forms::SetPaleBackground(this);
    forms::SetClientSize(this, clientWidthTwips, clientHeightTwips);
    forms::MoveToScreenCorner(this);
}

void ShapeDialog::TickFromFlag(QCheckBox* box, const Flag& flag)
{
    if (flag.isOff()) {
        box->setChecked(false);
    } else if (flag.isOn()) {
        box->setChecked(true);
    }
}
