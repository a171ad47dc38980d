// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless window パラメータ: one row for each declared parameter (ParameterRow) and 追加(A),
// which declares the first free letter and puts the keyboard focus into its value box. It opens
// with the focus in the first parameter's value box, or on 追加 while there is none. Escape
// closes it; everything in it is reached by the keyboard.
#pragma once

#include <QDialog>

#include <vector>

class ParameterControl;
class ParameterRow;
class QPushButton;
class QVBoxLayout;

class ParameterPanel : public QDialog {
    Q_OBJECT
public:
    ParameterPanel(ParameterControl& control, QWidget* parent);

    // Left of the main window where the screen has room, else right of it.
    void placeBeside(const QWidget* owner);

    // Shows the parameters as they are now.
    void refresh();

    ParameterRow* row(QChar name) const;

private:
    void cmdAdd_Click();

    ParameterControl& control_;
    QVBoxLayout* rowsLayout_;
    QPushButton* cmdAdd_;
    std::vector<ParameterRow*> rows_;
};
