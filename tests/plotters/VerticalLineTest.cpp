// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog frmX, driven like a user: typing h and pressing 描画.

#include "ShapeFixture.h"

#include "ModalAnswer.h"
#include "frmX.h"

#include <QLabel>

#include <cfloat>

namespace {

TEST(frmX, HasItsControlsTabOrderAndFocus)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::X);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmX"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("x = hのグラフ"));
    EXPECT_EQ(dialog->size(), QSize(forms::Px(2265), forms::Px(1500)));
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->pos(), QPoint(0, 0));
    EXPECT_EQ(Control<QLabel>(dialog, "Label1")->text(), QStringLiteral("x = "));
    EXPECT_EQ(Control<QLabel>(dialog, "Label5")->text(), QStringLiteral("元のグラフの消去"));
    auto* text1 = Control<QLineEdit>(dialog, "Text1");
    EXPECT_EQ(text1->geometry(), forms::TwipsRect(720, 120, 495, 330));
    EXPECT_EQ(text1->toolTip(), QStringLiteral("Y軸に平行なグラフを描きます"));
    EXPECT_TRUE(text1->text().isEmpty());
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdEnd")->text(), QStringLiteral("閉じる"));
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdDraw")->text(), QStringLiteral("描画"));
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdDraw")->geometry(), forms::TwipsRect(1320, 960, 900, 495));
    EXPECT_EQ(dialog->focusWidget(), text1);
    EXPECT_EQ(TabOrder(text1, 5), QStringList({"Text1", "chkCls", "cmdEnd", "cmdDraw", "Text1"}));
    // A long h can be typed: the box has no length limit.
    Type(dialog, "Text1", QStringLiteral("-12.3456789"));
    EXPECT_EQ(text1->text(), QStringLiteral("-12.3456789"));
}

TEST(frmX, EveryControlHasItsGeometryFontTipAndBackground)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::X);
    ExpectFixedDialog(dialog);
    ExpectControls(dialog,
                   {{"Label1", "x = ", {240, 120, 375, 375}, 12, "", 0, Back::Transparent},
                    {"Text1", "", {720, 120, 495, 330}, 11.25, "Y軸に平行なグラフを描きます", 0, Back::Transparent},
                    {"Label5", "元のグラフの消去", {120, 600, 1695, 255}, 12, "", 0, Back::Transparent},
                    {"chkCls", "", {1920, 600, 255, 255}, 0, "これまで描いていたグラフを消去して新たにグラフを描画します", 0, Back::Transparent},
                    {"cmdEnd", "閉じる", {360, 960, 900, 495}, 12, "", 0, Back::Transparent},
                    {"cmdDraw", "描画", {1320, 960, 900, 495}, 12, "", 0, Back::Transparent}});
}

struct ColumnCase {
    const char* text;
    double scale;
    double canvasX;
};

class VerticalLineColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(VerticalLineColumn, FillsOneColumnOverTheWholeHeight)
{
    const ColumnCase& c = GetParam();
    ShapeFixture f;
    f.useRed();
    f.state.scaleFactor = c.scale;
    QDialog* dialog = f.open(Shape::X);
    Type(dialog, "Text1", QString::fromLatin1(c.text));
    Click(dialog, "cmdDraw");
    const QImage& image = f.canvas.image();
    const int column = UnitToPixel(c.canvasX);
    EXPECT_EQ(CountColor(image, kRedRgb, QRect(column, 0, 1, 316)), 316);
    EXPECT_EQ(CountColor(image, kRedRgb), 316);
    EXPECT_EQ(f.state.graphCount, 1);
    EXPECT_EQ(f.state.colorIndex, kRed + 1);
}

INSTANTIATE_TEST_SUITE_P(Values, VerticalLineColumn,
                         ::testing::Values(ColumnCase{"10", 2, 4200}, ColumnCase{"10", 0.5, 2850},
                                           ColumnCase{"10", 1, 3300}, ColumnCase{"", 1, 2400},
                                           ColumnCase{"3abc", 1, 2670}, ColumnCase{"abc", 1, 2400},
                                           ColumnCase{"-26", 1, 60}));

