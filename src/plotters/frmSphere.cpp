// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSphere.h"

#include "AppState.h"
#include "Canvas.h"
#include "EllipseLabel.h"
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

#include <cmath>

namespace {

// The distance of the foci from the centre, sqrt(longer^2 - shorter^2), for 0 < shorter <= longer,
// without squaring, so that it stays finite for every finite semi-axis.
double FocalDistance(double longer, double shorter)
{
    const double ratio = shorter / longer;
    return longer * std::sqrt((1 - ratio) * (1 + ratio));
}

}  // namespace

bool SemiAxesAccepted(double yoko, double tate)
{
    return yoko > 0 && tate > 0;
}

bool EllipsePlotter::validCoefficients() const
{
    const AppState& state = context_.state;
    const double yoko = state.ellipseYoko;
    const double tate = state.ellipseTate;
    if (SemiAxesAccepted(yoko, tate)) {
        return true;
    }
    const QString text = yoko == 0 && tate == 0 && state.colorFlag.isOn()
                             ? QStringLiteral("0以外の係数を指定して下さい")
                             : QStringLiteral("0よりも大きい係数を指定して下さい");
    TellMessage(messageParent_, text, QStringLiteral("数値エラー"));
    return false;
}

Outcome EllipsePlotter::plot()
{
    AppState& state = context_.state;
    Canvas& canvas = context_.canvas;
    state.ellipseYoko = ReadNumber(input_.yoko);
    state.ellipseTate = ReadNumber(input_.tate);
    state.centerX = ReadNumber(input_.centerX);
    state.centerY = ReadNumber(input_.centerY);
    canvas.setForeColor(GraphColor(state));
    if (!validCoefficients()) {
        return Outcome::End;
    }
    const double s = state.scaleFactor;
    const double yoko = state.ellipseYoko;
    const double tate = state.ellipseTate;
    state.ellipseAspect = yoko == tate ? 1 : yoko / tate;
    canvas.circle(plane::CanvasX(s, state.centerX), plane::CanvasY(s, state.centerY),
                  plane::CanvasLength(s, std::fmax(tate, yoko)), state.ellipseAspect);
    if (state.focusFlag.isOn()) {
        drawFocusMarks(FocalDistance(std::fmax(tate, yoko), std::fmin(tate, yoko)));
    }
    return Outcome::Continue;
}

void EllipsePlotter::drawFocusMarks(double c) const
{
    const AppState& state = context_.state;
    Canvas& canvas = context_.canvas;
    const double s = state.scaleFactor;
    const double cx = state.centerX;
    const double cy = state.centerY;
    canvas.setDrawWidth(2);
    if (state.ellipseTate > state.ellipseYoko) {
        const double y = plane::CanvasY(s, cy);
        canvas.pset(plane::CanvasX(s, c) + plane::CanvasLength(s, cx), y);
        canvas.pset(plane::CanvasX(s, -c) + plane::CanvasLength(s, cx), y);
    } else if (state.ellipseTate < state.ellipseYoko) {
        const double x = plane::CanvasX(s, cx);
        canvas.pset(x, plane::CanvasY(s, cy + c));
        canvas.pset(x, plane::CanvasY(s, cy - c));
    } else {
        canvas.pset(plane::CanvasX(s, cx), plane::CanvasY(s, cy));
    }
    canvas.setDrawWidth(1);
}

Statement EllipsePlotter::formulaLabel() const
{
    const AppState& state = context_.state;
    return EllipseLabel(state.ellipseYoko, state.ellipseTate, state.centerX, state.centerY);
}

graphs::GraphRecord EllipsePlotter::record() const
{
    // The ellipse is drawn with tate as its semi-axis along x and yoko as the one along y.
    graphs::GraphRecord record;
    record.kind = graphs::Kind::Ellipse;
    record.coefficients = {graphs::ReadExact(input_.tate), graphs::ReadExact(input_.yoko),
                           graphs::ReadExact(input_.centerX), graphs::ReadExact(input_.centerY)};
    record.marks = context_.state.focusFlag.isOn();
    return record;
}

