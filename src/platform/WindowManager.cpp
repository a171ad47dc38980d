// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowManager.h"

#include "TransientHint.h"

#include <vector>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace window_manager {

void ShowAsPlaced(QWidget* window)
{
    window->setVisible(true);
}

namespace {
void CentreFrame(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// Centres the window it watches again when the window manager's frame first shows around it.
class CentreWhenFramed : public QObject {
public:
    explicit CentreWhenFramed(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_ && (type == QEvent::Move || type == QEvent::WindowActivate) &&
            window_->frameGeometry() != window_->geometry()) {
            window_->removeEventFilter(this);
            CentreFrame(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

class FocusReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            const auto* window = static_cast<QWidget*>(watched);
            // A popup menu only grabs the keyboard, and its window keeps the focus under it:
            // there is nothing to hand back, and doing so would undo a window that the menu's
            // command has just activated (円 again, bringing the open circle dialog forward).
            if (window->isWindow() && window->windowType() != Qt::Popup &&
                window->windowHandle() != nullptr &&
                window->windowHandle() == QGuiApplication::focusWindow()) {
                // The windows it belongs to, nearest first: the nearest that is still shown once
                // the closing window is gone (and no longer blocks it) takes the focus, even when
                // the parent closes with it, as a warning closes the dialog that caused it.
                std::vector<QPointer<QWidget>> owners;
                for (QWidget* up = window->parentWidget(); up != nullptr;
                     up = up->window()->parentWidget()) {
                    owners.emplace_back(up->window());
                }
                if (!owners.empty()) {
                    QMetaObject::invokeMethod(
                        this, [owners = std::move(owners)] { ActivateFirstShown(owners); },
                        Qt::QueuedConnection);
                }
            }
        }
        return false;
    }

private:
    static void ActivateFirstShown(const std::vector<QPointer<QWidget>>& windows)
    {
        for (const QPointer<QWidget>& window : windows) {
            if (window && window->isVisible()) {
                window->activateWindow();
                return;
            }
        }
    }
};
}  // namespace

void CentreOnScreen(QWidget* window)
{
    CentreFrame(window);
    window->installEventFilter(new CentreWhenFramed(window));
}

void SetTransientFor(QWidget* window, QWidget* owner)
{
    NameTransientParent(window, owner);
}

void ReturnFocusOnClose(QObject* owner)
{
    QApplication::instance()->installEventFilter(new FocusReturn(owner));
}

}  // namespace window_manager
