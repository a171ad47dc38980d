// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The common frame of the save and open dialogs: the pale fixed dialog at the screen's corner
// with its drive list Drive1 (the root, the home folder and the user volumes; the one holding the
// folder shown is selected), folder list Dir1 (the folder's ancestors from the root down, each
// one step deeper, the folder itself open, then its subfolders; a double-click or Enter goes to
// a row's folder), file list File1 (every "*.bmp" file of Dir1's folder, hidden ones too) and
// the close button cmdCancel, which the Escape key presses. The lists start at the program's
// current folder.
#pragma once

#include "Drives.h"

#include <QDialog>
#include <QList>
#include <QString>

struct AppState;

class Canvas;
class MainWindowPort;
class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FileDialogFrame : public QDialog {
    Q_OBJECT
public:
    // Dir1's folder (and so File1's), absolute and clean.
    QString folderPath() const { return folderPath_; }

protected:
    FileDialogFrame(AppState& state, Canvas& canvas, MainWindowPort& window, const QString& name,
                    const QString& caption, int clientHeightTwips, QWidget* parent);

    // Another file of File1 was picked, by a click or by the keys; fileName has no folder.
    virtual void File1_Click(const QString& fileName) = 0;

    void keyPressEvent(QKeyEvent* event) override;

    // Lists File1 again from its folder, so that a file just written shows, selected.
    void refreshFiles(const QString& selected);

    // What the dialog's commands work on: the shared state, the canvas and the main window.
    AppState& state_;
    Canvas& canvas_;
    MainWindowPort& window_;

    QComboBox* Drive1_ = nullptr;
    QTreeWidget* Dir1_ = nullptr;
    QListWidget* File1_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

private:
    void Drive1_Change(int index);
    void Dir1_DblClick(QTreeWidgetItem* item);
    void Dir1_Change();
    void cmdCancel_Click();
    void File1_Selected();

    void setFolder(const QString& path);
    void showDriveOf(const QString& path);

    QList<Drive> drives_;  // Drive1's entries
    QString folderPath_;
    int driveIndex_ = 0;  // the drive shown before the last change, restored after a drive error
};
