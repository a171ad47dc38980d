// The cubic dialog on real widgets: its controls, the range check of a, the draw command with and
// without a domain, the colour and label rules, and coefficients whose points leave the range of
// the canvas.

#include "AppState.h"
#include "Canvas.h"
#include "CanvasProbe.h"
#include "Domain.h"
#include "DrawCommand.h"
#include "Forms.h"
#include "ModalAnswer.h"
#include "Module1.h"
#include "NumberText.h"
#include "Palette.h"
#include "PlaneMapping.h"
#include "ShapeDialogs.h"
#include "ShapeFixture.h"
#include "Statement.h"
#include "frmTriFunction.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>

namespace {

constexpr int kRed = 4;
const QString kRangeText = QStringLiteral("xの3乗の係数は、-100以上、100以下の範囲内のみで指定できます");
const QString kRangeTitle = QStringLiteral("数値の範囲オーバー");

// Every visible pixel write of the canvas with the position and colour it was made at. The canvas
// reports a change when its dirty rectangle stops being empty, so taking the rectangle at each
// report makes one report per write.
struct WriteProbe {
    struct Write {
        double x, y;
        int color;
    };
    std::vector<Write> writes;
    explicit WriteProbe(Canvas& canvas)
    {
        canvas.setChangeNotifier([this, &canvas] {
            writes.push_back({canvas.currentX(), canvas.currentY(), canvas.foreColor()});
            canvas.takeDirty();
        });
    }
    // The x values, in maths units at magnification s, of the writes in the given colour.
    std::vector<double> xs(int color, double s) const
    {
        std::vector<double> out;
        for (const Write& w : writes) {
            if (w.color == color) {
                out.push_back((w.x - plane::kOrigin) / (plane::kUnit * s));
            }
        }
        return out;
    }
};

struct CubicFixture {
    AppState state;
    Canvas canvas;
    Module1 module{state, canvas};
    DrawContext context{state, module, canvas, nullptr};
    std::unique_ptr<frmTriFunction> dialog;

    CubicFixture() { AssignStartValues(state); }

    void inRed()
    {
        state.colorFlag = Flag::on();
        state.colorIndex = kRed;
    }

    frmTriFunction& open()
    {
        dialog = std::make_unique<frmTriFunction>(context, nullptr);
        dialog->show();
        return *dialog;
    }
    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void type(const char* box, const QString& text) { QTest::keyClicks(control<QLineEdit>(box), text); }
    // Types the four coefficients into a fresh dialog's boxes.
    void coefficients(const QString& a, const QString& b, const QString& c, const QString& d)
    {
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
            control<QLineEdit>(box)->clear();
        }
        type("Text1", a);
        type("Text2", b);
        type("Text3", c);
        type("Text4", d);
    }
    void domain(const QString& low, int row1, int row2, const QString& high)
    {
        control<QLineEdit>("txtValuLow")->clear();
        control<QLineEdit>("txtValuHigh")->clear();
        type("txtValuLow", low);
        type("txtValuHigh", high);
        control<QListWidget>("List1")->setCurrentRow(row1);
        control<QListWidget>("List2")->setCurrentRow(row2);
    }
    // Four graphs of y = x^3 with their labels: the canvas is full.
    void drawFourGraphs()
    {
        state.showFormulaFlag = Flag::on();
        open();
        coefficients("1", "", "", "");
        for (int i = 0; i < 4; ++i) {
            draw();
        }
    }
    void tickErase(bool ticked) { control<QCheckBox>("chkCls")->setChecked(ticked); }
    void draw() { QTest::mouseClick(control<QPushButton>("cmdDraw"), Qt::LeftButton); }
};

enum Row { Less = 0, LessOrEqual = 1, NoBound = 2 };

// The formula label as the canvas shows it: the statement written alone at the slot's anchor.
void ExpectLabel(const QImage& image, double anchorY, const Statement& items, int color)
{
    Canvas reference;
    reference.setForeColor(color);
    WriteStatement(reference, 100, anchorY, items);
    const QRect area(0, UnitToPixel(anchorY), 135, 14);  // left of the letter y
    EXPECT_EQ(image.copy(area), reference.image().copy(area)) << StatementText(items).toStdString();
    EXPECT_GT(CountColor(image, PaletteColor(color), area), 10);
}

