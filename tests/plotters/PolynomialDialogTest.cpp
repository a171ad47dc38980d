// The linear and quadratic dialogs as a user meets them: their controls, the domain set-up on
// load, and draw commands checked on the real canvas and in the shared state.
#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "DiLabel.h"
#include "DrawCommand.h"
#include "Forms.h"
#include "ModalAnswer.h"
#include "Module1.h"
#include "MonoLabel.h"
#include "Palette.h"
#include "ShapeDialogs.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Scene {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};
    Scene() { AssignStartValues(state); }
};

enum class Kind { Mono, Di };

std::unique_ptr<QDialog> Open(Kind kind, Scene& scene)
{
    std::unique_ptr<QDialog> dialog;
    if (kind == Kind::Mono) {
        dialog = std::make_unique<frmMonoFunction>(scene.context, nullptr);
    } else {
        dialog = std::make_unique<frmDiFunction>(scene.context, nullptr);
    }
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return dialog;
}

template <typename W>
W* Child(QDialog* dialog, const char* name)
{
    W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void Type(QDialog* dialog, const char* box, const char* text)
{
    QTest::keyClicks(Child<QLineEdit>(dialog, box), QString::fromUtf8(text));
}

// Selects a list item with the keyboard, as a user would in a one-row list box.
void Choose(QDialog* dialog, const char* list, int row)
{
    auto* box = Child<QListWidget>(dialog, list);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < row; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
}

void Draw(QDialog* dialog) { QTest::mouseClick(Child<QPushButton>(dialog, "cmdDraw"), Qt::LeftButton); }

QRgb At(const Scene& scene, double mathX, double mathY)
{
    return PixelAtUnits(scene.canvas.image(), 2400 + 90 * mathX, 2400 - 90 * mathY);
}

// The pixels of the first formula slot, compared with the statement written on a fresh canvas
// (with the y axis and its letter, which a long label runs into).
bool LabelReads(const Scene& scene, const Statement& items, int color)
{
    Canvas expected;
    expected.setForeColor(color);
    WriteStatement(expected, 100, 100, items);
    int right = 0;
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 316; ++x) {
            if ((expected.image().pixel(x, y) | 0xff000000u) != PaletteColor(15)) {
                right = std::max(right, x);
            }
        }
    }
    expected.clear();
    expected.line(2400, 20, 2400, 4780, 0);
    expected.setForeColor(0);
    WriteStatement(expected, 2150, 200, {StatementItem::Text(QStringLiteral("y"))});
    expected.setForeColor(color);
    WriteStatement(expected, 100, 100, items);
    const QRect slot(0, 0, std::min(right + 3, 316), 22);
    return right > 20 && scene.canvas.image().copy(slot) == expected.image().copy(slot);
}

// ---- Controls -------------------------------------------------------------------------------

struct Control {
    const char* name;
    QRect twips;
    const char* text;  // label or button text; for text boxes the tool tip
    double points;
    int maxLength;  // text boxes only; 0 for no limit
};

struct DialogSpec {
    const char* name;
    Kind kind;
    const char* caption;
    QSize clientTwips;
    std::vector<Control> controls;
    std::vector<const char*> tabOrder;
};

const DialogSpec kMono{
    "frmMonoFunction",
    Kind::Mono,
    "一次関数のグラフ",
    {4800, 1635},
    {{"Label7", {120, 120, 1695, 255}, "グラフの式の指定", 12, 0},
     {"Label1", {1920, 120, 375, 375}, "y =", 12, 0},
     {"Text1", {2280, 120, 495, 330}, "Xの係数を指定します", 11.25, 4},
     {"Label2", {2880, 120, 135, 375}, "x", 12, 0},
     {"Label3", {3120, 120, 255, 375}, "+", 15.75, 0},
     {"Text2", {3480, 120, 495, 330}, "定数項の値を指定します", 11.25, 4},
     {"Label5", {120, 480, 855, 255}, "xの変域", 12, 0},
     {"txtValuLow", {1440, 480, 495, 330}, "", 11.25, 0},
     {"List1", {2040, 480, 615, 510}, "", 11.25, 0},
     {"Label6", {2760, 480, 135, 255}, "x", 14.25, 0},
     {"List2", {3000, 480, 615, 510}, "", 11.25, 0},
     {"txtValuHigh", {3720, 480, 495, 330}, "", 11.25, 0},
     {"Label4", {120, 1080, 2055, 255}, "元のグラフを消去する", 12, 0},
     {"chkCls", {2280, 1080, 255, 225}, "", 0, 0},
     {"cmdEnd", {2880, 1080, 900, 495}, "閉じる", 12, 0},
     {"cmdDraw", {3840, 1080, 900, 495}, "描画", 12, 0}},
    {"Text1", "Text2", "txtValuLow", "txtValuHigh", "List1", "List2", "chkCls", "cmdEnd",
     "cmdDraw"}};

