// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "Forms.h"
#include "ModalAnswer.h"
#include "frmOpt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

Flag FlagOf(const std::string& text)
{
    return text == "ON" ? Flag::on() : text == "OFF" ? Flag::off() : Flag();
}

// The dialog shown on a state that has had its start values, as the main window opens it.
struct Options {
    AppState state;
    std::unique_ptr<frmOpt> dialog;

    Options() { AssignStartValues(state); }

    frmOpt& open()
    {
        dialog = std::make_unique<frmOpt>(state, nullptr);
        dialog->show();
        return *dialog;
    }
    void close() { dialog.reset(); }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* widget = dialog->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QCheckBox* box(const char* name) const { return control<QCheckBox>(name); }
    QRadioButton* option(int index) const
    {
        return control<QRadioButton>(QStringLiteral("optSize(%1)").arg(index).toUtf8().constData());
    }
    QString status() const { return control<QLabel>("Label11")->text(); }
    void click(const char* name) const
    {
        QWidget* widget = control(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // Every option button, in index order, as "x" (selected) or "-", then "#" when disabled.
    QString options() const
    {
        QString shown;
        for (int index = 0; index < 3; ++index) {
            shown += option(index)->isChecked() ? QStringLiteral("x") : QStringLiteral("-");
            shown += option(index)->isEnabled() ? QString() : QStringLiteral("#");
        }
        return shown;
    }
};

// ---- Layout ----

// A row of the options' layout in the forms' own row type: name, text, twips and font size (0
// for a control without a font of its own).
using forms::ControlRow;

class Layout : public ::testing::TestWithParam<ControlRow> {};

TEST_P(Layout, ControlHasItsNameTextGeometryAndFont)
{
    const ControlRow& row = GetParam();
    Options o;
    o.open();
    QWidget* widget = o.control(row.name);
    ASSERT_NE(widget, nullptr);
    // 96 dpi: 15 twips to the pixel.
    EXPECT_EQ(widget->geometry(), QRect(row.twips.x() / 15, row.twips.y() / 15,
                                        row.twips.width() / 15, row.twips.height() / 15));
    const QString text = QString::fromUtf8(row.text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        EXPECT_EQ(label->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_EQ(button->text(), text);
    }
    if (row.points > 0) {
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), row.points);
        EXPECT_EQ(widget->font().families().value(0), QStringLiteral("MS UI Gothic"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    frmOpt, Layout,
    ::testing::Values(
        ControlRow{"Label6", "グラフ表示の倍率の選択", {1200, 120, 2415, 255}, 12},
        ControlRow{"Label10", "(これはグラフを描く前に1回だけ行えば良い)", {960, 360, 2895, 255}, 8.25},
        ControlRow{"cmdSize", "この倍率に決定", {3960, 360, 1575, 495}, 11.25},
        ControlRow{"Label9", "50%", {240, 600, 375, 255}, 12},
        ControlRow{"optSize(2)", "", {720, 600, 255, 255}, 0},
        ControlRow{"Label7", "100%", {1320, 600, 495, 255}, 12},
        ControlRow{"optSize(0)", "", {2040, 600, 255, 255}, 0},
        ControlRow{"Label8", "200%", {2520, 600, 495, 255}, 12},
        ControlRow{"optSize(1)", "", {3240, 600, 255, 255}, 0},
        ControlRow{"Label11", "", {3960, 960, 1815, 255}, 8.25},
        ControlRow{"Label5", "式を表示する", {120, 1440, 1335, 255}, 12},
        ControlRow{"Label1", "グラフをカラー表示する", {120, 1800, 2175, 255}, 12},
        ControlRow{"Label2", "座標軸の目盛りの表示", {120, 2160, 2295, 255}, 12},
        ControlRow{"Label3", "目盛りに数字を入れる", {120, 2520, 2175, 375}, 12},
        ControlRow{"Label4", "目盛りを1ずつ区切る", {120, 2880, 2055, 255}, 12},
        ControlRow{"Label13", "変域を指定する", {2760, 1440, 1575, 255}, 12},
        ControlRow{"Label14", "変域外の領域を破線で表示", {2760, 1800, 2775, 255}, 12},
        ControlRow{"Label12", "倍率を表示する", {2760, 2160, 1575, 255}, 12},
        ControlRow{"chkDisp", "", {2400, 1440, 255, 255}, 0},
        ControlRow{"chkColor", "", {2400, 1800, 255, 255}, 0},
        ControlRow{"chkMemori", "", {2400, 2160, 255, 255}, 0},
        ControlRow{"chkNum", "", {2400, 2520, 255, 255}, 0},
        ControlRow{"chkMono", "", {2400, 2880, 255, 255}, 0},
        ControlRow{"chkValuable", "", {5640, 1440, 255, 255}, 0},
        ControlRow{"chkHasen", "", {5640, 1800, 255, 255}, 0},
        ControlRow{"chkBairitu", "", {5640, 2160, 255, 255}, 0},
        ControlRow{"cmdOK", "OK", {4680, 2640, 1215, 495}, 11.25}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
        return name;
    });

TEST(frmOpt, WindowIsAFixedPaleDialogAtTheScreenCorner)
{
    Options o;
    frmOpt& dialog = o.open();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmOpt"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(398, 214));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.pos(), QPoint(0, 0));

    const QImage shot = dialog.grab().toImage();
    const QRgb pale = QApplication::palette().color(QPalette::ToolTipBase).rgb();
    const QRgb separator = qRgb(0, 0, 128);
    EXPECT_EQ(shot.pixel(250, 10), pale);  // between the title and the fix button
    for (int x : {0, 150, 397}) {
        EXPECT_EQ(shot.pixel(x, 87), pale) << x;
        EXPECT_EQ(shot.pixel(x, 88), separator) << x;
        EXPECT_EQ(shot.pixel(x, 89), separator) << x;
        EXPECT_EQ(shot.pixel(x, 90), pale) << x;
    }
    // The status and the note are blue; the other labels keep the window text colour.
    EXPECT_EQ(o.control("Label10")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(o.control("Label11")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_NE(o.control("Label6")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(o.control("Label6")->autoFillBackground());
}

// The program's font is narrower than its stand-ins: every text is shown whole, at its size.
TEST(frmOpt, EveryTextFitsItsControl)
{
    Options o;
    o.open();
    const auto fits = [](QWidget* widget, const QString& text) {
        return QFontMetrics(widget->font()).horizontalAdvance(text) <= widget->width();
    };
    for (QLabel* label : o.dialog->findChildren<QLabel*>()) {
        EXPECT_TRUE(fits(label, label->text())) << label->objectName().toStdString();
    }
    for (QPushButton* button : o.dialog->findChildren<QPushButton*>()) {
        EXPECT_TRUE(fits(button, button->text())) << button->objectName().toStdString();
    }
    o.click("cmdSize");
    EXPECT_TRUE(fits(o.control("Label11"), o.status()));
    o.close();
    o.open();
    EXPECT_TRUE(fits(o.control("Label11"), o.status()));
    EXPECT_DOUBLE_EQ(o.control("Label11")->font().pointSizeF(), 8.25);
}

TEST(frmOpt, CheckBoxesCarryTheirToolTips)
{
    const std::pair<const char*, const char*> tips[] = {
        {"chkDisp", "座標平面上にグラフの式を表示します"},
        {"chkColor", "グラフを様々な色で描画します"},
        {"chkMemori", "座標軸に目盛りを5ずつに区切って入れます"},
        {"chkNum", "目盛りの位置を数字で表示します"},
        {"chkMono", "目盛りを1ずつ区切って表示します"},
        {"chkValuable", "xの変域を指定してグラフを描画します"},
        {"chkHasen", "変域外の部分を破線で描画します"},
        {"chkBairitu", "座標平面上にグラフの表示倍率を表示します"},
    };
    Options o;
    o.open();
    for (const auto& [name, tip] : tips) {
        EXPECT_EQ(o.box(name)->toolTip(), QString::fromUtf8(tip)) << name;
        EXPECT_TRUE(o.box(name)->text().isEmpty()) << name;
    }
}

TEST(frmOpt, OptionButtonsAreOneExclusiveGroupEachRightOfItsLabel)
{
    Options o;
    o.open();
    const std::pair<int, const char*> named[] = {{0, "Label7"}, {1, "Label8"}, {2, "Label9"}};
    for (const auto& [index, label] : named) {
        EXPECT_LT(o.control(label)->geometry().right(), o.option(index)->geometry().left())
            << index;
        EXPECT_TRUE(o.option(index)->text().isEmpty());
    }
    EXPECT_EQ(o.options(), QStringLiteral("x--"));
    QTest::mouseClick(o.option(1), Qt::LeftButton, {}, o.option(1)->rect().center());
    EXPECT_EQ(o.options(), QStringLiteral("-x-"));
    QTest::mouseClick(o.option(2), Qt::LeftButton, {}, o.option(2)->rect().center());
    EXPECT_EQ(o.options(), QStringLiteral("--x"));
    EXPECT_EQ(o.state.scaleFactor, 1.0);  // choosing alone fixes nothing
}

// The focus chain holds every control in its order; Tab visits only the selected button of the
// option group, as keyboards do with one group of option buttons.
TEST(frmOpt, TabWalksTheControlsInOrderFromTheFocusedOkButton)
{
    Options o;
    o.state.tickFlag = Flag::on();
    o.state.domainFlag = Flag::on();
    o.state.scaleFactor = 2;
    frmOpt& dialog = o.open();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));

    const QStringList order = {"cmdOK",      "chkColor",   "chkMemori", "chkNum",
                               "chkMono",    "chkDisp",    "optSize(0)", "optSize(1)",
                               "optSize(2)", "cmdSize",    "chkBairitu", "chkValuable",
                               "chkHasen"};
    QStringList chain;
    QWidget* widget = o.control("cmdOK");
    do {
        if (order.contains(widget->objectName())) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != o.control("cmdOK"));
    EXPECT_EQ(chain.join(' ').toStdString(), order.join(' ').toStdString());

    QStringList walked;
    for (int step = 0; step < 11; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.join(' ').toStdString(),
              "chkColor chkMemori chkNum chkMono chkDisp optSize(1) cmdSize chkBairitu "
              "chkValuable chkHasen cmdOK");
}

// ---- Flag writes ----

struct SimpleBoxRow {
    const char* name;
    Flag AppState::*flag;
};

class SimpleBox : public ::testing::TestWithParam<SimpleBoxRow> {};

TEST_P(SimpleBox, ClickWritesItsFlagAtOnce)
{
    const SimpleBoxRow& row = GetParam();
    Options o;
    o.state.tickFlag = Flag::on();
    o.state.domainFlag = Flag::on();
    o.open();
    ASSERT_TRUE(o.box(row.name)->isEnabled());
    o.click(row.name);
    EXPECT_TRUE(o.box(row.name)->isChecked());
    EXPECT_EQ(o.state.*row.flag, Flag::on());
    o.click(row.name);
    EXPECT_FALSE(o.box(row.name)->isChecked());
    EXPECT_EQ(o.state.*row.flag, Flag::off());
}

INSTANTIATE_TEST_SUITE_P(frmOpt, SimpleBox,
                         ::testing::Values(SimpleBoxRow{"chkColor", &AppState::colorFlag},
                                           SimpleBoxRow{"chkNum", &AppState::tickNumberFlag},
                                           SimpleBoxRow{"chkMono", &AppState::unitTickFlag},
                                           SimpleBoxRow{"chkDisp", &AppState::showFormulaFlag},
                                           SimpleBoxRow{"chkBairitu", &AppState::showScaleFlag},
                                           SimpleBoxRow{"chkHasen", &AppState::dashFlag}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ParentBoxRow {
    const char* parent;
    Flag AppState::*parentFlag;
    std::vector<std::pair<const char*, Flag AppState::*>> children;
};

class ParentBox : public ::testing::TestWithParam<ParentBoxRow> {};

// Unticking the parent turns its children off, greys them and takes their ticks away; ticking it
// again enables them unticked, so one click on a child turns its option on.
TEST_P(ParentBox, UntickingTurnsTheChildrenOffAndUnticksThem)
{
    const ParentBoxRow& row = GetParam();
    Options o;
    o.open();
    ASSERT_FALSE(o.box(row.parent)->isChecked());
    for (const auto& [child, flag] : row.children) {
        EXPECT_FALSE(o.box(child)->isEnabled()) << child;
    }

    o.click(row.parent);
    EXPECT_EQ(o.state.*row.parentFlag, Flag::on());
    for (const auto& [child, flag] : row.children) {
        EXPECT_TRUE(o.box(child)->isEnabled()) << child;
        o.click(child);
        EXPECT_EQ(o.state.*flag, Flag::on()) << child;
    }

    o.click(row.parent);
    EXPECT_EQ(o.state.*row.parentFlag, Flag::off());
    for (const auto& [child, flag] : row.children) {
        EXPECT_FALSE(o.box(child)->isEnabled()) << child;
        EXPECT_FALSE(o.box(child)->isChecked()) << child;
        EXPECT_EQ(o.state.*flag, Flag::off()) << child;
    }

    o.click(row.parent);
    EXPECT_EQ(o.state.*row.parentFlag, Flag::on());
    for (const auto& [child, flag] : row.children) {
        EXPECT_TRUE(o.box(child)->isEnabled()) << child;
        EXPECT_FALSE(o.box(child)->isChecked()) << child;
        EXPECT_EQ(o.state.*flag, Flag::off()) << child;
        o.click(child);
        EXPECT_EQ(o.state.*flag, Flag::on()) << child;
    }
}

INSTANTIATE_TEST_SUITE_P(
    frmOpt, ParentBox,
    ::testing::Values(ParentBoxRow{"chkMemori",
                                   &AppState::tickFlag,
                                   {{"chkNum", &AppState::tickNumberFlag},
                                    {"chkMono", &AppState::unitTickFlag}}},
                      ParentBoxRow{"chkValuable",
                                   &AppState::domainFlag,
                                   {{"chkHasen", &AppState::dashFlag}}}),
    [](const auto& info) { return std::string(info.param.parent); });

// A space bar press is a click too.
TEST(frmOpt, SpaceBarOnAFocusedBoxWritesItsFlag)
{
    Options o;
    o.open();
    QCheckBox* box = o.box("chkColor");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(o.state.colorFlag, Flag::on());
}

// ---- Load ----

// The eight display flags in the order colorFlag, tickFlag, tickNumberFlag, unitTickFlag,
// showFormulaFlag, showScaleFlag, domainFlag, dashFlag.
using Flags8 = std::array<std::string, 8>;
constexpr Flag AppState::*FlagFields[] = {
    &AppState::colorFlag,       &AppState::tickFlag,      &AppState::tickNumberFlag,
    &AppState::unitTickFlag,    &AppState::showFormulaFlag, &AppState::showScaleFlag,
    &AppState::domainFlag,      &AppState::dashFlag};
// The boxes of those flags, in the same order.
constexpr const char* FlagBoxes[] = {"chkColor", "chkMemori", "chkNum",     "chkMono",
                                     "chkDisp",  "chkBairitu", "chkValuable", "chkHasen"};

struct LoadRow {
    const char* name;
    Flags8 before;
    const char* boxes;  // per box: 'x' ticked, '-' unticked, '#' unticked and disabled
    Flags8 after;
};

class Load : public ::testing::TestWithParam<LoadRow> {};

TEST_P(Load, BoxesShowTheFlagsInForce)
{
    const LoadRow& row = GetParam();
    Options o;
    for (std::size_t i = 0; i < 8; ++i) {
        o.state.*FlagFields[i] = FlagOf(row.before[i]);
    }
    o.open();
    QString shown;
    for (const char* name : FlagBoxes) {
        QCheckBox* box = o.box(name);
        shown += !box->isEnabled() ? (box->isChecked() ? '?' : '#') : box->isChecked() ? 'x' : '-';
    }
    EXPECT_EQ(shown, QString::fromLatin1(row.boxes));
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ((o.state.*FlagFields[i]).text(), QString::fromStdString(row.after[i]))
            << FlagBoxes[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    frmOpt, Load,
    ::testing::Values(
        // Right after start-up: the five unassigned flags leave their boxes unticked; the tick
        // and domain boxes being off turn their children's flags off.
        LoadRow{"StartUp",
                {"OFF", "OFF", "", "", "", "", "OFF", ""},
                "--##---#",
                {"OFF", "OFF", "OFF", "OFF", "", "", "OFF", "OFF"}},
        LoadRow{"AllOn",
                {"ON", "ON", "ON", "ON", "ON", "ON", "ON", "ON"},
                "xxxxxxxx",
                {"ON", "ON", "ON", "ON", "ON", "ON", "ON", "ON"}},
        LoadRow{"AllOffButTheParents",
                {"OFF", "ON", "OFF", "OFF", "OFF", "OFF", "ON", "OFF"},
                "-x----x-",
                {"OFF", "ON", "OFF", "OFF", "OFF", "OFF", "ON", "OFF"}},
        LoadRow{"Mixed",
                {"ON", "ON", "OFF", "ON", "OFF", "ON", "ON", "ON"},
                "xx-x-xxx",
                {"ON", "ON", "OFF", "ON", "OFF", "ON", "ON", "ON"}},
        // Children left on while their parent is off are turned off and shown unticked.
        LoadRow{"ParentsOffChildrenOn",
                {"ON", "OFF", "ON", "ON", "ON", "ON", "OFF", "ON"},
                "x-##xx-#",
                {"ON", "OFF", "OFF", "OFF", "ON", "ON", "OFF", "OFF"}},
        // Parents on, children never set: enabled, unticked, still empty.
        LoadRow{"ParentsOnChildrenEmpty",
                {"OFF", "ON", "", "", "", "", "ON", ""},
                "-x----x-",
                {"OFF", "ON", "", "", "", "", "ON", ""}},
        // A record without start values: every flag empty, no branch taken, nothing written.
        LoadRow{"AllEmpty",
                {"", "", "", "", "", "", "", ""},
                "--------",
                {"", "", "", "", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Magnification ----

struct FixRow {
    const char* name;
    int option;
    double scale;
};

class Fix : public ::testing::TestWithParam<FixRow> {};

TEST_P(Fix, FixingLocksTheChoiceAndReopeningShowsIt)
{
    const FixRow& row = GetParam();
    Options o;
    o.open();
    EXPECT_EQ(o.status(), QString());
    QTest::mouseClick(o.option(row.option), Qt::LeftButton, {},
                      o.option(row.option)->rect().center());
    o.click("cmdSize");
    EXPECT_EQ(o.state.scaleFactor, row.scale);
    EXPECT_EQ(o.state.scaleFixed, Flag::on());
    EXPECT_EQ(o.status(), QStringLiteral("倍率を決定しました"));
    EXPECT_FALSE(o.control("cmdSize")->isEnabled());
    QString locked = QStringLiteral("-#-#-#");
    locked[2 * row.option] = 'x';
    EXPECT_EQ(o.options(), locked);

    o.close();
    o.open();
    EXPECT_EQ(o.options(), locked);  // the magnification in force, not always 100 %
    EXPECT_FALSE(o.control("cmdSize")->isEnabled());
    EXPECT_EQ(o.status(), QStringLiteral("倍率はすでに決まっています"));
    o.click("cmdSize");
    EXPECT_EQ(o.state.scaleFactor, row.scale);
}

INSTANTIATE_TEST_SUITE_P(frmOpt, Fix,
                         ::testing::Values(FixRow{"Percent100", 0, 1}, FixRow{"Percent200", 1, 2},
                                           FixRow{"Percent50", 2, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(frmOpt, ChoosingWithoutFixingChangesNothing)
{
    Options o;
    o.open();
    QTest::mouseClick(o.option(2), Qt::LeftButton, {}, o.option(2)->rect().center());
    o.close();
    EXPECT_EQ(o.state.scaleFactor, 1.0);
    EXPECT_EQ(o.state.scaleFixed, Flag::off());
    o.open();
    EXPECT_EQ(o.options(), QStringLiteral("x--"));
    EXPECT_TRUE(o.control("cmdSize")->isEnabled());
}

// A drawn graph fixes the magnification too: the dialog opens locked on the factor in force.
TEST(frmOpt, MagnificationFixedByADrawIsLocked)
{
    Options o;
    o.state.scaleFixed = Flag::on();
    o.open();
    EXPECT_EQ(o.options(), QStringLiteral("x#-#-#"));
    EXPECT_FALSE(o.control("cmdSize")->isEnabled());
    EXPECT_EQ(o.status(), QStringLiteral("倍率はすでに決まっています"));
    QTest::mouseClick(o.option(1), Qt::LeftButton, {}, o.option(1)->rect().center());
    EXPECT_EQ(o.options(), QStringLiteral("x#-#-#"));
}

// After a new graph the magnification is open again but keeps its factor: the dialog selects it,
// so fixing without a new choice keeps it.
TEST(frmOpt, OpenMagnificationShowsTheFactorInForce)
{
    Options o;
    o.state.scaleFactor = 2;
    o.open();
    EXPECT_EQ(o.options(), QStringLiteral("-x-"));
    EXPECT_EQ(o.status(), QString());
    o.click("cmdSize");
    EXPECT_EQ(o.state.scaleFactor, 2.0);
}

// ---- Closing ----

class Closing : public ::testing::TestWithParam<bool> {};

// OK and the title bar only close: what the boxes wrote stays.
TEST_P(Closing, ClosesWithoutUndoingAnything)
{
    const bool byOk = GetParam();
    AppState state;
    AssignStartValues(state);
    ModalAnswer answer;
    answer.handle([byOk](QWidget* dialog) {
        auto* color = dialog->findChild<QCheckBox*>(QStringLiteral("chkColor"));
        QTest::mouseClick(color, Qt::LeftButton, {}, color->rect().center());
        if (byOk) {
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        } else {
            dialog->close();
        }
    });
    frmOpt dialog(state, nullptr);
    dialog.exec();
    answer.settle();
    EXPECT_EQ(answer.pending(), 0u);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.colorFlag, Flag::on());
}

INSTANTIATE_TEST_SUITE_P(frmOpt, Closing, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ByOk" : "ByTitleBar"; });

}  // namespace