// Graph-coloured pixels in one pixel column.
int InkInColumn(const QImage& image, int column, int color)
{
    return CountColor(image, PaletteColor(color), QRect(column, 0, 1, Canvas::kPixels));
}

TEST(frmTriFunction, HasItsControlsInTheirPlaces)
{
    CubicFixture f;
    frmTriFunction& dialog = f.open();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmTriFunction"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("三次関数のグラフ"));
    EXPECT_EQ(dialog.size(), QSize(forms::Px(4920), forms::Px(1650)));
    ExpectControls(&dialog, {
        {"Label1", "y = ", {120, 120, 375, 375}, 12, "", 0, Back::Transparent},
        {"Text1", "", {480, 120, 615, 330}, 11.25, "Xの3乗の係数を指定します", 5, Back::Transparent},
        {"Label2", "x^3", {1200, 120, 375, 375}, 12, "", 0, Back::Transparent},
        {"Label6", "+", {1560, 120, 255, 375}, 15.75, "", 0, Back::Transparent},
        {"Text2", "", {1800, 120, 615, 330}, 11.25, "Xの2乗の係数を指定します", 4, Back::Transparent},
        {"Label3", "x^2", {2520, 120, 375, 375}, 12, "", 0, Back::Transparent},
        {"Label7", "+", {2880, 120, 255, 375}, 15.75, "", 0, Back::Transparent},
        {"Text3", "", {3120, 120, 615, 330}, 11.25, "Xの係数を指定します", 4, Back::Transparent},
        {"Label4", "x", {3840, 120, 135, 375}, 12, "", 0, Back::Transparent},
        {"Label8", "+", {3960, 120, 135, 375}, 15.75, "", 0, Back::Transparent},
        {"Text4", "", {4200, 120, 615, 330}, 11.25, "定数項の値を指定します", 4, Back::Transparent},
        {"Label10", "xの変域", {240, 600, 855, 255}, 12, "", 0, Back::Pale},
        {"txtValuLow", "", {1560, 600, 495, 285}, 11.25, "", 0, Back::Transparent},
        {"List1", "", {2160, 600, 615, 285}, 11.25, "", 0, Back::Transparent},
        {"Label9", "x", {2880, 600, 135, 255}, 14.25, "", 0, Back::Pale},
        {"List2", "", {3120, 600, 615, 285}, 11.25, "", 0, Back::Transparent},
        {"txtValuHigh", "", {3840, 600, 495, 285}, 11.25, "", 0, Back::Transparent},
        {"Label5", "元のグラフの消去", {240, 1080, 1695, 255}, 12, "", 0, Back::Transparent},
        {"chkCls", "", {2040, 1080, 255, 255}, 0,
         "これまで描いていたグラフを消去して新たにグラフを描画します", 0, Back::Pale},
        {"cmdEnd", "閉じる", {3000, 1080, 900, 495}, 12, "", 0, Back::Transparent},
        {"cmdDraw", "描画", {3960, 1080, 900, 495}, 12, "", 0, Back::Transparent},
    });
    for (const char* name : {"Text1", "txtValuLow", "List1", "chkCls", "cmdDraw"}) {
        EXPECT_EQ(f.control(name)->accessibleName(), QString::fromLatin1(name));
    }
    EXPECT_EQ(dialog.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::ToolTipBase));
}

