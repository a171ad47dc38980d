// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget pctFigure: shows the canvas image 1:1 inside a sunken 3-D border. It only shows;
// all drawing goes to the Canvas. The canvas must outlive the box while the box paints; either
// may be destroyed first, and neither then calls into the other.
#pragma once

#include <QFrame>

class Canvas;

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(Canvas& canvas, QWidget* parent = nullptr);

    // Tells assistive technology what the canvas shows. Only a change is announced, so a screen
    // reader is not told the same thing after every command.
    void describe(const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void canvasChanged();

    Canvas& canvas_;
};
