// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog frmSphere, driven like a user: semi-axes, centre, foci, the coefficient messages,
// the window it lives in, and the graph limit that closes it.

#include "ShapeFixture.h"

#include "ModalAnswer.h"
#include "PlaneMapping.h"
#include "frmSphere.h"

#include <QLabel>
#include <QWindow>

#include <cmath>

namespace {

void DrawEllipse(QDialog* dialog, const QString& yoko, const QString& tate, const QString& cx,
                 const QString& cy)
{
    const std::pair<const char*, QString> inputs[] = {
        {"txtYoko", yoko}, {"txtTate", tate}, {"txtCentX", cx}, {"txtCentY", cy}};
    for (const auto& [box, text] : inputs) {
        Control<QLineEdit>(dialog, box)->clear();
        Type(dialog, box, text);
    }
    Click(dialog, "cmdDraw");
}

QString Num(double v) { return QString::number(v); }

// What the canvas shows after a command that ends once the axes are drawn.
QImage AxesOnly(double scale)
{
    struct Nothing : Plotter {
        Outcome plot() override { return Outcome::End; }
        Statement formulaLabel() const override { return {}; }
        graphs::GraphRecord record() const override { return {}; }
    } nothing;
    ShapeFixture f;
    f.state.scaleFactor = scale;
    RunDrawCommand(f.context, false, nothing);
    return f.canvas.image();
}

TEST(frmSphere, IsASizableWindowWithItsControlsTabOrderAndFocus)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Sphere);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("楕円の描画"));
    EXPECT_EQ(dialog->size(), QSize(forms::Px(4635), forms::Px(1515)));
    EXPECT_EQ(dialog->pos(), QPoint(0, 0));
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(dialog->windowType(), Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_NE(dialog->minimumSize(), dialog->maximumSize());
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("cmdEnd")), nullptr);

    const struct {
        const char* name;
        const char* text;
        QRect twips;
    } labels[] = {{"Label1", "2", {600, 120, 135, 135}},   {"Label4", "(x - ", {720, 240, 495, 375}},
                  {"Label9", ")", {1680, 240, 135, 375}},  {"Label3", "2", {1800, 120, 135, 135}},
                  {"Label5", "+", {1920, 240, 135, 375}},  {"Label8", "2", {2520, 120, 135, 135}},
                  {"Label6", "(y -", {2640, 240, 495, 375}}, {"Label10", ")", {3600, 240, 135, 375}},
                  {"Label11", "2", {3720, 120, 135, 135}}, {"Label7", "=", {3840, 240, 135, 375}}};
    for (const auto& l : labels) {
        auto* label = Control<QLabel>(dialog, l.name);
        EXPECT_EQ(label->text(), QString::fromLatin1(l.text)) << l.name;
        EXPECT_EQ(label->geometry(), forms::TwipsRect(l.twips.x(), l.twips.y(), l.twips.width(), l.twips.height()));
    }
    EXPECT_DOUBLE_EQ(Control<QLabel>(dialog, "Label1")->font().pointSizeF(), 6.75);
    EXPECT_DOUBLE_EQ(Control<QLabel>(dialog, "Label7")->font().pointSizeF(), 14.25);
    EXPECT_DOUBLE_EQ(Control<QLineEdit>(dialog, "txtTate")->font().pointSizeF(), 11.25);
    EXPECT_EQ(Control<QLabel>(dialog, "Label2")->text(), QStringLiteral("元のグラフの消去"));
    EXPECT_EQ(Control<QLabel>(dialog, "Label12")->text(), QStringLiteral("焦点の表示"));
    EXPECT_EQ(Control<QCheckBox>(dialog, "chkFocus")->toolTip(), QStringLiteral("楕円描画時に焦点を表示します"));
    EXPECT_EQ(Control<QPushButton>(dialog, "cmdDraw")->geometry(), forms::TwipsRect(3480, 960, 1095, 495));
    EXPECT_EQ(Control<QLineEdit>(dialog, "Text4")->geometry(), forms::TwipsRect(4080, 240, 375, 330));
    EXPECT_EQ(dialog->focusWidget()->objectName(), QStringLiteral("cmdDraw"));
    EXPECT_EQ(TabOrder(dialog->focusWidget(), 9),
              QStringList({"cmdDraw", "chkCls", "txtYoko", "txtTate", "Text4", "txtCentX",
                           "txtCentY", "chkFocus", "cmdDraw"}));
    Type(dialog, "txtYoko", QStringLiteral("123.456789"));  // no length limit
    EXPECT_EQ(Control<QLineEdit>(dialog, "txtYoko")->text(), QStringLiteral("123.456789"));
}

