// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options of 用紙に合わせて印刷 inside Qt's print preview: the paper, 用紙に合わせる or
// 1目盛 = n mm, monochrome, the header with its title, and the list of formulas. Every change
// redraws the preview; the preview's own buttons turn the page and print.
#pragma once

#include "FittedPrint.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPagedPaintDevice;
class QRadioButton;

class FittedPrintOptions : public QWidget {
    Q_OBJECT
public:
    FittedPrintOptions(QPagedPaintDevice& printer, QWidget* parent);

    FittedPrintSettings settings() const { return settings_; }

signals:
    void changed();

private:
    void readControls();
    void txtUnit_Finished();

    QPagedPaintDevice& printer_;
    FittedPrintSettings settings_;
    QComboBox* cboPaper_;
    QRadioButton* optFit_;
    QRadioButton* optUnit_;
    QLineEdit* txtUnit_;
    QCheckBox* chkMono_;
    QCheckBox* chkHeader_;
    QLineEdit* txtTitle_;
    QCheckBox* chkFormulas_;
};
