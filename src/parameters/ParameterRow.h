// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One parameter in the パラメータ panel: its value box (Return applies the typed value), its
// slider (← → one step, Page Up / Page Down ten; the tab stop after the value box), 再生(P) /
// 停止(P) with its speed, 削除(D), the slider's minimum, maximum and step, and the line that says
// which graphs its value leaves out of the picture.
#pragma once

#include <QFrame>

class ParameterControl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class ParameterRow : public QFrame {
    Q_OBJECT
public:
    ParameterRow(ParameterControl& control, QChar name, QWidget* parent);

    QChar name() const { return name_; }
    QLineEdit* valueBox() const { return txtValue_; }
    // The controls in their tab order.
    QList<QWidget*> controls() const;

    // Shows the parameter as it is now; a box being typed into keeps its text.
    void refresh();

private:
    void txtValue_Return();
    void sldValue_Changed(int position);
    void sldValue_Released();
    void cmdPlay_Click();
    void cmdDelete_Click();
    void range_Return();

    ParameterControl& control_;
    const QChar name_;
    bool refreshing_ = false;
    QLineEdit* txtValue_;
    QSlider* sldValue_;
    QPushButton* cmdPlay_;
    QComboBox* cboSpeed_;
    QPushButton* cmdDelete_;
    QLineEdit* txtMin_;
    QLineEdit* txtMax_;
    QLineEdit* txtStep_;
    QLabel* lblLeftOut_;
};