TEST(frmSphere, EveryControlHasItsGeometryFontTipAndBackground)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Sphere);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmSphere"));
    ExpectControls(dialog,
                   {{"txtYoko", "", {240, 240, 375, 315}, 11.25, "", 0, Back::Transparent},
                    {"Label1", "2", {600, 120, 135, 135}, 6.75, "", 0, Back::Pale},
                    {"Label4", "(x - ", {720, 240, 495, 375}, 14.25, "", 0, Back::Pale},
                    {"txtCentX", "", {1200, 240, 375, 330}, 11.25, "", 0, Back::Transparent},
                    {"Label9", ")", {1680, 240, 135, 375}, 14.25, "", 0, Back::Pale},
                    {"Label3", "2", {1800, 120, 135, 135}, 6.75, "", 0, Back::Pale},
                    {"Label5", "+", {1920, 240, 135, 375}, 14.25, "", 0, Back::Pale},
                    {"txtTate", "", {2160, 240, 375, 330}, 11.25, "", 0, Back::Transparent},
                    {"Label8", "2", {2520, 120, 135, 135}, 6.75, "", 0, Back::Pale},
                    {"Label6", "(y -", {2640, 240, 495, 375}, 14.25, "", 0, Back::Pale},
                    {"txtCentY", "", {3120, 240, 375, 330}, 11.25, "", 0, Back::Transparent},
                    {"Label10", ")", {3600, 240, 135, 375}, 14.25, "", 0, Back::Pale},
                    {"Label11", "2", {3720, 120, 135, 135}, 6.75, "", 0, Back::Pale},
                    {"Label7", "=", {3840, 240, 135, 375}, 14.25, "", 0, Back::Pale},
                    {"Text4", "", {4080, 240, 375, 330}, 11.25, "", 0, Back::Transparent},
                    {"Label2", "元のグラフの消去", {240, 840, 1695, 255}, 12, "", 0, Back::Transparent},
                    {"chkCls", "", {2040, 840, 255, 180}, 0, "これまで描いていたグラフを消去して新たにグラフを描画します", 0, Back::Pale},
                    {"cmdDraw", "描画", {3480, 960, 1095, 495}, 12, "", 0, Back::Transparent},
                    {"Label12", "焦点の表示", {240, 1200, 1695, 255}, 12, "", 0, Back::Transparent},
                    {"chkFocus", "", {2040, 1200, 255, 180}, 0, "楕円描画時に焦点を表示します", 0, Back::Pale}});
}

struct EllipseCase {
    double yoko, tate, cx, cy, scale;
    std::vector<std::pair<double, double>> foci;  // mathematical points
};

class EllipseShape : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseShape, ReachesItsSemiAxesAndMarksItsFoci)
{
    const EllipseCase& c = GetParam();
    ShapeFixture f;
    f.useRed();
    f.state.scaleFactor = c.scale;
    f.state.focusFlag = Flag::on();
    QDialog* dialog = f.open(Shape::Sphere);
    DrawEllipse(dialog, Num(c.yoko), Num(c.tate), Num(c.cx), Num(c.cy));
    const QImage& image = f.canvas.image();
    const double s = c.scale;
    const QRect expected(
        QPoint(UnitToPixel(plane::CanvasX(s, c.cx - c.tate)), UnitToPixel(plane::CanvasY(s, c.cy + c.yoko))),
        QPoint(UnitToPixel(plane::CanvasX(s, c.cx + c.tate)), UnitToPixel(plane::CanvasY(s, c.cy - c.yoko))));
    EXPECT_EQ(BoundsOf(image, kRedRgb), expected);
    for (const auto& [x, y] : c.foci) {
        const int px = UnitToPixel(plane::CanvasX(s, x));
        const int py = UnitToPixel(plane::CanvasY(s, y));
        EXPECT_EQ(CountColor(image, kRedRgb, QRect(px, py, 2, 2)), 4) << x << "," << y;
    }
    EXPECT_EQ(f.canvas.drawWidth(), 1);
    EXPECT_DOUBLE_EQ(f.state.ellipseAspect, c.yoko / c.tate);
    EXPECT_EQ(f.state.graphCount, 1);
    EXPECT_EQ(f.state.colorIndex, kRed + 1);
}

