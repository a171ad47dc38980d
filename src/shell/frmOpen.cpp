// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmOpen.h"

#include "AppState.h"
#include "FileMessages.h"
#include "FileSteps.h"
#include "Forms.h"
#include "MessageBox.h"
#include "SaveNames.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

frmOpen::frmOpen(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
    : FileDialogFrame(state, canvas, window, QStringLiteral("frmOpen"),
                      QStringLiteral("グラフを開く"), 3180, parent)
{
    Label1_ = forms::MakeLabel(this, QStringLiteral("Label1"), QString(),
                               QRect(120, 2040, 4935, 495), 11.25);
    Label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1_->setLineWidth(1);
    Label1_->setWordWrap(true);
    Label1_->setToolTip(QStringLiteral("ファイルの所在地がフルパスで表示されます"));
    QPalette palette = Label1_->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    Label1_->setPalette(palette);
    Label1_->setAutoFillBackground(true);
    cmdOpen_ = forms::MakeButton(this, QStringLiteral("cmdOpen"), QStringLiteral("グラフを開く"),
                                 QRect(3840, 2640, 1215, 495), 12);
    forms::SetTabOrder({Drive1_, Dir1_, File1_, cmdOpen_, cmdCancel_});

    connect(cmdOpen_, &QPushButton::clicked, this, &frmOpen::cmdOpen_Click);
}

void frmOpen::File1_Click(const QString& fileName)
{
    Label1_->setText(JoinFolderAndName(folderPath(), fileName));
    state_.openPath = Label1_->text();
}

void frmOpen::cmdOpen_Click()
{
    if (Label1_->text().isEmpty()) {
        TellMessage(this, QStringLiteral("開くファイルを指定して下さい"),
                    QStringLiteral("ファイルの指定エラー"));
        return;
    }
    if (const FileProblem problem = OpenPicture(state_, canvas_, window_);
        problem != FileProblem::None) {
        TellFileFailure(this, FileTask::Open, FileProblemText(problem), state_.openPath);
        return;
    }
    openedPicture_ = true;
}
