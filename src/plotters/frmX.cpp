// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmX.h"

#include "AppState.h"
#include "Canvas.h"
#include "ExactNumber.h"
#include "Forms.h"
#include "NumberText.h"
#include "PlaneMapping.h"
#include "XLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Outcome XPlotter::plot()
{
    AppState& state = context_.state;
    Canvas& canvas = context_.canvas;
    state.lineOffset = ReadNumber(input_);
    canvas.setForeColor(GraphColor(state));
    const double x = plane::CanvasX(state.scaleFactor, state.lineOffset);
    canvas.psetColumn(x, 0, 4800);
    state.plotY = 4800;
    return Outcome::Continue;
}

Statement XPlotter::formulaLabel() const
{
    return XLabel(context_.state.lineOffset);
}

graphs::GraphRecord XPlotter::record() const
{
    graphs::GraphRecord record;
    record.kind = graphs::Kind::VerticalLine;
    record.coefficients = {graphs::ReadExact(input_)};
    return record;
}

frmX::frmX(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmX"), QStringLiteral("x = hのグラフ"), 2265, 1500, parent)
{
    using namespace forms;
    MakeLabels(this, {
        {"Label1", "x = ", {240, 120, 375, 375}, kTextPoints},
        {"Label5", "元のグラフの消去", {120, 600, 1695, 255}, kTextPoints},
    });
    Text1_ = MakeTextBox(this, {"Text1", "", {720, 120, 495, 330}, kBoxPoints,
                                "Y軸に平行なグラフを描きます"});
    chkCls_ = MakeCheckBox(this, QStringLiteral("chkCls"), QRect(1920, 600, 255, 255),
                           QStringLiteral("これまで描いていたグラフを消去して新たにグラフを描画します"));
    cmdEnd_ = MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"),
                         QRect(360, 960, 900, 495), kTextPoints);
    cmdDraw_ = MakeButton(this, QStringLiteral("cmdDraw"), QStringLiteral("描画"),
                          QRect(1320, 960, 900, 495), kTextPoints);
    NameControls(this, {{"Text1", "Label1", "hの値"}, {"chkCls", "Label5"}});
    SetTabOrder({Text1_, chkCls_, cmdEnd_, cmdDraw_});
    Text1_->setFocus();

    connect(cmdEnd_, &QPushButton::clicked, this, &frmX::cmdEnd_Click);
    connect(cmdDraw_, &QPushButton::clicked, this, &frmX::cmdDraw_Click);
}

void frmX::cmdEnd_Click()
{
    close();
}

void frmX::cmdDraw_Click()
{
    XPlotter plotter(context_, Text1_->text());
    RunDrawCommand(context_, chkCls_->isChecked(), plotter);
}
