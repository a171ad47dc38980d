// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog frmCircle, driven like a user: radius and centre, the centre mark, the radius
// check before the axes, the four-character boxes, and the modeless dialog at the graph limit.

#include "ShapeFixture.h"

#include "ModalAnswer.h"
#include "PlaneMapping.h"
#include "frmCircle.h"

#include <QLabel>

#include <cfloat>
#include <cmath>

namespace {

void DrawCircle(QDialog* dialog, const QString& r, const QString& p, const QString& q)
{
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        Control<QLineEdit>(dialog, box)->clear();
    }
    Type(dialog, "Text1", r);
    Type(dialog, "Text2", p);
    Type(dialog, "Text3", q);
    Click(dialog, "cmdOK");
}

TEST(frmCircle, HasItsControlsTabOrderAndFocus)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Circle);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("円の描画"));
    EXPECT_EQ(dialog->size(), QSize(forms::Px(2265), forms::Px(2340)));
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(Control<QLabel>(dialog, "Label1")->text(), QStringLiteral("半径"));
    EXPECT_EQ(Control<QLabel>(dialog, "Label3")->text(), QStringLiteral("中心座標"));
    EXPECT_EQ(Control<QLabel>(dialog, "Label4")->text(), QStringLiteral("円の中心の表示"));
    EXPECT_EQ(Control<QLineEdit>(dialog, "Text1")->toolTip(), QStringLiteral("円の半径を指定します"));
    EXPECT_EQ(Control<QLineEdit>(dialog, "Text2")->toolTip(), QStringLiteral("中心座標のX座標の値を指定します"));
    EXPECT_EQ(Control<QLineEdit>(dialog, "Text3")->toolTip(), QStringLiteral("中心座標のY座標の値を指定します"));
    EXPECT_EQ(Control<QCheckBox>(dialog, "chkCenter")->toolTip(), QStringLiteral("円の中心を点で明記します"));
    ExpectPlaced(Control<QCheckBox>(dialog, "chkCenter"), QRect(1800, 1440, 255, 180));
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdOK")->text(), QStringLiteral("描画"));
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdOK")->geometry(), forms::TwipsRect(1320, 1800, 900, 495));
    EXPECT_EQ(dialog->focusWidget()->objectName(), QStringLiteral("Text1"));
    EXPECT_EQ(TabOrder(dialog->focusWidget(), 8),
              QStringList({"Text1", "Text2", "Text3", "chkCls", "cmdEnd", "cmdOK", "chkCenter", "Text1"}));
}

TEST(frmCircle, EveryControlHasItsGeometryFontTipAndBackground)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Circle);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmCircle"));
    ExpectFixedDialog(dialog);
    ExpectControls(dialog,
                   {{"Label1", "半径", {120, 120, 735, 255}, 12, "", 0, Back::Transparent},
                    {"Text1", "", {840, 120, 1335, 330}, 11.25, "円の半径を指定します", 4, Back::Transparent},
                    {"Label3", "中心座標", {0, 600, 975, 375}, 12, "", 0, Back::Transparent},
                    {"Text2", "", {1080, 600, 495, 330}, 11.25, "中心座標のX座標の値を指定します", 4, Back::Transparent},
                    {"Text3", "", {1680, 600, 495, 330}, 11.25, "中心座標のY座標の値を指定します", 4, Back::Transparent},
                    {"Label2", "元のグラフの消去", {0, 1080, 1695, 255}, 12, "", 0, Back::Transparent},
                    {"chkCls", "", {1800, 1080, 255, 180}, 0, "これまで描いていたグラフを消去して新たにグラフを描画します", 0, Back::Transparent},
                    {"Label4", "円の中心の表示", {0, 1440, 1695, 255}, 12, "", 0, Back::Transparent},
                    {"chkCenter", "", {1800, 1440, 255, 180}, 0, "円の中心を点で明記します", 0, Back::Transparent},
                    {"cmdEnd", "閉じる", {360, 1800, 900, 495}, 12, "", 0, Back::Transparent},
                    {"cmdOK", "描画", {1320, 1800, 900, 495}, 12, "", 0, Back::Transparent}});
}

TEST(frmCircle, BoxesHoldAtMostFourCharacters)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Circle);
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        Type(dialog, box, QStringLiteral("-2.5"));
        EXPECT_EQ(Control<QLineEdit>(dialog, box)->text(), QStringLiteral("-2.5"));
        Control<QLineEdit>(dialog, box)->clear();
        Type(dialog, box, QStringLiteral("-12.5"));
        EXPECT_EQ(Control<QLineEdit>(dialog, box)->text(), QStringLiteral("-12.")) << box;
    }
}

