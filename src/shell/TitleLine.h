// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The italic title line of the splash window and the About box: the label Label1 in its own
// font family, size and colour, condensed to fit its label like every other label.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

QLabel* MakeTitleLine(QWidget* parent, const QString& text, QRect twips, const QString& family,
                      double points, const QColor& color);
