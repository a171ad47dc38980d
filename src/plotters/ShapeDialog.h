// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The common frame of the six shape dialogs: the pale fixed dialog at the screen's corner, sized
// by its client area in twips, with the draw context it works on.
#pragma once

#include "DrawCommand.h"

#include <QDialog>

class Flag;
class QCheckBox;

class ShapeDialog : public QDialog {
    Q_OBJECT
public:
    ShapeDialog(DrawContext& context, const QString& name, const QString& caption,
                int clientWidthTwips, int clientHeightTwips, QWidget* parent);

protected:
    // Ticks the box for "ON", unticks it for "OFF" and leaves it as it is for an empty flag.
    static void TickFromFlag(QCheckBox* box, const Flag& flag);

    DrawContext& context_;
};