TEST(frmCircle, DrawsTheCircleInTheGraphColourWithItsLabel)
{
    ShapeFixture f;
    f.useRed();
    f.state.showFormulaFlag = Flag::on();
    QDialog* dialog = f.open(Shape::Circle);
    DrawCircle(dialog, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("-3"));
    const QImage& image = f.canvas.image();
    // Three units around (2, -3): 270 canvas units each way.
    const QRect expected(QPoint(UnitToPixel(2400 + 90 * -1), UnitToPixel(2400 + 90 * 0)),
                         QPoint(UnitToPixel(2400 + 90 * 5), UnitToPixel(2400 + 90 * 6)));
    EXPECT_EQ(BoundsOf(image.copy(0, 40, 316, 276), kRedRgb).translated(0, 40), expected);
    EXPECT_EQ(image.pixel(UnitToPixel(2580), UnitToPixel(2670)), 0xffffffffu);  // no centre mark
    EXPECT_TRUE(LabelShows(image, 100, kRed, QStringLiteral("(x - 2 )^2 + (y + 3 )^2 =  9 ")));
    EXPECT_DOUBLE_EQ(f.state.radius, 3);
    EXPECT_DOUBLE_EQ(f.state.centerX, 2);
    EXPECT_DOUBLE_EQ(f.state.centerY, -3);
    EXPECT_EQ(f.state.graphCount, 1);
    EXPECT_EQ(f.state.colorIndex, kRed + 1);
}

TEST(frmCircle, CentreMarkIsATwoPixelDotInTheGraphColour)
{
    ShapeFixture f;
    f.useRed();
    QDialog* dialog = f.open(Shape::Circle);
    Click(dialog, "chkCenter");
    EXPECT_TRUE(f.state.centerFlag.isOn());
    DrawCircle(dialog, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    const int px = UnitToPixel(plane::CanvasX(1, 2));
    const int py = UnitToPixel(plane::CanvasY(1, 3));
    EXPECT_EQ(CountColor(f.canvas.image(), kRedRgb, QRect(px - 1, py - 1, 4, 4)), 4);
    EXPECT_EQ(CountColor(f.canvas.image(), kRedRgb, QRect(px, py, 2, 2)), 4);
    EXPECT_EQ(f.canvas.drawWidth(), 1);
}

TEST(frmCircle, RadiusZeroIsItsCentrePointCountedAndLabelled)
{
    ShapeFixture f;
    f.useRed();
    f.state.showFormulaFlag = Flag::on();
    QDialog* dialog = f.open(Shape::Circle);
    DrawCircle(dialog, QString(), QStringLiteral("-4"), QStringLiteral("-4"));
    const QImage& image = f.canvas.image();
    EXPECT_EQ(CountColor(image, kRedRgb, QRect(0, 40, 316, 276)), 1);
    EXPECT_EQ(PixelAtUnits(image, plane::CanvasX(1, -4), plane::CanvasY(1, -4)), kRedRgb);
    EXPECT_TRUE(LabelShows(image, 100, kRed, QStringLiteral("(x + 4 )^2 + (y + 4 )^2 =  0 ")));
    EXPECT_EQ(f.state.graphCount, 1);
}

TEST(frmCircle, ColoursOffDrawsBlackAndKeepsTheIndex)
{
    ShapeFixture f;
    f.state.colorIndex = 7;
    QDialog* dialog = f.open(Shape::Circle);
    DrawCircle(dialog, QStringLiteral("5"), QString(), QString());
    EXPECT_EQ(PixelAtUnits(f.canvas.image(), plane::CanvasX(1, 0), plane::CanvasY(1, 5)), 0xff000000u);
    EXPECT_EQ(f.state.colorIndex, 7);
    EXPECT_EQ(f.state.graphCount, 1);
}

TEST(frmCircle, NegativeRadiusIsRejectedBeforeTheAxes)
{
    ShapeFixture f;
    f.useRed();
    QDialog* dialog = f.open(Shape::Circle);
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    DrawCircle(dialog, QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("1"));
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数値のエラー"));
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("半径は0以上の数字で入力して下さい"));
    EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
    EXPECT_EQ(CountInk(f.canvas.image()), 0);  // not even the axes
    EXPECT_EQ(f.state.graphCount, 0);
    EXPECT_EQ(f.state.colorIndex, kRed);
    EXPECT_TRUE(f.state.drawnFlag.isOff());
    EXPECT_DOUBLE_EQ(f.state.radius, -1);

    // With the erase box ticked the canvas is already erased when the message comes.
    DrawCircle(dialog, QStringLiteral("2"), QString(), QString());
    ASSERT_GT(CountInk(f.canvas.image()), 0);
    Click(dialog, "chkCls");
    ModalAnswer second;
    second.press(QMessageBox::Ok);
    DrawCircle(dialog, QStringLiteral("-1"), QString(), QString());
    second.settle();
    EXPECT_EQ(second.seen().size(), 1u);
    EXPECT_EQ(CountInk(f.canvas.image()), 0);
    EXPECT_EQ(f.state.graphCount, 0);
}

