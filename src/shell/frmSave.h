// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog frmSave ("グラフの保存"): the name box txtFileName and the save button cmdSave
// over the common file lists. Saving writes the canvas into the folder the lists show.
#pragma once

#include "FileDialogFrame.h"

class QLabel;
class QLineEdit;

class frmSave : public FileDialogFrame {
    Q_OBJECT
public:
    frmSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

    // Whether a save button press wrote a file while the dialog was open.
    bool wroteFile() const { return wroteFile_; }

private:
    void Form_Load();
    void File1_Click(const QString& fileName) override;
    void cmdSave_Click();
    void txtFileName_Change(const QString& text);

    // Shows a name from the file list or the main window whole, even beyond the typing limit.
    void showFileName(const QString& name);

    QLabel* Label1_ = nullptr;
    QLineEdit* txtFileName_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    bool wroteFile_ = false;
};
