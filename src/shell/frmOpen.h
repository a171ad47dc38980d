// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open dialog frmOpen ("グラフを開く"): the full-path label Label1 and the open button cmdOpen
// over the common file lists. Opening makes the picked BMP picture the canvas's background.
#pragma once

#include "FileDialogFrame.h"

class QLabel;
class frmOpen : public FileDialogFrame {
    Q_OBJECT
public:
    frmOpen(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent);

    // Whether the dialog opened a picture since it was shown.
    bool openedPicture() const { return openedPicture_; }

private:
    void File1_Click(const QString& fileName) override;
    void cmdOpen_Click();

    QLabel* Label1_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    bool openedPicture_ = false;
};
