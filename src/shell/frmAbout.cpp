// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include "Forms.h"
#include "ProgramIcon.h"
#include "TitleLine.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    forms::SetPaleBackground(this);
    forms::SetClientSize(this, 4380, 1515);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Kurvioのアイコン"));
    forms::Place(Image1, 120, 120, 1335, 1335);
    Image1->setPixmap(ProgramPixmap());
    Image1->setScaledContents(true);

    MakeTitleLine(this, QStringLiteral("Kurvio Ver 1.2"), QRect(1560, 120, 2775, 375),
                  QStringLiteral("Bookman Old Style"), 14.25,
                  QApplication::palette().color(QPalette::Highlight));

    forms::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("数学のグラフ描画"),
                     QRect(1680, 600, 2055, 255), 11.25);

    QPushButton* Command1 = forms::MakeButton(this, QStringLiteral("Command1"),
                                              QStringLiteral("OK"), QRect(3480, 960, 855, 495), 12);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    forms::MoveToScreenCorner(this);
}

void frmAbout::Command1_Click()
{
    close();
}
