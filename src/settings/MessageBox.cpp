// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "ModalDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {

// What the box's result says: the button pressed; closing the box by its title bar counts as its
// escape button.
MessageAnswer AnswerOf(int result, MessageButtons buttons)
{
    switch (result) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        default:
            return MessageAnswer::Cancel;
        }
    }
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                 std::function<void(MessageAnswer)> answered, Unanswered unanswered)
{
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    if (!answered) {
        answered = [](MessageAnswer) {};
    }
    auto* boxPointer = new QMessageBox(parent);
    QMessageBox& box = *boxPointer;
    box.setObjectName(QStringLiteral("messageBox"));
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Plain text buttons, as every message of the program has; some styles add icons to them.
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon());
    }
    if (unanswered == Unanswered::Counts) {
        // Escape and the close box press a button that is never shown; a box that is closed from
        // outside presses none.
        QPushButton* none = box.addButton(QString(), QMessageBox::RejectRole);
        none->hide();
        box.setEscapeButton(none);
        OpenModal(boxPointer, [boxPointer, none, answered = std::move(answered)](int) {
            QAbstractButton* pressed = boxPointer->clickedButton();
            if (pressed == nullptr || pressed == none) {
                answered(MessageAnswer::None);
                return;
            }
            answered(pressed == boxPointer->button(QMessageBox::Yes)  ? MessageAnswer::Yes
                     : pressed == boxPointer->button(QMessageBox::No) ? MessageAnswer::No
                     : pressed == boxPointer->button(QMessageBox::Ok) ? MessageAnswer::Ok
                                                                      : MessageAnswer::Cancel);
        });
        return;
    }
    OpenModal(boxPointer, [buttons, answered = std::move(answered)](int result) {
        answered(AnswerOf(result, buttons));
    });
}

void TellMessage(QWidget* parent, const QString& text, const QString& title,
                 std::function<void()> then)
{
    ShowMessage(parent, text, title, MessageButtons::Ok, [then = std::move(then)](MessageAnswer) {
        if (then) {
            then();
        }
    });
}
