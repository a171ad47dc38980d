// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog ("書き出し"): the format (SVG, PDF, PNG), the size on paper
// (1目盛 = n mm, or the plane's width in cm), the resolution of a PNG, monochrome and the
// magnification label. It opens with the choices the user last exported with. OK checks the
// numbers, keeps the choices and closes with the settings; the file name is asked for
// afterwards. Where this build cannot write SVG, the dialog says so and offers PDF.
#pragma once

#include "PaperChoices.h"
#include "PlaneExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    // scale is the plane's magnification, for the size of a PNG.
    ExportDialog(double scale, QWidget* parent);

    // The settings chosen; meaningful once the dialog was accepted.
    ExportSettings settings() const;
    // The choices as the dialog shows them.
    ExportChoices choices() const;

private:
    void cmdOK_Click();
    void formatChanged();
    void sizeChanged();

    double scale_;
    QRadioButton* optSvg_;
    QRadioButton* optPdf_;
    QRadioButton* optPng_;
    QRadioButton* optUnit_;
    QLineEdit* txtUnit_;
    QRadioButton* optWidth_;
    QLineEdit* txtWidth_;
    QComboBox* cboDpi_;
    QCheckBox* chkMono_;
    QCheckBox* chkScale_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};
