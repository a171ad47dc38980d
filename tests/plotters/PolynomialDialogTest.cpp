// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The linear, quadratic and cubic dialogs as a user meets them: their controls, the domain
// set-up on load, and how their boxes and lists reach the draw command, checked on the real
// canvas and in the shared state.
#include "ModalAnswer.h"
#include "ShapeFixture.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"
#include "frmTriFunction.h"

#include <QListWidget>
#include <QPointer>

#include <memory>

namespace {

enum class Kind { Mono, Di, Tri };

std::unique_ptr<QDialog> Open(Kind kind, ShapeFixture& scene)
{
    std::unique_ptr<QDialog> dialog;
    switch (kind) {
    case Kind::Mono:
        dialog = std::make_unique<frmMonoFunction>(scene.context, nullptr);
        break;
    case Kind::Di:
        dialog = std::make_unique<frmDiFunction>(scene.context, nullptr);
        break;
    case Kind::Tri:
        dialog = std::make_unique<frmTriFunction>(scene.context, nullptr);
        break;
    }
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return dialog;
}

void Draw(QDialog* dialog) { Click(dialog, "cmdDraw"); }

QRgb At(const ShapeFixture& scene, double mathX, double mathY)
{
    return PixelAtUnits(scene.canvas.image(), 2400 + 90 * mathX, 2400 - 90 * mathY);
}

// ---- Controls -------------------------------------------------------------------------------

const char* const kEraseTip = "これまで描いていたグラフを消去して新たにグラフを描画します";

struct DialogCase {
    const char* name;
    Kind kind;
    Shape shape;
    const char* caption;
    QSize clientTwips;
    std::vector<ControlRow> controls;
    std::vector<const char*> tabOrder;
    // The state fields that the coefficient boxes Text1, Text2, ... feed, in their order.
    std::vector<double AppState::*> coefficients;
    double pointAt2;      // y at x = 2 with Text1 = 1 and the other boxes empty
    bool oneRowLists;     // whether each domain list shows exactly one row
};

const DialogCase kMono{
    "frmMonoFunction",
    Kind::Mono,
    Shape::MonoFunction,
    "一次関数のグラフ",
    {4800, 1635},
    {{"Label7", "グラフの式の指定", {120, 120, 1695, 255}, 12, "", 0, Back::Pale},
     {"Label1", "y =", {1920, 120, 375, 375}, 12},
     {"Text1", "", {2280, 120, 495, 330}, 11.25, "Xの係数を指定します", 4},
     {"Label2", "x", {2880, 120, 135, 375}, 12},
     {"Label3", "+", {3120, 120, 255, 375}, 15.75},
     {"Text2", "", {3480, 120, 495, 330}, 11.25, "定数項の値を指定します", 4},
     {"Label5", "xの変域", {120, 480, 855, 255}, 12, "", 0, Back::Pale},
     {"txtValuLow", "", {1440, 480, 495, 330}, 11.25},
     {"List1", "", {2040, 480, 615, 510}, 11.25},
     {"Label6", "x", {2760, 480, 135, 255}, 14.25, "", 0, Back::Pale},
     {"List2", "", {3000, 480, 615, 510}, 11.25},
     {"txtValuHigh", "", {3720, 480, 495, 330}, 11.25},
     {"Label4", "元のグラフを消去する", {120, 1080, 2055, 255}, 12},
     {"chkCls", "", {2280, 1080, 255, 225}, 0, kEraseTip, 0, Back::Pale},
     {"cmdEnd", "閉じる", {2880, 1080, 900, 495}, 12},
     {"cmdDraw", "描画", {3840, 1080, 900, 495}, 12}},
    {"Text1", "Text2", "txtValuLow", "txtValuHigh", "List1", "List2", "chkCls", "cmdEnd",
     "cmdDraw"},
    {&AppState::lineSlope, &AppState::lineOffset},
    2,
    false};

const DialogCase kDi{
    "frmDiFunction",
    Kind::Di,
    Shape::DiFunction,
    "二次関数のグラフ",
    {4320, 1770},
    {{"Label1", "y = ", {120, 240, 375, 375}, 12},
     {"Text1", "", {480, 240, 615, 330}, 11.25, "Xの2乗の係数を指定します", 5},
     {"Label2", "x^2", {1200, 240, 375, 375}, 12},
     {"Label3", "+", {1560, 240, 255, 375}, 15.75},
     {"Text2", "", {1800, 240, 615, 330}, 11.25, "Xの係数を指定します", 5},
     {"Label4", "x", {2520, 240, 135, 375}, 12},
     {"Label5", "+", {2760, 240, 255, 375}, 15.75},
     {"Text3", "", {3000, 240, 615, 330}, 11.25, "定数項の値を指定します", 5},
     {"Label8", "xの変域", {120, 720, 855, 255}, 12, "", 0, Back::Pale},
     {"txtValuLow", "", {1440, 720, 495, 300}, 11.25},
     {"List1", "", {2040, 720, 615, 285}, 11.25},
     {"Label7", "x", {2760, 720, 135, 255}, 14.25, "", 0, Back::Pale},
     {"List2", "", {3000, 720, 615, 285}, 11.25},
     {"txtValuHigh", "", {3720, 720, 495, 285}, 11.25},
     {"Label6", "元のグラフの消去", {120, 1200, 1695, 255}, 12},
     {"chkCls", "", {2040, 1200, 255, 255}, 0, kEraseTip, 0, Back::Pale},
     {"cmdEnd", "閉じる", {2400, 1200, 900, 495}, 12},
     {"cmdDraw", "描画", {3360, 1200, 900, 495}, 12}},
    {"Text1", "Text2", "Text3", "txtValuLow", "txtValuHigh", "List1", "List2", "chkCls", "cmdEnd",
     "cmdDraw"},
    {&AppState::coefX2, &AppState::coefX1, &AppState::coefX0},
    4,
    true};

const DialogCase kTri{
    "frmTriFunction",
    Kind::Tri,
    Shape::TriFunction,
    "三次関数のグラフ",
    {4920, 1650},
    {{"Label1", "y = ", {120, 120, 375, 375}, 12},
     {"Text1", "", {480, 120, 615, 330}, 11.25, "Xの3乗の係数を指定します", 5},
     {"Label2", "x^3", {1200, 120, 375, 375}, 12},
     {"Label6", "+", {1560, 120, 255, 375}, 15.75},
     {"Text2", "", {1800, 120, 615, 330}, 11.25, "Xの2乗の係数を指定します", 4},
     {"Label3", "x^2", {2520, 120, 375, 375}, 12},
     {"Label7", "+", {2880, 120, 255, 375}, 15.75},
     {"Text3", "", {3120, 120, 615, 330}, 11.25, "Xの係数を指定します", 4},
     {"Label4", "x", {3840, 120, 135, 375}, 12},
     {"Label8", "+", {3960, 120, 135, 375}, 15.75},
     {"Text4", "", {4200, 120, 615, 330}, 11.25, "定数項の値を指定します", 4},
     {"Label10", "xの変域", {240, 600, 855, 255}, 12, "", 0, Back::Pale},
     {"txtValuLow", "", {1560, 600, 495, 285}, 11.25},
     {"List1", "", {2160, 600, 615, 285}, 11.25},
     {"Label9", "x", {2880, 600, 135, 255}, 14.25, "", 0, Back::Pale},
     {"List2", "", {3120, 600, 615, 285}, 11.25},
     {"txtValuHigh", "", {3840, 600, 495, 285}, 11.25},
     {"Label5", "元のグラフの消去", {240, 1080, 1695, 255}, 12},
     {"chkCls", "", {2040, 1080, 255, 255}, 0, kEraseTip, 0, Back::Pale},
     {"cmdEnd", "閉じる", {3000, 1080, 900, 495}, 12},
     {"cmdDraw", "描画", {3960, 1080, 900, 495}, 12}},
    {"Text1", "Text2", "Text3", "Text4", "txtValuLow", "txtValuHigh", "List1", "List2", "chkCls",
     "cmdEnd", "cmdDraw"},
    {&AppState::coefX3, &AppState::coefX2, &AppState::coefX1, &AppState::coefX0},
    8,
    true};

class PolynomialDialogs : public ::testing::TestWithParam<const DialogCase*> {};

TEST_P(PolynomialDialogs, HasEveryControlInPlace)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    EXPECT_EQ(dialog->objectName(), QString::fromLatin1(layout.name));
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(layout.caption));
    EXPECT_EQ(dialog->size(), QSize(forms::Px(layout.clientTwips.width()),
                                    forms::Px(layout.clientTwips.height())));
    EXPECT_EQ(dialog->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::ToolTipBase));
    ExpectControls(dialog.get(), layout.controls);
    for (const ControlRow& row : layout.controls) {
        auto* widget = Control<QWidget>(dialog.get(), row.name);
        ASSERT_NE(widget, nullptr);
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->item(0)->text(), QStringLiteral("<"));
            EXPECT_EQ(list->item(1)->text(), QStringLiteral("<="));
            EXPECT_EQ(list->item(2)->text(), QStringLiteral(" "));
            if (layout.oneRowLists) {
                // One row high: the item fills the visible area.
                EXPECT_LE(list->viewport()->height(),
                          list->visualItemRect(list->item(0)).height() + 2);
            }
        }
    }
    EXPECT_EQ(dialog->focusWidget(), Control<QWidget>(dialog.get(), "Text1"));
}