const DialogSpec kDi{
    "frmDiFunction",
    Kind::Di,
    "二次関数のグラフ",
    {4320, 1770},
    {{"Label1", {120, 240, 375, 375}, "y = ", 12, 0},
     {"Text1", {480, 240, 615, 330}, "Xの2乗の係数を指定します", 11.25, 5},
     {"Label2", {1200, 240, 375, 375}, "x^2", 12, 0},
     {"Label3", {1560, 240, 255, 375}, "+", 15.75, 0},
     {"Text2", {1800, 240, 615, 330}, "Xの係数を指定します", 11.25, 5},
     {"Label4", {2520, 240, 135, 375}, "x", 12, 0},
     {"Label5", {2760, 240, 255, 375}, "+", 15.75, 0},
     {"Text3", {3000, 240, 615, 330}, "定数項の値を指定します", 11.25, 5},
     {"Label8", {120, 720, 855, 255}, "xの変域", 12, 0},
     {"txtValuLow", {1440, 720, 495, 300}, "", 11.25, 0},
     {"List1", {2040, 720, 615, 285}, "", 11.25, 0},
     {"Label7", {2760, 720, 135, 255}, "x", 14.25, 0},
     {"List2", {3000, 720, 615, 285}, "", 11.25, 0},
     {"txtValuHigh", {3720, 720, 495, 285}, "", 11.25, 0},
     {"Label6", {120, 1200, 1695, 255}, "元のグラフの消去", 12, 0},
     {"chkCls", {2040, 1200, 255, 255}, "", 0, 0},
     {"cmdEnd", {2400, 1200, 900, 495}, "閉じる", 12, 0},
     {"cmdDraw", {3360, 1200, 900, 495}, "描画", 12, 0}},
    {"Text1", "Text2", "Text3", "txtValuLow", "txtValuHigh", "List1", "List2", "chkCls", "cmdEnd",
     "cmdDraw"}};

class PolynomialDialogs : public ::testing::TestWithParam<const DialogSpec*> {};

TEST_P(PolynomialDialogs, HasEveryControlInPlace)
{
    const DialogSpec& layout = *GetParam();
    Scene scene;
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    EXPECT_EQ(dialog->objectName(), QString::fromLatin1(layout.name));
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(layout.caption));
    EXPECT_EQ(dialog->size(), QSize(forms::Px(layout.clientTwips.width()),
                                    forms::Px(layout.clientTwips.height())));
    for (const Control& c : layout.controls) {
        SCOPED_TRACE(c.name);
        auto* widget = Child<QWidget>(dialog.get(), c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->accessibleName(), QString::fromLatin1(c.name));
        EXPECT_EQ(widget->geometry(), forms::TwipsRect(c.twips.x(), c.twips.y(), c.twips.width(),
                                                       c.twips.height()));
        if (c.points > 0) {
            EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), c.points);
        }
        const QString text = QString::fromUtf8(c.text);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), text);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), text);
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(box->toolTip(), text);
            EXPECT_EQ(box->maxLength(), c.maxLength > 0 ? c.maxLength : QLineEdit().maxLength());
            EXPECT_TRUE(box->text().isEmpty());
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->item(0)->text(), QStringLiteral("<"));
            EXPECT_EQ(list->item(1)->text(), QStringLiteral("<="));
            EXPECT_EQ(list->item(2)->text(), QStringLiteral(" "));
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            EXPECT_FALSE(check->isChecked());
            EXPECT_EQ(check->toolTip(),
                      QStringLiteral("これまで描いていたグラフを消去して新たにグラフを描画します"));
        }
    }
    EXPECT_EQ(dialog->focusWidget(), Child<QWidget>(dialog.get(), "Text1"));
}

