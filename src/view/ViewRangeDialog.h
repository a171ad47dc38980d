// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The range dialog of the large view ("範囲"): the x range, the y range and 1目盛, filled in with
// what the view shows. OK checks them and closes with the range; a range that is empty,
// reversed or not a number is refused with a message, and the dialog stays.
#pragma once

#include "ViewRange.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class ViewRangeDialog : public QDialog {
    Q_OBJECT
public:
    // `shown` is the plane rectangle the view shows, `tick` its tick step if one was typed.
    ViewRangeDialog(const QRectF& shown, std::optional<double> tick, QWidget* parent);

    // What was chosen; meaningful once the dialog was accepted.
    const view::RangeChoice& choice() const { return choice_; }

private:
    void cmdOK_Click();

    QLineEdit* txtXLow_;
    QLineEdit* txtXHigh_;
    QLineEdit* txtYLow_;
    QLineEdit* txtYHigh_;
    QLineEdit* txtTick_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    view::RangeChoice choice_;
};
