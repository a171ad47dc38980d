// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers modal boxes and dialogs that a click is about to open. Arm the answers before the click;
// a timer polls QApplication::activeModalWidget() every 10 ms and answers the next box in the
// queue, recording what it showed. A click that opens a dialog returns at once: settle() after
// it waits until the answers are given and what they started has ended.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;  // the button texts, in their order on screen
};

class ModalAnswer {
public:
    ModalAnswer();
    ~ModalAnswer();

    // The next message box gets this button pressed.
    ModalAnswer& press(QMessageBox::StandardButton button);
    // The next modal widget (a dialog run by exec()) is handed to this function, which must close it.
    ModalAnswer& handle(std::function<void(QWidget*)> handler);

    // What the answered boxes showed, in order.
    const std::vector<SeenBox>& seen() const { return seen_; }
    // Answers still waiting: non-zero means a box that was expected did not come.
    // An answer taken from the queue counts until it has been given (it is given a moment later).
    std::size_t pending() const { return queue_.size() + giving_; }

    // Runs events until every armed answer is used and no box or dialog they answered is open any
    // more (a test failure after the timeout); returns whether it got there.
    bool settle(int timeoutMs = 10000);

private:
    void poll();

    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::function<void(QWidget*)> handler;
    };
    std::deque<Answer> queue_;
    std::size_t giving_ = 0;  // answers taken from the queue and not yet given
    std::vector<QPointer<QWidget>> answered_;  // what this one answered
    std::vector<SeenBox> seen_;
    QTimer timer_;
};

// Runs the event loop until the predicate holds or the timeout passes; returns the predicate.
bool WaitUntil(const std::function<bool()>& predicate, int timeoutMs = 2000);