TEST_P(PolynomialDialogs, TabsThroughTheControlsInOrder)
{
    const DialogSpec& layout = *GetParam();
    Scene scene;
    scene.state.domainFlag = Flag::on();  // disabled boxes would leave the chain of tab stops
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    std::vector<QString> seen;
    for (std::size_t i = 0; i < layout.tabOrder.size(); ++i) {
        seen.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    std::vector<QString> expected;
    for (const char* name : layout.tabOrder) {
        expected.push_back(QString::fromLatin1(name));
    }
    EXPECT_EQ(seen, expected);
}

TEST_P(PolynomialDialogs, DomainControlsFollowTheDomainOption)
{
    const DialogSpec& layout = *GetParam();
    for (const bool on : {false, true}) {
        Scene scene;
        scene.state.domainFlag = on ? Flag::on() : Flag::off();
        std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
        for (const char* name : {"txtValuLow", "txtValuHigh"}) {
            auto* box = Child<QLineEdit>(dialog.get(), name);
            EXPECT_EQ(box->isEnabled(), on) << name;
            EXPECT_EQ(box->palette().color(QPalette::Base) == QColor(PaletteColor(7)), !on) << name;
        }
        for (const char* name : {"List1", "List2"}) {
            auto* list = Child<QListWidget>(dialog.get(), name);
            EXPECT_EQ(list->isEnabled(), on) << name;
            const QList<QListWidgetItem*> selected = list->selectedItems();
            if (on) {
                ASSERT_EQ(selected.size(), 1) << name;
                EXPECT_EQ(selected[0]->text(), QStringLiteral("<"));
            } else {
                EXPECT_TRUE(selected.isEmpty()) << name;
            }
        }
    }
}

TEST_P(PolynomialDialogs, OpensModalAndEmptyEachTime)
{
    const DialogSpec& layout = *GetParam();
    Scene scene;
    QWidget owner;
    ShapeDialogs dialogs(scene.context, &owner);
    const Shape shape = layout.kind == Kind::Mono ? Shape::MonoFunction : Shape::DiFunction;
    QPointer<QDialog> first = dialogs.show(shape);
    EXPECT_EQ(first->windowModality(), Qt::ApplicationModal);
    Type(first, "Text1", "2");
    Child<QCheckBox>(first, "chkCls")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(first, "cmdEnd"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return first.isNull(); }));
    QDialog* second = dialogs.show(shape);
    EXPECT_TRUE(Child<QLineEdit>(second, "Text1")->text().isEmpty());
    EXPECT_FALSE(Child<QCheckBox>(second, "chkCls")->isChecked());
    dialogs.closeAll();
}

TEST_P(PolynomialDialogs, CoefficientBoxesTakeTheirMaximumLength)
{
    const DialogSpec& layout = *GetParam();
    Scene scene;
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    Type(dialog.get(), "Text1", "-1.5678");
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "Text1")->text(),
              layout.kind == Kind::Mono ? QStringLiteral("-1.5") : QStringLiteral("-1.56"));
}

// A contradictory domain ends the command after the axes, with the message and nothing counted.
TEST_P(PolynomialDialogs, ContradictoryDomainShowsTheMessageAndCountsNothing)
{
    const DialogSpec& layout = *GetParam();
    Scene scene;
    scene.state.domainFlag = Flag::on();
    scene.state.colorFlag = Flag::on();
    scene.state.colorIndex = 6;
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    Type(dialog.get(), "Text1", "1");
    Type(dialog.get(), "txtValuLow", "5");
    Type(dialog.get(), "txtValuHigh", "3");
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Draw(dialog.get());
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("数値の大小関係に矛盾があります"));
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数式エラー"));
    EXPECT_EQ(scene.state.graphCount, 0);
    EXPECT_EQ(scene.state.colorIndex, 6);
    EXPECT_TRUE(scene.state.drawnFlag.isOff());
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(6)), 0);
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(0), QRect(0, 158, 316, 1)), 315);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "txtValuLow")->text(), QStringLiteral("5"));
}

// "<=", "<=" with equal bounds: the one point stays, the command ends silently.
TEST_P(PolynomialDialogs, SinglePointDomainDrawsItsPointAndCountsNothing)
{
    const DialogSpec& layout = *GetParam();
    Scene scene;
    scene.state.domainFlag = Flag::on();
    scene.state.colorFlag = Flag::on();
    scene.state.colorIndex = 9;
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(layout.kind, scene);
    Type(dialog.get(), "Text1", "1");
    Choose(dialog.get(), "List1", 1);
    Choose(dialog.get(), "List2", 1);
    Type(dialog.get(), "txtValuLow", "2");
    Type(dialog.get(), "txtValuHigh", "2");
    ModalAnswer answer;
    Draw(dialog.get());
    EXPECT_TRUE(answer.seen().empty());
    const double y = layout.kind == Kind::Mono ? 2 : 4;
    EXPECT_EQ(At(scene, 2, y), PaletteColor(9));
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(9)), 1);
    EXPECT_EQ(scene.state.graphCount, 0);
    EXPECT_EQ(scene.state.colorIndex, 9);
}