frmSphere::frmSphere(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmSphere"), QStringLiteral("楕円の描画"), 4635, 1515, parent)
{
    using namespace forms;
    // A sizable window of its own with a task-bar entry, a close box and no other title buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(Px(4635), Px(1515));
    MoveToScreenCorner(this);

    txtYoko_ = MakeTextBox(this, QStringLiteral("txtYoko"), QRect(240, 240, 375, 315), kBoxPoints, 0);
    txtCentX_ = MakeTextBox(this, QStringLiteral("txtCentX"), QRect(1200, 240, 375, 330), kBoxPoints, 0);
    txtTate_ = MakeTextBox(this, QStringLiteral("txtTate"), QRect(2160, 240, 375, 330), kBoxPoints, 0);
    txtCentY_ = MakeTextBox(this, QStringLiteral("txtCentY"), QRect(3120, 240, 375, 330), kBoxPoints, 0);
    Text4_ = MakeTextBox(this, QStringLiteral("Text4"), QRect(4080, 240, 375, 330), kBoxPoints, 0);
    // The labels of the equation row between its five boxes, then those of the two tick boxes.
    MakeLabels(this, {
        {"Label1", "2", {600, 120, 135, 135}, kExponentPoints, "", 0, Back::Pale},
        {"Label4", "(x - ", {720, 240, 495, 375}, kSignPoints, "", 0, Back::Pale},
        {"Label9", ")", {1680, 240, 135, 375}, kSignPoints, "", 0, Back::Pale},
        {"Label3", "2", {1800, 120, 135, 135}, kExponentPoints, "", 0, Back::Pale},
        {"Label5", "+", {1920, 240, 135, 375}, kSignPoints, "", 0, Back::Pale},
        {"Label8", "2", {2520, 120, 135, 135}, kExponentPoints, "", 0, Back::Pale},
        {"Label6", "(y -", {2640, 240, 495, 375}, kSignPoints, "", 0, Back::Pale},
        {"Label10", ")", {3600, 240, 135, 375}, kSignPoints, "", 0, Back::Pale},
        {"Label11", "2", {3720, 120, 135, 135}, kExponentPoints, "", 0, Back::Pale},
        {"Label7", "=", {3840, 240, 135, 375}, kSignPoints, "", 0, Back::Pale},
        {"Label2", "元のグラフの消去", {240, 840, 1695, 255}, kTextPoints},
        {"Label12", "焦点の表示", {240, 1200, 1695, 255}, kTextPoints},
    });
    chkCls_ = MakeCheckBox(this, QStringLiteral("chkCls"), QRect(2040, 840, 255, 180),
                           QStringLiteral("これまで描いていたグラフを消去して新たにグラフを描画します"));
    SetPaleBackground(chkCls_);
    cmdDraw_ = MakeButton(this, QStringLiteral("cmdDraw"), QStringLiteral("描画"),
                          QRect(3480, 960, 1095, 495), kTextPoints);
    chkFocus_ = MakeCheckBox(this, QStringLiteral("chkFocus"), QRect(2040, 1200, 255, 180),
                             QStringLiteral("楕円描画時に焦点を表示します"));
    SetPaleBackground(chkFocus_);
    // The equation row's boxes by their place in yoko^2 (x - cx)^2 + tate^2 (y - cy)^2 = ...
    NameControls(this, {
        {"txtYoko", "", "xの項の係数"},
        {"txtCentX", "", "中心のx座標"},
        {"txtTate", "", "yの項の係数"},
        {"txtCentY", "", "中心のy座標"},
        {"Text4", "", "右辺"},
        {"chkCls", "Label2"},
        {"chkFocus", "Label12"},
    });
    SetTabOrder({cmdDraw_, chkCls_, txtYoko_, txtTate_, Text4_, txtCentX_, txtCentY_, chkFocus_});
    cmdDraw_->setFocus();

    TickFromFlag(chkFocus_, context_.state.focusFlag);

    connect(chkFocus_, &QCheckBox::toggled, this, &frmSphere::chkFocus_Click);
    connect(cmdDraw_, &QPushButton::clicked, this, &frmSphere::cmdDraw_Click);
}

void frmSphere::chkFocus_Click()
{
    context_.state.focusFlag = Flag::fromTicked(chkFocus_->isChecked());
}

void frmSphere::cmdDraw_Click()
{
    // The plotter reads a text that holds a parameter as its value; the record keeps the texts,
    // in its own order (tate, yoko, the centre).
    const parameters::DialogTexts texts = parameters::ReadDialogTexts(
        {txtTate_->text(), txtYoko_->text(), txtCentX_->text(), txtCentY_->text()},
        context_.state.parameters);
    EllipsePlotter plotter(context_, {texts.read[1], texts.read[0], texts.read[2], texts.read[3]},
                           this);
    RunDrawCommand(context_, chkCls_->isChecked(), plotter,
                   texts.parametric ? texts.typed : QStringList());
}
