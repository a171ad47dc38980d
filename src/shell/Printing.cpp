// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Printing.h"

#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPagedPaintDevice>

#include <algorithm>

namespace {

// The screen's logical resolution, which window geometry is laid out in.
constexpr double kScreenDpi = 96.0;

QWidget* ClientArea(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) {
        return main->centralWidget();
    }
    return window;
}

}  // namespace

PrintResult PrintClientArea(QWidget* window, QPagedPaintDevice& printer)
{
    const QPixmap shot = ClientArea(window)->grab();
    QPainter painter;
    if (shot.isNull() || !painter.begin(&printer)) {
        return PrintResult::CannotStart;
    }
    const QRectF page = printer.pageLayout().paintRectPixels(printer.logicalDpiX());
    const double width = shot.width() / shot.devicePixelRatio() * printer.logicalDpiX() / kScreenDpi;
    const double height =
        shot.height() / shot.devicePixelRatio() * printer.logicalDpiY() / kScreenDpi;
    const double shrink = std::min({1.0, page.width() / width, page.height() / height});
    painter.drawPixmap(QRectF(0, 0, width * shrink, height * shrink), shot, shot.rect());
    return painter.end() ? PrintResult::Printed : PrintResult::CannotStart;
}
