// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSplash.h"

#include "Forms.h"
#include "SplashPicture.h"
#include "TitleLine.h"
#include "WindowManager.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(SplashPicture())
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the splash must never end the program, whichever window shows first.
    setAttribute(Qt::WA_QuitOnClose, false);
    forms::SetPaleBackground(this);
    forms::SetClientSize(this, 4830, 5805);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    MakeTitleLine(this, QStringLiteral("Kurvio ver1.2"), QRect(720, 840, 3855, 495),
                  QStringLiteral("Century"), 20.25, QColor(0, 0, 128));
    forms::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("グラフを描こう"),
                     QRect(2400, 1320, 2175, 255), 12);

    window_manager::CentreOnScreen(this);
}

void frmSplash::setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    // The fixed dialog border: a mid-grey outer and a light inner edge on every side.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(edge);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.adjusted(1, 1, -1, -1));
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyPress();
}

void frmSplash::mouseMoveEvent(QMouseEvent* event)
{
    if (childAt(event->position().toPoint()) != nullptr) {
        return;
    }
    Form_MouseMove();
}

void frmSplash::Form_KeyPress()
{
    close();
    window_manager::ShowAsPlaced(mainWindow_);
}

void frmSplash::Form_MouseMove()
{
    window_manager::ShowAsPlaced(mainWindow_);
    close();
}
