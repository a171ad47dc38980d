// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
constexpr const char* kAnswered = "modalAnswerDone";
}

ModalAnswer::ModalAnswer()
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalAnswer::~ModalAnswer() = default;

ModalAnswer& ModalAnswer::press(QMessageBox::StandardButton button)
{
    queue_.push_back({button, {}});
    return *this;
}

ModalAnswer& ModalAnswer::handle(std::function<void(QWidget*)> handler)
{
    queue_.push_back({QMessageBox::NoButton, std::move(handler)});
    return *this;
}

void ModalAnswer::poll()
{
    if (queue_.empty()) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // A box is answered once; a later box may reuse its address, so mark the object itself.
    if (modal == nullptr || !modal->isVisible() || modal->property(kAnswered).toBool()) {
        return;
    }
    Answer answer = queue_.front();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box != nullptr && !answer.handler) {
        SeenBox seen{box->windowTitle(), box->text(), {}};
        for (QAbstractButton* button : box->buttons()) {
            if (!button->isHidden()) {
                seen.buttons << button->text();
            }
        }
        seen_.push_back(seen);
    } else if (!answer.handler) {
        return;
    }
    queue_.pop_front();
    ++giving_;
    modal->setProperty(kAnswered, true);
    answered_.emplace_back(modal);
    // Answered outside the timer's own call, so that a box the answer opens is answered too.
    QMetaObject::invokeMethod(
        &timer_,
        [this, target = QPointer<QWidget>(modal), answer] {
            if (target != nullptr && answer.handler) {
                answer.handler(target);
            } else if (auto* box = qobject_cast<QMessageBox*>(target.data())) {
                if (QAbstractButton* button = box->button(answer.button)) {
                    button->click();
                } else {
                    box->reject();
                }
            }
            --giving_;
        },
        Qt::QueuedConnection);
}

bool ModalAnswer::settle(int timeoutMs)
{
    const bool settled = WaitUntil(
        [this] {
            // A dialog that was open before the answers (a shape dialog) may stay.
            return pending() == 0 &&
                   std::none_of(answered_.begin(), answered_.end(), [](const QPointer<QWidget>& w) {
                       return w != nullptr && w->isVisible();
                   });
        },
        timeoutMs);
    if (!settled) {
        const QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << queue_.size() << " answers unused; open: "
                      << (modal != nullptr ? modal->windowTitle().toStdString() : "nothing");
    }
    // What the last answer closed is deleted later.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return settled;
}

bool WaitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!predicate()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