TEST_P(PolynomialDialogs, TabsThroughTheControlsInOrder)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    scene.state.domainFlag = Flag::on();  // disabled boxes would leave the chain of tab stops
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    std::vector<QString> seen;
    for (std::size_t i = 0; i <= layout.tabOrder.size(); ++i) {
        seen.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    std::vector<QString> expected;
    for (const char* name : layout.tabOrder) {
        expected.push_back(QString::fromLatin1(name));
    }
    expected.push_back(expected.front());  // round to the first box again
    EXPECT_EQ(seen, expected);
}

TEST_P(PolynomialDialogs, DomainControlsFollowTheDomainOption)
{
    const DialogCase& layout = *GetParam();
    for (const bool on : {false, true}) {
        ShapeFixture scene;
        scene.state.domainFlag = on ? Flag::on() : Flag::off();
        std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
        for (const char* name : {"txtValuLow", "txtValuHigh"}) {
            auto* box = Control<QLineEdit>(dialog.get(), name);
            EXPECT_EQ(box->isEnabled(), on) << name;
            EXPECT_EQ(box->palette().color(QPalette::Base) == QColor(PaletteColor(7)), !on) << name;
        }
        for (const char* name : {"List1", "List2"}) {
            auto* list = Control<QListWidget>(dialog.get(), name);
            EXPECT_EQ(list->isEnabled(), on) << name;
            const QList<QListWidgetItem*> selected = list->selectedItems();
            if (on) {
                ASSERT_EQ(selected.size(), 1) << name;
                EXPECT_EQ(selected[0]->text(), QStringLiteral("<"));
                EXPECT_EQ(list->currentRow(), 0);
            } else {
                EXPECT_TRUE(selected.isEmpty()) << name;
            }
        }
    }
}

