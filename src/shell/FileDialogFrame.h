// The common frame of the save and open dialogs: the pale fixed dialog at the screen's corner
// with its drive list Drive1 (the mounted volumes), folder list Dir1 (the current folder, ".."
// and its subfolders; a double-click enters one), file list File1 (the "*.bmp" files of Dir1's
// folder) and the close button cmdCancel, which the Escape key presses. The lists start at the
// program's current folder.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

struct AppState;

class Canvas;
class MainWindowPort;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The root paths of the mounted volumes that are folders, sorted, with the root of the current
// folder's volume among them.
QStringList DriveRoots();

// Why a drive's root folder cannot be listed, in Japanese; empty when it can.
QString DriveError(const QString& root);

class FileDialogFrame : public QDialog {
    Q_OBJECT
public:
    // Dir1's folder (and so File1's), absolute and clean.
    QString folderPath() const { return folderPath_; }

protected:
    FileDialogFrame(AppState& state, Canvas& canvas, MainWindowPort& window, const QString& name,
                    const QString& caption, int clientHeightTwips, QWidget* parent);

    // A file of File1 was clicked or selected; fileName has no folder.
    virtual void File1_Click(const QString& fileName) = 0;

    void keyPressEvent(QKeyEvent* event) override;

    // Lists File1 again from its folder, so that a file just written shows, selected.
    void refreshFiles(const QString& selected);

    // What the dialog's commands work on: the shared state, the canvas and the main window.
    AppState& state_;
    Canvas& canvas_;
    MainWindowPort& window_;

    QComboBox* Drive1_ = nullptr;
    QListWidget* Dir1_ = nullptr;
    QListWidget* File1_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

private:
    void Drive1_Change(int index);
    void Dir1_DblClick(QListWidgetItem* item);
    void Dir1_Change();
    void cmdCancel_Click();
    void File1_Selected(QListWidgetItem* item);

    void setFolder(const QString& path);
    void showDriveOf(const QString& path);

    QString folderPath_;
    int driveIndex_ = 0;  // the drive shown before the last change, restored after a drive error
};