TEST(frmCircle, CirclesBeyondTheCanvasAreClippedOrInvisibleButCounted)
{
    ShapeFixture f;
    f.useRed();
    QDialog* dialog = f.open(Shape::Circle);
    DrawCircle(dialog, QStringLiteral("30"), QString(), QString());  // only its arcs near the corners
    const auto arcs = PixelsOf(f.canvas.image(), kRedRgb);
    EXPECT_GT(arcs.size(), 20u);
    for (const auto& [x, y] : arcs) {
        EXPECT_NEAR(std::hypot(x - 158, y - 158), 2700 * 316 / 4800.0, 1.0) << x << "," << y;
    }
    for (const char* r : {"1E9", "1E99"}) {  // around the whole canvas
        const int colour = f.state.colorIndex;
        Click(dialog, "chkCls");
        DrawCircle(dialog, QString::fromLatin1(r), QString(), QString());
        Click(dialog, "chkCls");
        EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(colour)), 0) << r;
        EXPECT_EQ(f.state.graphCount, 1);
    }
    f.state.colorIndex = kRed;
    DrawCircle(dialog, QStringLiteral("1"), QStringLiteral("1E99"), QStringLiteral("-1E9"));
    EXPECT_EQ(CountColor(f.canvas.image(), kRedRgb), 0);
    EXPECT_EQ(f.state.graphCount, 2);
}

TEST(frmCircle, ValuesBeyondTheBoxesNeitherCrashNorShowAndPrintInfinity)
{
    // The boxes hold four characters; the plotter itself takes any text.
    ShapeFixture f;
    f.useRed();
    f.state.showFormulaFlag = Flag::on();
    f.state.centerFlag = Flag::on();
    CirclePlotter plotter(f.context, {QStringLiteral("1E999"), QStringLiteral("1E308"), QString()}, nullptr);
    EXPECT_TRUE(RunDrawCommand(f.context, false, plotter));
    EXPECT_EQ(CountColor(f.canvas.image(), kRedRgb, QRect(0, 40, 316, 276)), 0);
    EXPECT_TRUE(LabelShows(f.canvas.image(), 100, kRed, QStringLiteral("(x - 1E+308 )^2 + y^2 =  ∞ ")));
    EXPECT_EQ(f.canvas.drawWidth(), 1);
}

TEST(frmCircle, CentreBoxFollowsCenterFlagAcrossOpenings)
{
    ShapeFixture f;
    f.state.centerFlag = Flag::on();
    QDialog* dialog = f.open(Shape::Circle);
    EXPECT_TRUE(Control<QCheckBox>(dialog, "chkCenter")->isChecked());
    Click(dialog, "chkCenter");
    EXPECT_TRUE(f.state.centerFlag.isOff());
    Type(dialog, "Text1", QStringLiteral("2"));
    Click(dialog, "cmdEnd");
    EXPECT_TRUE(WaitUntil([&] { return f.dialogs.dialog(Shape::Circle) == nullptr; }));
    dialog = f.open(Shape::Circle);
    EXPECT_FALSE(Control<QCheckBox>(dialog, "chkCenter")->isChecked());
    EXPECT_TRUE(Control<QLineEdit>(dialog, "Text1")->text().isEmpty());
    // Opening it again while it is open only brings it to the front, inputs and all.
    Type(dialog, "Text1", QStringLiteral("7"));
    EXPECT_EQ(f.open(Shape::Circle), dialog);
    EXPECT_EQ(Control<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("7"));
}

TEST(frmCircle, TheFourGraphLimitClosesTheDialog)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Circle);
    for (int i = 0; i < 4; ++i) {
        DrawCircle(dialog, QStringLiteral("2"), QString::number(i), QString());
    }
    const QImage before = f.canvas.image();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Click(dialog, "cmdOK");
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("グラフは同時に4つまでしか表示できません"));
    EXPECT_TRUE(WaitUntil([&] { return f.dialogs.dialog(Shape::Circle) == nullptr; }));
    EXPECT_EQ(f.canvas.image(), before);
    EXPECT_EQ(f.state.graphCount, 4);
}

}  // namespace