TEST_P(PolynomialDialogs, OpensModalAndEmptyEachTime)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    QPointer<QDialog> first = scene.open(layout.shape);
    EXPECT_EQ(first->windowModality(), Qt::ApplicationModal);
    Type(first, "Text1", "2");
    Control<QCheckBox>(first, "chkCls")->setChecked(true);
    Click(first, "cmdEnd");
    ASSERT_TRUE(WaitUntil([&] { return first.isNull(); }));
    QDialog* second = scene.open(layout.shape);
    EXPECT_TRUE(Control<QLineEdit>(second, "Text1")->text().isEmpty());
    EXPECT_FALSE(Control<QCheckBox>(second, "chkCls")->isChecked());
}

TEST_P(PolynomialDialogs, CoefficientBoxesTakeTheirMaximumLength)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    for (const ControlRow& row : layout.controls) {
        if (row.maxLength > 0) {
            Type(dialog.get(), row.name, QStringLiteral("-1.5678E99"));
            EXPECT_EQ(Control<QLineEdit>(dialog.get(), row.name)->text(),
                      QStringLiteral("-1.5678E99").left(row.maxLength))
                << row.name;
        }
    }
}

// Each box feeds its own coefficient, and the label is written from them.
TEST_P(PolynomialDialogs, EachBoxFeedsItsCoefficient)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    const char* const boxes[] = {"Text1", "Text2", "Text3", "Text4"};
    for (std::size_t i = 0; i < layout.coefficients.size(); ++i) {
        Type(dialog.get(), boxes[i], QString::number(i + 2));
    }
    Draw(dialog.get());
    for (std::size_t i = 0; i < layout.coefficients.size(); ++i) {
        EXPECT_EQ(scene.state.*layout.coefficients[i], static_cast<double>(i + 2)) << boxes[i];
    }
    EXPECT_EQ(scene.state.graphCount, 1);
}

