// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "Canvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kBorder = 2;

// Assistive technology meets the canvas as a picture, which its description tells.
QAccessibleInterface* CanvasAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureBox") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}
}  // namespace

PictureBox::PictureBox(Canvas& canvas, QWidget* parent)
    : QFrame(parent), canvas_(canvas)
{
    setObjectName(QStringLiteral("pctFigure"));
    static const bool accessibleAsPicture = (QAccessible::installFactory(CanvasAccessible), true);
    Q_UNUSED(accessibleAsPicture);
    setAccessibleName(QStringLiteral("座標平面"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFixedSize(Canvas::kPixels + 2 * kBorder, Canvas::kPixels + 2 * kBorder);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The notifier outlives a box that goes first, and then does nothing; the box leaves the
    // canvas alone when it goes, which may be after the canvas.
    canvas_.setChangeNotifier([box = QPointer<PictureBox>(this)] {
        if (box) {
            QTimer::singleShot(0, box, &PictureBox::canvasChanged);
        }
    });
}

void PictureBox::describe(const QString& description)
{
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

void PictureBox::canvasChanged()
{
    const QRect dirty = canvas_.takeDirty();
    if (!dirty.isEmpty()) {
        update(dirty.translated(kBorder, kBorder));
    }
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), canvas_.image());
}
