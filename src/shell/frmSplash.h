// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: shown first, it gives way to the main window as soon as a character key is
// pressed or the mouse moves over the window itself (not over its labels).
#pragma once

#include <QImage>
#include <QWidget>

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The splash deletes itself when closed. The program shows it before it builds its main
    // window, and hands that over before the first key press or mouse move is handled.
    frmSplash();
    // The window shown when the splash gives way.
    void setMainWindow(QWidget* mainWindow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Form_KeyPress();
    void Form_MouseMove();

    QWidget* mainWindow_ = nullptr;
    QImage picture_;
};
