// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmCircle.h"

#include "AppState.h"
#include "Canvas.h"
#include "CircleLabel.h"
#include "ExactNumber.h"
#include "Forms.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "ParametricText.h"
#include "PlaneMapping.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool RadiusAccepted(double radius)
{
    return !(radius < 0);
}

Outcome CirclePlotter::checkBeforeAxes()
{
    AppState& state = context_.state;
    state.radius = ReadNumber(input_.radius);
    if (!RadiusAccepted(state.radius)) {
        TellMessage(messageParent_, QStringLiteral("半径は0以上の数字で入力して下さい"),
                    QStringLiteral("数値のエラー"));
        return Outcome::End;
    }
    return Outcome::Continue;
}

Outcome CirclePlotter::plot()
{
    AppState& state = context_.state;
    Canvas& canvas = context_.canvas;
    state.centerX = ReadNumber(input_.centerX);
    state.centerY = ReadNumber(input_.centerY);
    canvas.setForeColor(GraphColor(state));
    const double s = state.scaleFactor;
    const double x = plane::CanvasX(s, state.centerX);
    const double y = plane::CanvasY(s, state.centerY);
    canvas.circle(x, y, plane::CanvasLength(s, state.radius));
    if (state.centerFlag.isOn()) {
        canvas.setDrawWidth(2);
        canvas.pset(x, y);
        canvas.setDrawWidth(1);
    }
    return Outcome::Continue;
}

Statement CirclePlotter::formulaLabel() const
{
    const AppState& state = context_.state;
    return CircleLabel(state.centerX, state.centerY, state.radius);
}

graphs::GraphRecord CirclePlotter::record() const
{
    graphs::GraphRecord record;
    record.kind = graphs::Kind::Circle;
    record.coefficients = {graphs::ReadExact(input_.radius), graphs::ReadExact(input_.centerX),
                           graphs::ReadExact(input_.centerY)};
    record.marks = context_.state.centerFlag.isOn();
    return record;
}

frmCircle::frmCircle(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmCircle"), QStringLiteral("円の描画"), 2265, 2340, parent)
{
    using namespace forms;
    MakeLabels(this, {
        {"Label1", "半径", {120, 120, 735, 255}, kTextPoints},
        {"Label3", "中心座標", {0, 600, 975, 375}, kTextPoints},
        {"Label2", "元のグラフの消去", {0, 1080, 1695, 255}, kTextPoints},
        {"Label4", "円の中心の表示", {0, 1440, 1695, 255}, kTextPoints},
    });
    Text1_ = MakeTextBox(this, {"Text1", "", {840, 120, 1335, 330}, kBoxPoints, "円の半径を指定します", 4});
    Text2_ = MakeTextBox(this, {"Text2", "", {1080, 600, 495, 330}, kBoxPoints,
                                "中心座標のX座標の値を指定します", 4});
    Text3_ = MakeTextBox(this, {"Text3", "", {1680, 600, 495, 330}, kBoxPoints,
                                "中心座標のY座標の値を指定します", 4});
    chkCls_ = MakeCheckBox(this, QStringLiteral("chkCls"), QRect(1800, 1080, 255, 180),
                           QStringLiteral("これまで描いていたグラフを消去して新たにグラフを描画します"));
    chkCenter_ = MakeCheckBox(this, QStringLiteral("chkCenter"), QRect(1800, 1440, 255, 180),
                              QStringLiteral("円の中心を点で明記します"));
    cmdEnd_ = MakeButton(this, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"),
                         QRect(360, 1800, 900, 495), kTextPoints);
    cmdOK_ = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("描画"),
                        QRect(1320, 1800, 900, 495), kTextPoints);
    NameControls(this, {
        {"Text1", "Label1"},
        {"Text2", "", "中心のx座標"},
        {"Text3", "", "中心のy座標"},
        {"chkCls", "Label2"},
        {"chkCenter", "Label4"},
    });
    SetTabOrder({Text1_, Text2_, Text3_, chkCls_, cmdEnd_, cmdOK_, chkCenter_});
    Text1_->setFocus();

    TickFromFlag(chkCenter_, context_.state.centerFlag);

    connect(chkCenter_, &QCheckBox::toggled, this, &frmCircle::chkCenter_Click);
    connect(cmdEnd_, &QPushButton::clicked, this, &frmCircle::cmdEnd_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmCircle::cmdOK_Click);
}

void frmCircle::chkCenter_Click()
{
    context_.state.centerFlag = Flag::fromTicked(chkCenter_->isChecked());
}

void frmCircle::cmdEnd_Click()
{
    close();
}

void frmCircle::cmdOK_Click()
{
    // The plotter reads a text that holds a parameter as its value; the record keeps the texts.
    const parameters::DialogTexts texts = parameters::ReadDialogTexts(
        {Text1_->text(), Text2_->text(), Text3_->text()}, context_.state.parameters);
    CirclePlotter plotter(context_, {texts.read[0], texts.read[1], texts.read[2]}, this);
    RunDrawCommand(context_, chkCls_->isChecked(), plotter,
                   texts.parametric ? texts.typed : QStringList());
}
