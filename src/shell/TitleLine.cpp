// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleLine.h"

#include "Forms.h"

#include <QLabel>
#include <QPalette>

QLabel* MakeTitleLine(QWidget* parent, const QString& text, QRect twips, const QString& family,
                      double points, const QColor& color)
{
    QLabel* label = forms::MakeLabel(parent, QStringLiteral("Label1"), QString(), twips, points);
    QFont font(family);
    font.setPointSizeF(points);
    font.setItalic(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    forms::SetLabelText(label, text);
    return label;
}
