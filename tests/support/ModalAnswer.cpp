// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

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
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!answer.handler) {
            SeenBox seen{box->windowTitle(), box->text(), {}};
            for (QAbstractButton* button : box->buttons()) {
                if (!button->isHidden()) {
                    seen.buttons << button->text();
                }
            }
            seen_.push_back(seen);
            queue_.pop_front();
            modal->setProperty(kAnswered, true);
            if (QAbstractButton* button = box->button(answer.button)) {
                button->click();
            } else {
                box->reject();
            }
            return;
        }
    }
    if (answer.handler) {
        queue_.pop_front();
        modal->setProperty(kAnswered, true);
        answer.handler(modal);
    }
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