TEST(frmTriFunction, SetsUpTheDomainControlsFromTheOption)
{
    for (const bool on : {false, true}) {
        CubicFixture f;
        f.state.domainFlag = on ? Flag::on() : Flag::off();
        f.open();
        for (const char* name : {"List1", "List2"}) {
            auto* list = f.control<QListWidget>(name);
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->item(0)->text(), QStringLiteral("<"));
            EXPECT_EQ(list->item(1)->text(), QStringLiteral("<="));
            EXPECT_EQ(list->item(2)->text(), QStringLiteral(" "));
            EXPECT_EQ(list->isEnabled(), on);
            EXPECT_EQ(list->selectedItems().size(), on ? 1 : 0);
            if (on) {
                EXPECT_EQ(list->currentRow(), 0);
            }
            // One row high: the item fills the visible area.
            EXPECT_LE(list->viewport()->height(), list->visualItemRect(list->item(0)).height() + 2);
        }
        for (const char* name : {"txtValuLow", "txtValuHigh"}) {
            EXPECT_EQ(f.control(name)->isEnabled(), on);
        }
    }
}

TEST(frmTriFunction, OpensWithFocusInTheFirstBoxAndTabsInItsOrder)
{
    CubicFixture f;
    f.state.domainFlag = Flag::on();
    frmTriFunction& dialog = f.open();
    dialog.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == f.control("Text1"); }));
    QStringList order;
    for (int i = 0; i < 11; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"Text1", "Text2", "Text3", "Text4", "txtValuLow", "txtValuHigh",
                                  "List1", "List2", "chkCls", "cmdEnd", "cmdDraw"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
}

TEST(frmTriFunction, CapsTheCoefficientBoxesAtTheirLengths)
{
    CubicFixture f;
    f.open();
    f.coefficients("-12345", "1E308", "12345", "-9E99");
    EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), QStringLiteral("-1234"));
    EXPECT_EQ(f.control<QLineEdit>("Text2")->text(), QStringLiteral("1E30"));
    EXPECT_EQ(f.control<QLineEdit>("Text3")->text(), QStringLiteral("1234"));
    EXPECT_EQ(f.control<QLineEdit>("Text4")->text(), QStringLiteral("-9E9"));
}

TEST(frmTriFunction, CloseButtonClosesTheDialog)
{
    CubicFixture f;
    f.open();
    QTest::mouseClick(f.control<QPushButton>("cmdEnd"), Qt::LeftButton);
    EXPECT_FALSE(f.dialog->isVisible());
}

// a at and beyond the ends of its range.
TEST(frmTriFunction, AcceptsAFromMinusToPlusHundred)
{
    for (const char* a : {"100", "-100", "99.99", "abc", ""}) {
        CubicFixture f;
        f.open();
        f.coefficients(QString::fromLatin1(a), "", "", "");
        ModalAnswer none;
        f.draw();
        EXPECT_EQ(none.seen().size(), 0u) << a;
        EXPECT_EQ(f.state.graphCount, 1) << a;
        EXPECT_EQ(f.state.coefX3, ReadNumber(QString::fromLatin1(a)));
    }
}

TEST(frmTriFunction, RefusesAOutsideItsRangeBeforeAnythingElse)
{
    for (const char* a : {"100.5", "-101", "1E999", "-1E3"}) {
        SCOPED_TRACE(a);
        CubicFixture f;
        f.drawFourGraphs();
        ASSERT_EQ(f.state.graphCount, 4);
        const QImage before = f.canvas.image();
        const AppState stateBefore = f.state;
        f.tickErase(true);
        f.coefficients(QString::fromLatin1(a), "2", "3", "4");
        ModalAnswer answer;
        answer.press(QMessageBox::Ok).press(QMessageBox::Ok);
        f.draw();
        // Only the range message: no erase, no four-graph warning, nothing drawn or read.
        ASSERT_EQ(answer.seen().size(), 1u);
        EXPECT_EQ(answer.seen()[0].text, kRangeText);
        EXPECT_EQ(answer.seen()[0].title, kRangeTitle);
        EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
        EXPECT_EQ(f.canvas.image(), before);
        EXPECT_EQ(f.state.graphCount, 4);
        EXPECT_EQ(f.state.coefX3, 1);
        EXPECT_EQ(f.state.coefX2, stateBefore.coefX2);
        EXPECT_TRUE(f.dialog->isVisible());
        EXPECT_EQ(f.control<QLineEdit>("Text2")->text(), QStringLiteral("2"));
    }
}