// A contradictory domain ends the command after the axes, with the message and nothing counted.
TEST_P(PolynomialDialogs, ContradictoryDomainShowsTheMessageAndCountsNothing)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    scene.state.domainFlag = Flag::on();
    scene.useColor(6);
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    Type(dialog.get(), "Text1", "1");
    Type(dialog.get(), "txtValuLow", "5");
    Type(dialog.get(), "txtValuHigh", "3");
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Draw(dialog.get());
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("数値の大小関係に矛盾があります"));
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数式エラー"));
    EXPECT_EQ(scene.state.graphCount, 0);
    EXPECT_EQ(scene.state.colorIndex, 6);
    EXPECT_TRUE(scene.state.drawnFlag.isOff());
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(6)), 0);
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(0), QRect(0, 158, 316, 1)), 315);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Control<QLineEdit>(dialog.get(), "txtValuLow")->text(), QStringLiteral("5"));
}

// "<=", "<=" with equal bounds: the one point stays, the command ends silently.
TEST_P(PolynomialDialogs, SinglePointDomainDrawsItsPointAndCountsNothing)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    scene.state.domainFlag = Flag::on();
    scene.useColor(9);
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    Type(dialog.get(), "Text1", "1");
    Choose(dialog.get(), "List1", 1);
    Choose(dialog.get(), "List2", 1);
    Type(dialog.get(), "txtValuLow", "2");
    Type(dialog.get(), "txtValuHigh", "2");
    ModalAnswer answer;
    Draw(dialog.get());
    answer.settle();
    EXPECT_TRUE(answer.seen().empty());
    EXPECT_EQ(At(scene, 2, layout.pointAt2), PaletteColor(9));
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(9)), 1);
    EXPECT_EQ(scene.state.graphCount, 0);
    EXPECT_EQ(scene.state.colorIndex, 9);
}

// The four-graph limit closes the open dialog and draws nothing more.
TEST_P(PolynomialDialogs, FifthGraphMeetsTheLimitAndClosesTheDialog)
{
    const DialogCase& layout = *GetParam();
    ShapeFixture scene;
    QDialog* dialog = scene.open(layout.shape);
    Type(dialog, "Text1", "1");
    for (int i = 0; i < 4; ++i) {
        Draw(dialog);
    }
    const QImage before = scene.canvas.image();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Draw(dialog);
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("グラフは同時に4つまでしか表示できません"));
    EXPECT_EQ(scene.canvas.image(), before);
    EXPECT_EQ(scene.state.graphCount, 4);
    EXPECT_TRUE(WaitUntil([&] { return scene.dialogs.dialog(layout.shape) == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(, PolynomialDialogs, ::testing::Values(&kMono, &kDi, &kTri),
                         [](const auto& info) { return std::string(info.param->name); });

// An a outside -100..100: the message only, and the dialog stays open with its boxes as typed.
TEST(frmTriFunction, RangeMessageLeavesTheDialogAsItWas)
{
    ShapeFixture scene;
    std::unique_ptr<QDialog> dialog = Open(Kind::Tri, scene);
    Type(dialog.get(), "Text1", "101");
    Type(dialog.get(), "Text2", "2");
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Draw(dialog.get());
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text,
              QStringLiteral("xの3乗の係数は、-100以上、100以下の範囲内のみで指定できます"));
    answer.settle();
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数値の範囲オーバー"));
    EXPECT_EQ(scene.state.graphCount, 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Control<QLineEdit>(dialog.get(), "Text2")->text(), QStringLiteral("2"));
}

// The erase box stands on the pale background: no strip of another colour shows beside or below
// its tick box.
TEST(EraseBox, ShowsOnlyThePaleBackgroundAroundItsTickBox)
{
    for (const Shape shape : {Shape::MonoFunction, Shape::DiFunction, Shape::TriFunction}) {
        ShapeFixture scene;
        QDialog* dialog = scene.open(shape);
        const QImage shown = dialog->grab().toImage();
        const QRect box = Control<QCheckBox>(dialog, "chkCls")->geometry();
        const QRgb pale = QApplication::palette().color(QPalette::ToolTipBase).rgb();
        int other = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            other += (shown.pixel(box.right(), y) | 0xff000000u) != pale ? 1 : 0;
        }
        for (int x = box.left(); x <= box.right(); ++x) {
            other += (shown.pixel(x, box.bottom()) | 0xff000000u) != pale ? 1 : 0;
        }
        EXPECT_EQ(other, 0) << dialog->objectName().toStdString();
    }
}

}  // namespace
