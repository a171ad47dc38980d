// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the mouse presses: one that Qt makes from a touch and that is held still for the
// long-press time sends the pressed widget a context-menu event (which reaches its parents as a
// right click's does), and the release that ends it is then no click. A right press outside a
// menu is taken here, so that the browser plugin, which closes every menu after a press that no
// widget took, keeps the context menu that Qt opens for it.
#include "ContextMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kLongPressMs = 500;  // as the tablets' own browsers count a long press

class LongPress : public QObject {
public:
    explicit LongPress(QObject* parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(kLongPressMs);
        connect(&timer_, &QTimer::timeout, this, &LongPress::open);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(target);
        if (widget == nullptr) {
            return false;  // the window's own copy of the event, before its widgets get it
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton && QApplication::activePopupWidget() == nullptr) {
                return true;
            }
            // A press that its parents see again after the widget ignored it starts nothing.
            if (!timer_.isActive() && mouse->button() == Qt::LeftButton && fromTouch(*mouse)) {
                pressed_ = widget;
                at_ = mouse->globalPosition().toPoint();
                opened_ = false;
                timer_.start();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (timer_.isActive() && (mouse->globalPosition().toPoint() - at_).manhattanLength() >
                                         QGuiApplication::styleHints()->startDragDistance()) {
                timer_.stop();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            timer_.stop();
            if (opened_ && widget == pressed_) {
                opened_ = false;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool fromTouch(const QMouseEvent& mouse)
    {
        return mouse.pointingDevice() != nullptr &&
               mouse.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    }

    void open()
    {
        if (pressed_ == nullptr) {
            return;
        }
        opened_ = true;
        QContextMenuEvent menu(QContextMenuEvent::Mouse, pressed_->mapFromGlobal(at_), at_);
        QCoreApplication::sendEvent(pressed_, &menu);
    }

    QTimer timer_;
    QPointer<QWidget> pressed_;
    QPoint at_;
    bool opened_ = false;
};

}  // namespace

void OpenContextMenusOnTouch()
{
    new LongPress(qApp);
}