// The erase box stands on the pale background: no strip of another colour shows beside or below
// its tick box.
TEST(EraseBox, ShowsOnlyThePaleBackgroundAroundItsTickBox)
{
    for (const Shape shape : {Shape::MonoFunction, Shape::DiFunction, Shape::TriFunction}) {
        Scene scene;
        QWidget owner;
        ShapeDialogs dialogs(scene.context, &owner);
        QDialog* dialog = dialogs.show(shape);
        const QImage shown = dialog->grab().toImage();
        const QRect box = Child<QCheckBox>(dialog, "chkCls")->geometry();
        const QRgb pale = QApplication::palette().color(QPalette::ToolTipBase).rgb();
        int other = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            other += (shown.pixel(box.right(), y) | 0xff000000u) != pale ? 1 : 0;
        }
        for (int x = box.left(); x <= box.right(); ++x) {
            other += (shown.pixel(x, box.bottom()) | 0xff000000u) != pale ? 1 : 0;
        }
        EXPECT_EQ(other, 0) << dialog->objectName().toStdString();
        dialogs.closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(, PolynomialDialogs, ::testing::Values(&kMono, &kDi),
                         [](const auto& info) { return std::string(info.param->name); });

// ---- Draw commands --------------------------------------------------------------------------

// Quadratic 1, empty, -4 with formulas shown: 16 000 points from -80, the label in slot 1.
TEST(frmDiFunction, DrawsTheParabolaAndItsLabel)
{
    Scene scene;
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(Kind::Di, scene);
    Type(dialog.get(), "Text1", "1");
    Type(dialog.get(), "Text3", "-4");
    Draw(dialog.get());
    EXPECT_EQ(scene.state.coefX2, 1.0);
    EXPECT_EQ(scene.state.coefX1, 0.0);
    EXPECT_EQ(scene.state.coefX0, -4.0);
    double afterRun = -80;
    for (int i = 0; i < 16000; ++i) {
        afterRun += 0.01;
    }
    EXPECT_EQ(scene.state.plotX, afterRun);  // the loop variable after the 16 000th point
    for (const double x : {0.0, 1.0, 3.0, -3.0, 5.0}) {
        EXPECT_EQ(At(scene, x, x * x - 4), PaletteColor(0)) << x;
    }
    EXPECT_EQ(At(scene, 1, 1), PaletteColor(15));
    EXPECT_TRUE(LabelReads(scene, {StatementItem::Text(QStringLiteral("y = x^2 -")),
                                   StatementItem::Number(4)},
                           0));
    EXPECT_EQ(scene.state.graphCount, 1);
    EXPECT_TRUE(scene.state.drawnFlag.isOn());
    EXPECT_TRUE(scene.state.scaleFixed.isOn());
}

TEST(frmDiFunction, CurveAndLabelTakeTheGraphColourWhichThenAdvances)
{
    Scene scene;
    scene.state.colorFlag = Flag::on();
    scene.state.colorIndex = 4;
    scene.state.showFormulaFlag = Flag::on();
    scene.state.scaleFactor = 2;
    std::unique_ptr<QDialog> dialog = Open(Kind::Di, scene);
    Type(dialog.get(), "Text1", "-0.5");
    Type(dialog.get(), "Text2", "2");
    Type(dialog.get(), "Text3", "1");
    Draw(dialog.get());
    for (const double x : {-2.0, 0.0, 2.0, 4.0}) {
        const double y = -0.5 * x * x + 2 * x + 1;
        EXPECT_EQ(PixelAtUnits(scene.canvas.image(), 2400 + 180 * x, 2400 - 180 * y),
                  PaletteColor(4))
            << x;
    }
    EXPECT_TRUE(LabelReads(scene, DiFunctionLabel(-0.5, 2, 1), 4));
    EXPECT_EQ(scene.state.colorIndex, 5);
}

TEST(frmMonoFunction, DrawsTheLineAndItsLabel)
{
    Scene scene;
    scene.state.colorFlag = Flag::on();
    scene.state.colorIndex = 2;
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(Kind::Mono, scene);
    Type(dialog.get(), "Text1", "-2");
    Type(dialog.get(), "Text2", "3");
    Draw(dialog.get());
    EXPECT_EQ(scene.state.lineSlope, -2.0);
    EXPECT_EQ(scene.state.lineOffset, 3.0);
    for (const double x : {-5.0, 0.0, 1.5, 10.0}) {
        EXPECT_EQ(At(scene, x, -2 * x + 3), PaletteColor(2)) << x;
    }
    EXPECT_TRUE(LabelReads(scene, MonoFunctionLabel(-2, 3), 2));
    EXPECT_EQ(scene.state.graphCount, 1);
    EXPECT_EQ(scene.state.colorIndex, 3);
}

// Both boxes empty: y = 0 along the x axis, in the graph colour over the black axis.
TEST(frmMonoFunction, EmptyBoxesDrawAlongTheXAxis)
{
    Scene scene;
    scene.state.colorFlag = Flag::on();
    scene.state.colorIndex = 3;
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(Kind::Mono, scene);
    Draw(dialog.get());
    EXPECT_EQ(CountColor(scene.canvas.image(), PaletteColor(3), QRect(0, 158, 316, 1)), 316);
    EXPECT_TRUE(LabelReads(scene, {StatementItem::Text(QStringLiteral("y =")),
                                   StatementItem::Number(0)},
                           3));
}

TEST(frmMonoFunction, DomainDrawsSolidInsideAndDottedOutside)
{
    Scene scene;
    scene.state.domainFlag = Flag::on();
    scene.state.dashFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(Kind::Mono, scene);
    Type(dialog.get(), "Text1", "1");
    Type(dialog.get(), "txtValuLow", "-2");
    Type(dialog.get(), "txtValuHigh", "3");
    Draw(dialog.get());
    const QImage& img = scene.canvas.image();
    // Inside every pixel of the diagonal from (-2, -2) to (3, 3) is set; outside only every
    // fifth or so, at the dotted step of 0.3.
    const auto diagonalInk = [&](double from, double to) {
        int n = 0;
        for (int px = UnitToPixel(2400 + 90 * from); px <= UnitToPixel(2400 + 90 * to); ++px) {
            n += (img.pixel(px, 316 - px) | 0xff000000u) == PaletteColor(0) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(diagonalInk(-1.9, 2.9), UnitToPixel(2400 + 90 * 2.9) - UnitToPixel(2400 - 90 * 1.9) + 1);
    const int dotted = diagonalInk(4, 20);
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 65);
    EXPECT_EQ(scene.state.graphCount, 1);
}

// Coefficients whose points leave the range of the canvas's 32-bit coordinates: those points are
// skipped, and the command completes, counts the graph and writes its label.
struct HugeCase {
    const char* name;
    Kind kind;
    const char* text1;
    const char* text2;
    const char* text3;
};

class HugeCoefficients : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugeCoefficients, CompleteWithTheLabelAndOnlyPlaceablePoints)
{
    const HugeCase& c = GetParam();
    Scene scene;
    scene.state.colorFlag = Flag::on();
    scene.state.colorIndex = 12;
    scene.state.showFormulaFlag = Flag::on();
    std::unique_ptr<QDialog> dialog = Open(c.kind, scene);
    Type(dialog.get(), "Text1", c.text1);
    Type(dialog.get(), "Text2", c.text2);
    if (c.kind == Kind::Di) {
        Type(dialog.get(), "Text3", c.text3);
    }
    Draw(dialog.get());
    EXPECT_EQ(scene.state.graphCount, 1);
    EXPECT_TRUE(scene.state.drawnFlag.isOn());
    const Statement label =
        c.kind == Kind::Di
            ? DiFunctionLabel(scene.state.coefX2, scene.state.coefX1, scene.state.coefX0)
            : MonoFunctionLabel(scene.state.lineSlope, scene.state.lineOffset);
    EXPECT_TRUE(LabelReads(scene, label, 12));
    const QImage& img = scene.canvas.image();
    for (int y = 0; y < 316; ++y) {
        for (int x = 0; x < 316; ++x) {
            ASSERT_TRUE(IsPaletteColor(img.pixel(x, y))) << x << "," << y;
        }
    }
    // Away from the label, the parts that cannot be placed leave no trace.
    EXPECT_EQ(CountColor(img, PaletteColor(12), QRect(0, 30, 316, 286)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , HugeCoefficients,
    ::testing::Values(HugeCase{"B1E39", Kind::Di, "1", "1E39", ""},
                      HugeCase{"B1E308", Kind::Di, "1", "1E308", ""},
                      HugeCase{"B1E999", Kind::Di, "1", "1E999", "-4"},
                      HugeCase{"C1E39", Kind::Di, "1", "", "1E39"},
                      HugeCase{"C1E308", Kind::Di, "", "2", "1E308"},
                      HugeCase{"C1E999", Kind::Di, "1", "1", "1E999"},
                      HugeCase{"NotANumber", Kind::Di, "1E308", "1E308", "1"},
                      HugeCase{"Slope1E30", Kind::Mono, "1E30", "1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