TEST(frmTriFunction, FifthGraphMeetsTheLimitAndClosesTheDialog)
{
    AppState state;
    AssignStartValues(state);
    Canvas canvas;
    Module1 module(state, canvas);
    DrawContext context{state, module, canvas, nullptr};
    QWidget owner;
    ShapeDialogs dialogs(context, &owner);
    module.setDialogCloser(&dialogs);
    QDialog* dialog = dialogs.show(Shape::TriFunction);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Text1"), "1");
    auto* cmdDraw = dialog->findChild<QPushButton*>("cmdDraw");
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(cmdDraw, Qt::LeftButton);
    }
    const QImage before = canvas.image();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    QTest::mouseClick(cmdDraw, Qt::LeftButton);
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("グラフは同時に4つまでしか表示できません"));
    EXPECT_EQ(canvas.image(), before);
    EXPECT_EQ(state.graphCount, 4);
    EXPECT_TRUE(WaitUntil([&] { return dialogs.dialog(Shape::TriFunction) == nullptr; }));
}

TEST(frmTriFunction, ErasingWithFourGraphsStartsAgainAtTheFirstSlot)
{
    CubicFixture f;
    f.drawFourGraphs();
    f.tickErase(true);
    f.coefficients("", "", "", "");
    ModalAnswer none;
    f.draw();
    EXPECT_EQ(none.seen().size(), 0u);
    EXPECT_EQ(f.state.graphCount, 1);
    ExpectLabel(f.canvas.image(), 100, {StatementItem::Text("y = 0")}, 0);
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(0), QRect(0, UnitToPixel(300), 135, 30)), 0);
}

// The x values of the points that one draw of y = 2 sets, in the order it sets them, at
// magnification 0.3: there the whole range -80..80 lies on the canvas, so every point is a visible
// pixel write that the probe sees. The domain is used when lists are given.
std::vector<double> ProbedRun(CubicFixture& f, const char* low = nullptr, int row1 = 0,
                              int row2 = 0, const char* high = nullptr)
{
    f.state.scaleFactor = 0.3;
    f.state.dashFlag = Flag::on();
    f.state.domainFlag = Flag::fromTicked(low != nullptr);
    f.inRed();
    f.open();
    f.coefficients("", "", "", "2");
    if (low != nullptr) {
        f.domain(QString::fromLatin1(low), row1, row2, QString::fromLatin1(high));
    }
    WriteProbe probe(f.canvas);
    f.draw();
    for (const WriteProbe::Write& w : probe.writes) {
        if (w.color == kRed) {
            EXPECT_EQ(w.y, 2400 - 27 * 2);
        }
    }
    return probe.xs(kRed, 0.3);
}

// xs[from..to) go up by step.
void ExpectSteps(const std::vector<double>& xs, std::size_t from, std::size_t to, double step)
{
    ASSERT_LE(to, xs.size());
    for (std::size_t i = from + 1; i < to; ++i) {
        ASSERT_NEAR(xs[i] - xs[i - 1], step, step / 20) << i;
    }
}

TEST(frmTriFunction, UnrestrictedRunSetsOneHundredSixtyThousandPoints)
{
    CubicFixture f;
    const std::vector<double> xs = ProbedRun(f);
    ASSERT_EQ(xs.size(), 160000u);
    EXPECT_EQ(xs.front(), -80);
    EXPECT_GT(xs.back(), 79.998);
    EXPECT_LT(xs.back(), 79.9995);
    ExpectSteps(xs, 0, xs.size(), 0.001);
    EXPECT_GT(f.state.plotX, 80);
    // The colour is set before the first point: the point at x = -80 is red.
    EXPECT_EQ(f.canvas.image().pixel(UnitToPixel(240), UnitToPixel(2346)), PaletteColor(kRed));
}

