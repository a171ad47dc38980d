// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperViewChoices.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton* Option(const char* caption, const char* name, const char* toolTip)
{
    auto* option = new QRadioButton(QString::fromUtf8(caption));
    option->setObjectName(QString::fromLatin1(name));
    option->setToolTip(QString::fromUtf8(toolTip));
    return option;
}

QGroupBox* Group(const char* caption, const char* name, QRadioButton* first, QRadioButton* second)
{
    auto* group = new QGroupBox(QString::fromUtf8(caption));
    group->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(group);
    column->addWidget(first);
    column->addWidget(second);
    return group;
}

}  // namespace

QWidget* PaperViewChoices(bool viewOpened, QRadioButton*& canvasRange, QRadioButton*& viewRange,
                          QRadioButton*& textbook, QRadioButton*& asShown)
{
    canvasRange = Option("キャンバスと同じ(&A)", "optCanvasRange", "キャンバスと同じ範囲を書き出します");
    viewRange = Option("大きく表示の範囲(&V)", "optViewRange",
                       viewOpened ? "グラフの表示でいま表示している範囲を書き出します"
                                  : "グラフの表示を開くと、その範囲を選べます");
    textbook = Option("教科書(&E)", "optTextbook",
                      "指数は上付き、分数は分数の形、マイナスは − で、教科書のように書き出します");
    asShown = Option("画面と同じ(&D)", "optAsShown", "キャンバスと同じ書き方で書き出します");
    // Chosen as the key or the mouse goes down, so that an access key and Enter after it take it.
    for (QRadioButton* option : {canvasRange, viewRange, textbook, asShown}) {
        QObject::connect(option, &QRadioButton::pressed, option, [option] { option->setChecked(true); });
    }
    canvasRange->setChecked(true);
    viewRange->setEnabled(viewOpened);
    (viewOpened ? textbook : asShown)->setChecked(true);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("fraPaperView"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Group("範囲", "fraRange", canvasRange, viewRange));
    layout->addWidget(Group("表記", "fraNotation", textbook, asShown));
    return row;
}

PaperView ChosenPaperView(const QRadioButton* viewRange, const QRadioButton* textbook,
                          const std::optional<LargeView>& view)
{
    PaperView out;
    out.range = view && viewRange->isChecked() ? PaperRange::View : PaperRange::Canvas;
    out.notation = textbook->isChecked() ? Notation::Textbook : Notation::Canvas;
    if (view) {
        out.view = *view;
    }
    return out;
}