TEST(frmX, LabelsTheLineInItsColourAndCountsAnInvisibleOne)
{
    ShapeFixture f;
    f.useRed();
    f.state.showFormulaFlag = Flag::on();
    QDialog* dialog = f.open(Shape::X);
    Click(dialog, "cmdDraw");  // empty: over the y axis
    EXPECT_TRUE(LabelShows(f.canvas.image(), 100, kRed, QStringLiteral("x = 0 ")));
    Control<QLineEdit>(dialog, "Text1")->clear();
    Type(dialog, "Text1", QStringLiteral("30"));  // beyond the right edge at 100 %
    Click(dialog, "cmdDraw");
    // Only the label shows the second graph's colour.
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(kRed + 1), QRect(0, 40, 316, 276)), 0);
    EXPECT_TRUE(LabelShows(f.canvas.image(), 300, kRed + 1, QStringLiteral("x = 30 ")));
    EXPECT_EQ(f.state.graphCount, 2);
    EXPECT_EQ(f.state.colorIndex, kRed + 2);
    EXPECT_TRUE(f.state.drawnFlag.isOn());
    EXPECT_TRUE(f.state.scaleFixed.isOn());
}

TEST(frmX, ColoursOffDrawsBlackAndKeepsTheIndex)
{
    ShapeFixture f;
    f.state.colorIndex = 5;
    QDialog* dialog = f.open(Shape::X);
    Type(dialog, "Text1", QStringLiteral("-5"));
    Click(dialog, "cmdDraw");
    EXPECT_EQ(CountColor(f.canvas.image(), 0xff000000u, QRect(UnitToPixel(1950), 0, 1, 316)), 316);
    EXPECT_EQ(f.state.colorIndex, 5);
}

TEST(frmX, HugeValuesDrawNothingVisibleAndPrintTheirValue)
{
    ShapeFixture f;
    f.useRed();
    f.state.showFormulaFlag = Flag::on();
    f.state.scaleFactor = 2;
    QDialog* dialog = f.open(Shape::X);
    Type(dialog, "Text1", QStringLiteral("1E999"));
    Click(dialog, "cmdDraw");
    EXPECT_EQ(CountColor(f.canvas.image(), kRedRgb, QRect(0, 30, 316, 286)), 0);
    EXPECT_EQ(f.state.graphCount, 1);
    EXPECT_TRUE(LabelShows(f.canvas.image(), 100, kRed, QStringLiteral("x = 1.79769313486232E+308 ")));
    Control<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("-1E308"));
    Click(dialog, "cmdDraw");
    EXPECT_TRUE(LabelShows(f.canvas.image(), 300, kRed + 1, QStringLiteral("x =-1E+308 ")));
}

TEST(frmX, EraseBoxStartsAFreshCanvasAndEachOpeningStartsEmpty)
{
    ShapeFixture f;
    f.useRed();
    QDialog* dialog = f.open(Shape::X);
    Type(dialog, "Text1", QStringLiteral("5"));
    Click(dialog, "cmdDraw");
    Control<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("-5"));
    Click(dialog, "chkCls");
    Click(dialog, "cmdDraw");
    const QImage& image = f.canvas.image();
    EXPECT_EQ(CountColor(image, kRedRgb, QRect(UnitToPixel(2850), 0, 1, 316)), 0);
    EXPECT_EQ(CountColor(image, PaletteColor(kRed + 1), QRect(UnitToPixel(1950), 0, 1, 316)), 316);
    EXPECT_EQ(f.state.graphCount, 1);

    Click(dialog, "cmdEnd");
    EXPECT_TRUE(WaitUntil([&] { return f.dialogs.dialog(Shape::X) == nullptr; }));
    dialog = f.open(Shape::X);
    EXPECT_TRUE(Control<QLineEdit>(dialog, "Text1")->text().isEmpty());
    EXPECT_FALSE(Control<QCheckBox>(dialog, "chkCls")->isChecked());
    dialog->close();  // the title bar's close box
    EXPECT_TRUE(WaitUntil([&] { return f.dialogs.dialog(Shape::X) == nullptr; }));
}

TEST(frmX, TheFourGraphLimitWarnsAndLeavesTheDialogOpen)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::X);
    for (int i = 0; i < 4; ++i) {
        Click(dialog, "cmdDraw");
    }
    const QImage before = f.canvas.image();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Click(dialog, "cmdDraw");
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("警告"));
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("グラフは同時に4つまでしか表示できません"));
    EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.dialogs.dialog(Shape::X), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(f.canvas.image(), before);
    EXPECT_EQ(f.state.graphCount, 4);
}

}  // namespace