TEST(frmTriFunction, PlotsTheCubicAtEachMagnification)
{
    struct Case {
        double s;
        double x, y;
    };
    // y = x^3 - 3x at a few points on the canvas.
    for (const Case& c : {Case{1, 2, 2}, Case{1, -1, 2}, Case{2, 0.5, -1.375}, Case{0.5, 3, 18}}) {
        CubicFixture f;
        f.state.scaleFactor = c.s;
        f.inRed();
        f.open();
        f.coefficients("1", "", "-3", "");
        f.draw();
        EXPECT_EQ(PixelAtUnits(f.canvas.image(), plane::CanvasX(c.s, c.x), plane::CanvasY(c.s, c.y)),
                  PaletteColor(kRed))
            << c.s << " " << c.x;
    }
}

TEST(frmTriFunction, AllSpacesDomainIsTheWholeCurveSolid)
{
    CubicFixture f;
    const std::vector<double> xs = ProbedRun(f, "-2", NoBound, NoBound, "3");
    ASSERT_EQ(xs.size(), 16000u);
    EXPECT_EQ(xs.front(), -80);
    ExpectSteps(xs, 0, xs.size(), 0.01);
    EXPECT_EQ(f.state.graphCount, 1);
}

TEST(frmTriFunction, DomainDrawsSolidInsideThenDottedLeftThenRight)
{
    CubicFixture f;
    const std::vector<double> xs = ProbedRun(f, "-2", LessOrEqual, Less, "3");
    ASSERT_GT(xs.size(), 501u);
    EXPECT_EQ(xs.front(), -2);
    ExpectSteps(xs, 0, 501, 0.01);
    EXPECT_NEAR(xs[500], 3, 1e-4);
    // Then dotted from -80 up to -2, and from 3 up to 80; nothing dotted in between.
    EXPECT_EQ(xs[501], -80);
    std::size_t right = 502;
    while (right < xs.size() && xs[right] < -2 + 1e-4) {
        ++right;
    }
    ExpectSteps(xs, 501, right, 0.3);
    EXPECT_GT(xs[right - 1], -2.3);
    ASSERT_LT(right, xs.size());
    EXPECT_NEAR(xs[right], 3, 1e-4);
    ExpectSteps(xs, right, xs.size(), 0.3);
    EXPECT_GT(xs.back(), 79.7);
    EXPECT_LE(xs.back(), 80);
    EXPECT_EQ(f.state.graphCount, 1);
}

TEST(frmTriFunction, DottedPartsLeaveGapsWhereTheSolidPartHasNone)
{
    CubicFixture f;
    f.state.domainFlag = Flag::on();
    f.state.dashFlag = Flag::on();
    f.inRed();
    f.open();
    f.coefficients("", "", "1", "");  // y = x
    f.domain("-2", LessOrEqual, Less, "3");
    f.draw();
    const QImage& image = f.canvas.image();
    const auto column = [](double x) { return UnitToPixel(plane::CanvasX(1, x)); };
    // Dotted points at -3.8 and -3.5, 3 and 3.3; nothing between them.
    EXPECT_EQ(InkInColumn(image, column(-3.8), kRed), 1);
    EXPECT_EQ(InkInColumn(image, column(-3.65), kRed), 0);
    EXPECT_EQ(InkInColumn(image, column(-3.5), kRed), 1);
    EXPECT_EQ(InkInColumn(image, column(3.15), kRed), 0);
    EXPECT_EQ(InkInColumn(image, column(3.3), kRed), 1);
    for (double x = -1.9; x < 2.9; x += 0.1) {
        ASSERT_GE(InkInColumn(image, column(x), kRed), 1) << x;
    }
}

TEST(frmTriFunction, ContradictoryDomainDrawsTheAxesAndCountsNothing)
{
    CubicFixture f;
    f.state.domainFlag = Flag::on();
    f.state.colorFlag = Flag::on();
    f.state.showFormulaFlag = Flag::on();
    f.open();
    f.coefficients("1", "", "", "");
    f.domain("", NoBound, NoBound, "");
    f.draw();
    ASSERT_EQ(f.state.colorIndex, 1);
    f.tickErase(true);
    f.domain("3", Less, Less, "3");
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    f.draw();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, QStringLiteral("数値の大小関係に矛盾があります"));
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数式エラー"));
    EXPECT_EQ(f.state.graphCount, 0);
    EXPECT_EQ(f.state.colorIndex, 1);
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(0)) > 600, true);  // the axes, anew
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(0), QRect(0, 0, 135, 20)), 0);
    // The next graph takes the same colour and the first slot.
    f.tickErase(false);
    f.domain("", NoBound, NoBound, "");
    f.draw();
    EXPECT_EQ(f.state.graphCount, 1);
    ExpectLabel(f.canvas.image(), 100, {StatementItem::Text("y = x^3")}, 1);
}

