// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSave.h"

#include "AppState.h"
#include "FileMessages.h"
#include "FileSteps.h"
#include "Forms.h"
#include "MainWindowPort.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {
// The most characters the user may type into txtFileName.
constexpr int kTypedNameLimit = 25;
}  // namespace

frmSave::frmSave(AppState& state, Canvas& canvas, MainWindowPort& window, QWidget* parent)
    : FileDialogFrame(state, canvas, window, QStringLiteral("frmSave"),
                      QStringLiteral("グラフの保存"), 3195, parent)
{
    Label1_ = forms::MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("ファイル名"),
                               QRect(120, 2160, 975, 255), 11.25);
    txtFileName_ = forms::MakeTextBox(this, QStringLiteral("txtFileName"),
                                      QRect(1080, 2160, 3975, 375), 11.25, kTypedNameLimit,
                                      QStringLiteral("ファイル名を入力します"));
    cmdSave_ = forms::MakeButton(this, QStringLiteral("cmdSave"), QStringLiteral("保存"),
                                 QRect(3840, 2640, 1215, 495), 12);
    Label1_->setBuddy(txtFileName_);
    forms::SetTabOrder({Drive1_, Dir1_, File1_, cmdCancel_, cmdSave_, txtFileName_});

    connect(cmdSave_, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(txtFileName_, &QLineEdit::textEdited, this, &frmSave::txtFileName_Change);
    Form_Load();
}

void frmSave::Form_Load()
{
    if (state_.openedFlag.isOn()) {
        showFileName(window_.fileLabel());
    }
}

void frmSave::File1_Click(const QString& fileName)
{
    showFileName(fileName);
}

void frmSave::showFileName(const QString& name)
{
    txtFileName_->setMaxLength(std::max<int>(kTypedNameLimit, name.size()));
    txtFileName_->setText(name);
}

void frmSave::txtFileName_Change(const QString& text)
{
    if (text.size() <= kTypedNameLimit) {
        txtFileName_->setMaxLength(kTypedNameLimit);
    }
}

void frmSave::cmdSave_Click()
{
    const SaveResult result =
        SaveCanvasInFolder(state_, canvas_, window_, folderPath(), txtFileName_->text());
    switch (result.outcome) {
    case SaveResult::Outcome::Written:
        wroteFile_ = true;
        refreshFiles(state_.saveFileName);
        break;
    case SaveResult::Outcome::NameEmpty:
        TellMessage(this, QStringLiteral("ファイルの名前を指定して下さい"),
                    QStringLiteral("名前エラー"), [this] { txtFileName_->setFocus(); });
        break;
    case SaveResult::Outcome::NameRefused:
        TellMessage(this,
                    QStringLiteral("ファイル名に「/」「\\」「..」は使えません。\n"
                                   "一覧に表示されているフォルダーに保存するファイルの名前だけを"
                                   "入力して下さい"),
                    QStringLiteral("名前エラー"), [this] { txtFileName_->setFocus(); });
        break;
    case SaveResult::Outcome::Failed:
        TellFileFailure(this, FileTask::Save, FileProblemText(result.problem), result.path);
        break;
    case SaveResult::Outcome::NotSaved:
        break;
    }
}