const double kRoot5 = std::sqrt(5.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, EllipseShape,
    ::testing::Values(EllipseCase{2, 3, 1, -2, 1, {{1 + kRoot5, -2}, {1 - kRoot5, -2}}},
                      EllipseCase{3, 2, 1, -2, 1, {{1, -2 + kRoot5}, {1, -2 - kRoot5}}},
                      EllipseCase{2, 2, -3, 4, 1, {{-3, 4}}},
                      EllipseCase{2, 3, 1, -2, 2, {{1 + kRoot5, -2}, {1 - kRoot5, -2}}},
                      EllipseCase{5, 4, 10, 8, 0.5, {{10, 11}, {10, 5}}}));

TEST(frmSphere, WithoutTheFociOptionOnlyTheOutlineIsDrawn)
{
    ShapeFixture f;
    f.useRed();
    QDialog* dialog = f.open(Shape::Sphere);
    EXPECT_FALSE(Control<QCheckBox>(dialog, "chkFocus")->isChecked());
    DrawEllipse(dialog, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("-2"));
    const QImage& image = f.canvas.image();
    for (double x : {1 + kRoot5, 1 - kRoot5}) {
        EXPECT_EQ(CountColor(image, kRedRgb, QRect(UnitToPixel(plane::CanvasX(1, x)) - 1,
                                                   UnitToPixel(plane::CanvasY(1, -2)) - 1, 4, 4)), 0);
    }
}

TEST(frmSphere, LabelIgnoresTheRightHandSideBox)
{
    ShapeFixture f;
    f.useRed();
    f.state.showFormulaFlag = Flag::on();
    QDialog* dialog = f.open(Shape::Sphere);
    Type(dialog, "Text4", QStringLiteral("99"));
    DrawEllipse(dialog, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("-2"));
    EXPECT_TRUE(LabelShows(f.canvas.image(), 100, kRed, QStringLiteral(" 4 (x - 1 )^2 + 9 (y + 2 )^2 = 36 ")));
}

struct RejectCase {
    const char* yoko;
    const char* tate;
    bool colours;
    const char* message;
};

class EllipseRejected : public ::testing::TestWithParam<RejectCase> {};

TEST_P(EllipseRejected, ShowsTheMessageAndDrawsNothingOfTheEllipse)
{
    const RejectCase& c = GetParam();
    ShapeFixture f;
    f.state.colorFlag = Flag::fromTicked(c.colours);
    f.state.colorIndex = 0;  // the ellipse would be black like the axes
    f.state.focusFlag = Flag::on();
    f.state.showFormulaFlag = Flag::on();
    QDialog* dialog = f.open(Shape::Sphere);
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    DrawEllipse(dialog, QString::fromUtf8(c.yoko), QString::fromUtf8(c.tate), QStringLiteral("1"), QString());
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("数値エラー"));
    EXPECT_EQ(answer.seen()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(answer.seen()[0].buttons.size(), 1);
    EXPECT_EQ(f.canvas.image(), AxesOnly(1));
    EXPECT_EQ(f.canvas.drawWidth(), 1);
    EXPECT_EQ(f.state.graphCount, 0);
    EXPECT_EQ(f.state.colorIndex, 0);
    EXPECT_TRUE(f.state.drawnFlag.isOff());
    EXPECT_TRUE(f.state.scaleFixed.isOff());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Control<QLineEdit>(dialog, "txtYoko")->text(), QString::fromUtf8(c.yoko));
}

const char* const kPositive = "0よりも大きい係数を指定して下さい";
const char* const kNonZero = "0以外の係数を指定して下さい";