TEST(frmTriFunction, LabelsACubicWithoutX3AsTheQuadratic)
{
    CubicFixture f;
    f.state.showFormulaFlag = Flag::on();
    f.open();
    f.coefficients("0", "-2", "", "");
    f.draw();
    ExpectLabel(f.canvas.image(), 100,
                {StatementItem::Text("y = -"), StatementItem::Number(2), StatementItem::Text("x^2")},
                0);
    // And it draws the parabola y = -2x^2.
    EXPECT_EQ(PixelAtUnits(f.canvas.image(), plane::CanvasX(1, 2), plane::CanvasY(1, -8)),
              PaletteColor(0));
}

TEST(frmTriFunction, EmptyBoxesDrawTheXAxisAndLabelItYEqualsZero)
{
    CubicFixture f;
    f.state.showFormulaFlag = Flag::on();
    f.inRed();
    f.open();
    f.draw();
    const QImage& image = f.canvas.image();
    EXPECT_EQ(CountColor(image, PaletteColor(kRed), QRect(0, 158, Canvas::kPixels, 1)),
              Canvas::kPixels);
    ExpectLabel(image, 100, {StatementItem::Text("y = 0")}, kRed);
    EXPECT_EQ(f.state.coefX3, 0);
    EXPECT_EQ(f.state.coefX0, 0);
}

TEST(frmTriFunction, GraphAndLabelShareTheColourRule)
{
    // Colours off: palette 0 for both, and the index stays.
    {
        CubicFixture f;
        f.state.showFormulaFlag = Flag::on();
        f.state.colorIndex = 6;
        f.open();
        f.coefficients("", "", "", "5");
        f.draw();
        EXPECT_EQ(PixelAtUnits(f.canvas.image(), 2400 + 900, 2400 - 450), PaletteColor(0));
        ExpectLabel(f.canvas.image(), 100, {StatementItem::Text("y ="), StatementItem::Number(5)}, 0);
        EXPECT_EQ(f.state.colorIndex, 6);
    }
    // Colours on: each graph and its label in colorIndex, which advances.
    {
        CubicFixture f;
        f.state.showFormulaFlag = Flag::on();
        f.state.colorFlag = Flag::on();
        f.state.colorIndex = 13;
        f.open();
        f.coefficients("", "", "", "5");
        f.draw();
        f.coefficients("", "", "", "-5");
        f.draw();
        const QImage& image = f.canvas.image();
        EXPECT_EQ(PixelAtUnits(image, 2400 + 900, 2400 - 450), PaletteColor(13));
        EXPECT_EQ(PixelAtUnits(image, 2400 + 900, 2400 + 450), PaletteColor(14));
        ExpectLabel(image, 100, {StatementItem::Text("y ="), StatementItem::Number(5)}, 13);
        ExpectLabel(image, 300, {StatementItem::Text("y = -"), StatementItem::Number(5)}, 14);
        EXPECT_EQ(f.state.colorIndex, 0);
    }
}

// The canvas y is taken term by term from the left: with b = c = 1E30 at x = -1 the x^2 and x
// terms are each far beyond 2400, so the origin's 2400 is lost in the first subtraction and the
// point lands on the canvas's top edge, not on the x axis.
TEST(frmTriFunction, EvaluatesTheCanvasPointTermByTermFromTheLeft)
{
    CubicFixture f;
    f.state.domainFlag = Flag::on();
    f.inRed();
    f.open();
    f.coefficients("", "1E30", "1E30", "");
    f.domain("-1", LessOrEqual, NoBound, "");
    f.draw();
    EXPECT_EQ(PixelAtUnits(f.canvas.image(), 2310, 0), PaletteColor(kRed));
    EXPECT_NE(PixelAtUnits(f.canvas.image(), 2310, 2400), PaletteColor(kRed));

    AppState state;
    state.scaleFactor = 0.5;
    state.coefX3 = 2;
    state.coefX2 = -1;
    state.coefX1 = 3;
    state.coefX0 = 4;
    double cx = 0;
    double cy = 0;
    CubicCanvasPoint(state, -1, cx, cy);
    EXPECT_EQ(cx, 2355);
    EXPECT_EQ(cy, 2490);
}

// Coefficients whose points lie beyond the 32-bit reals the canvas takes, or are not numbers at
// all (inf - inf): those points are skipped, the command completes and is labelled.
TEST(frmTriFunction, HugeCoefficientsDrawNothingButCompleteTheCommand)
{
    for (const char* box : {"Text2", "Text3", "Text4"}) {
        SCOPED_TRACE(box);
        CubicFixture f;
        f.state.showFormulaFlag = Flag::on();
        f.inRed();
        f.open();
        f.type(box, "1E39");
        ModalAnswer none;
        f.draw();
        EXPECT_EQ(none.seen().size(), 0u);
        EXPECT_EQ(f.state.graphCount, 1);
        const char* power = box == std::string("Text2") ? "x^2" : box == std::string("Text3") ? "x" : nullptr;
        Statement label{StatementItem::Text("y ="), StatementItem::Number(1e39)};
        if (power != nullptr) {
            label.push_back(StatementItem::Text(power));
        }
        ExpectLabel(f.canvas.image(), 100, label, kRed);
        EXPECT_EQ(StatementText(label).left(10), QStringLiteral("y = 1E+39 "));
        EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(kRed),
                             QRect(0, 20, Canvas::kPixels, Canvas::kPixels - 20)),
                  0);
    }
}

TEST(CubicCanvasPoint, PointsBeyondTheCanvasRangeAreSkipped)
{
    struct Case {
        const char* b;
        const char* c;
        const char* d;
        bool originShows;  // at x = 0 a finite huge b or c term vanishes; an infinite one is NaN
    };
    const Case cases[] = {{"1E39", "", "", true},          {"", "1E39", "", true},
                          {"", "", "1E39", false},         {"1E308", "", "", false},
                          {"", "-1E308", "", false},       {"", "", "1E308", false},
                          {"1E999", "", "", false},        {"", "1E999", "", false},
                          {"", "", "-1E999", false},       {"1E999", "-1E999", "", false},
                          {"1E308", "1E308", "1E308", false}};
    for (const double s : {0.5, 1.0, 2.0}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.b) + " " + k.c + " " + k.d + " at " + std::to_string(s));
            AppState state;
            AssignStartValues(state);
            state.scaleFactor = s;
            state.coefX3 = 1;
            state.coefX2 = ReadNumber(QString::fromLatin1(k.b));
            state.coefX1 = ReadNumber(QString::fromLatin1(k.c));
            state.coefX0 = ReadNumber(QString::fromLatin1(k.d));
            Canvas canvas;
            QImage expected = canvas.image();
            const CanvasPointOf point = [&state](double x, double& cx, double& cy) {
                CubicCanvasPoint(state, x, cx, cy);
            };
            PlotRun(canvas, state, point, -80, 80, 0.001);
            EXPECT_EQ(canvas.image(), expected);
            EXPECT_GT(state.plotX, 80);
            PlotRun(canvas, state, point, 0, 0, SolidStep);
            if (k.originShows) {
                expected.setPixel(158, 158, PaletteColor(0));
            }
            EXPECT_EQ(canvas.image(), expected);
        }
    }
    // inf - inf: the point is not a number, and the canvas leaves it out.
    AppState state;
    state.scaleFactor = 1;
    state.coefX2 = DBL_MAX;
    state.coefX1 = -DBL_MAX;
    double cx = 0;
    double cy = 0;
    CubicCanvasPoint(state, 2, cx, cy);
    EXPECT_TRUE(std::isnan(cy));
}

}  // namespace