INSTANTIATE_TEST_SUITE_P(
    Coefficients, EllipseRejected,
    ::testing::Values(RejectCase{"-2", "3", false, kPositive},  // wide, yoko negative
                      RejectCase{"3", "-2", true, kPositive},   // tall, tate negative
                      RejectCase{"0", "3", true, kPositive},    // wide, yoko zero
                      RejectCase{"", "", false, kPositive},     // all empty, colours off
                      RejectCase{"", "", true, kNonZero},       // all empty, colours on
                      RejectCase{"abc", "0", true, kNonZero},
                      RejectCase{"-2", "-2", false, kPositive},  // equal and negative
                      RejectCase{"-2", "-2", true, kPositive},
                      RejectCase{"2", "-2", true, kPositive},    // opposite values
                      RejectCase{"-2", "2", false, kPositive}));

TEST(frmSphere, HugeValuesNeitherCrashNorShowAndPrintTheirValue)
{
    ShapeFixture f;
    f.useRed();
    f.state.showFormulaFlag = Flag::on();
    f.state.focusFlag = Flag::on();
    QDialog* dialog = f.open(Shape::Sphere);
    DrawEllipse(dialog, QStringLiteral("1E308"), QStringLiteral("1E308"), QString(), QString());
    // The circle lies far outside; only its centre mark shows.
    EXPECT_EQ(CountColor(f.canvas.image(), kRedRgb, QRect(0, 40, 316, 276)), 4);
    EXPECT_EQ(CountColor(f.canvas.image(), kRedRgb, QRect(158, 158, 2, 2)), 4);
    EXPECT_TRUE(LabelShows(f.canvas.image(), 100, kRed, QStringLiteral(" ∞ x^2 + ∞ y^2 = ∞ ")));
    EXPECT_EQ(f.state.graphCount, 1);

    // A centre beyond the range of a real: nothing visible, the label prints the largest value.
    DrawEllipse(dialog, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1E999"), QString());
    EXPECT_EQ(CountColor(f.canvas.image(), PaletteColor(kRed + 1), QRect(0, 40, 316, 276)), 0);
    EXPECT_TRUE(LabelShows(f.canvas.image(), 300, kRed + 1,
                           QStringLiteral(" 4 (x - 1.79769313486232E+308 )^2 + 4 y^2 = 16 ")));

    // Far foci and far-reaching outlines of wide and tall ellipses.
    Click(dialog, "chkCls");
    for (const auto& [yoko, tate] : {std::pair{"1", "1E308"}, std::pair{"1E308", "1"},
                                     std::pair{"1E200", "1E300"}, std::pair{"1E-300", "1E300"}}) {
        DrawEllipse(dialog, QString::fromLatin1(yoko), QString::fromLatin1(tate), QString(), QString());
        EXPECT_EQ(f.state.graphCount, 1) << yoko << " " << tate;
        EXPECT_EQ(f.canvas.drawWidth(), 1);
    }
}

TEST(frmSphere, FociBoxFollowsFocusFlagAcrossOpenings)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Sphere);
    Click(dialog, "chkFocus");
    EXPECT_TRUE(f.state.focusFlag.isOn());
    Type(dialog, "txtYoko", QStringLiteral("2"));
    dialog->close();
    EXPECT_TRUE(WaitUntil([&] { return f.dialogs.dialog(Shape::Sphere) == nullptr; }));
    dialog = f.open(Shape::Sphere);
    EXPECT_TRUE(Control<QCheckBox>(dialog, "chkFocus")->isChecked());
    EXPECT_TRUE(Control<QLineEdit>(dialog, "txtYoko")->text().isEmpty());
    EXPECT_FALSE(Control<QCheckBox>(dialog, "chkCls")->isChecked());
    Click(dialog, "chkFocus");
    EXPECT_TRUE(f.state.focusFlag.isOff());
}

TEST(frmSphere, TheFourGraphLimitClosesTheDialog)
{
    ShapeFixture f;
    QDialog* dialog = f.open(Shape::Sphere);
    for (int i = 0; i < 4; ++i) {
        DrawEllipse(dialog, QStringLiteral("1"), QStringLiteral("2"), Num(i), QString());
    }
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Click(dialog, "cmdDraw");
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, QStringLiteral("警告"));
    EXPECT_TRUE(WaitUntil([&] { return f.dialogs.dialog(Shape::Sphere) == nullptr; }));
    EXPECT_EQ(f.state.graphCount, 4);
}

}  // namespace
