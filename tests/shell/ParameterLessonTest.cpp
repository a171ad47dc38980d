// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 文字定数 lesson in the real main window: パラメータ(M) by keyboard, the parabola drawn with
// "-2a" through its dialog, the value moved by the slider's keys, a drag and 再生; the canvas
// equals the same numbers drawn afresh in another window; each key, drag, run and typed value is
// one step that undo takes back; deleting a parameter in use is refused; a killed run comes back
// with its parameters and goes on moving.
#include "GraphInfoWindow.h"
#include "ModalAnswer.h"
#include "Palette.h"
#include "ParameterPanel.h"
#include "ParameterRow.h"
#include "RecoveryKeeper.h"
#include "ShellFixture.h"
#include "StateFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using graphs::Rational;

// Types y = A x^2 + B x + C over low <= x <= high into the window's quadratic dialog and draws it.
void DrawQuadratic(frmGraph& window, const QStringList& texts)
{
    QDialog* dialog = window.shapeDialogs().show(Shape::DiFunction);
    const char* boxes[] = {"Text1", "Text2", "Text3", "txtValuLow", "txtValuHigh"};
    for (int i = 0; i < texts.size(); ++i) {
        auto* box = dialog->findChild<QLineEdit*>(QLatin1String(boxes[i]));
        box->setFocus();
        QTest::keyClicks(box, texts[i]);
    }
    dialog->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(1);
    dialog->findChild<QListWidget*>(QStringLiteral("List2"))->setCurrentRow(1);
    dialog->findChild<QPushButton*>(QStringLiteral("cmdDraw"))->click();
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StartLesson(AppState& state, frmGraph& window)
{
    window.findChild<QAction*>(QStringLiteral("menuNew"))->trigger();
    state.domainFlag = Flag::on();
    state.dashFlag = Flag::on();
    state.colorFlag = Flag::on();
    state.showFormulaFlag = Flag::on();
    state.tickFlag = Flag::on();
}

// The canvas of a fresh window where the numbers were typed without any parameter.
QImage Fresh(const QStringList& texts)
{
    AppState state;
    frmGraph window(state);
    StartLesson(state, window);
    DrawQuadratic(window, texts);
    return window.canvas().image();
}

const QStringList kLesson{QStringLiteral("1"), QStringLiteral("-2a"), QStringLiteral("3"),
                          QStringLiteral("0"), QStringLiteral("2")};

QStringList LessonAt(const char* b)
{
    return {QStringLiteral("1"), QString::fromLatin1(b), QStringLiteral("3"), QStringLiteral("0"),
            QStringLiteral("2")};
}

class ParameterLesson : public ShellTest {
protected:
    ParameterLesson() { StartLesson(state, window); }
    ~ParameterLesson() override
    {
        if (panel() != nullptr) {
            panel()->close();
        }
    }

    ParameterPanel* panel() const { return window.parameterPanel(); }
    // Opens the panel with its key and declares a with 追加(A).
    void declare()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        ASSERT_NE(panel(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel()));
        panel()->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == panel(); }));
        // The access key presses the button as a click does, a moment later.
        QTest::keyClick(panel(), Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(WaitUntil([&] { return state.parameters.size() == 1; }));
    }
    template <class T>
    T* control(const char* name) const
    {
        T* found = panel()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QSlider* slider() const { return control<QSlider>("sldValue_a"); }
    QLineEdit* valueBox() const { return control<QLineEdit>("txtValue_a"); }
    const Rational& a() const { return state.parameters.at(0).value; }
};

TEST_F(ParameterLesson, ThePanelIsUsedByKeyboard)
{
    declare();
    // The new parameter is a, 1, with the focus in its value box; Return applies a typed value.
    EXPECT_EQ(state.parameters[0].name, QLatin1Char('a'));
    EXPECT_EQ(a(), 1);
    EXPECT_EQ(QApplication::focusWidget(), valueBox());
    QTest::keyClicks(valueBox(), QStringLiteral("-3/2"));
    QTest::keyClick(valueBox(), Qt::Key_Return);
    EXPECT_EQ(a(), Rational(-3, 2));
    EXPECT_EQ(valueBox()->text(), QStringLiteral("-1.5"));
    // The slider is the next tab stop: one step by the arrows, ten by Page Up and Page Down.
    QTest::keyClick(valueBox(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), slider());
    QTest::keyClick(slider(), Qt::Key_Right);
    EXPECT_EQ(a(), Rational(-14, 10));
    QTest::keyClick(slider(), Qt::Key_PageUp);
    EXPECT_EQ(a(), Rational(-4, 10));
    QTest::keyClick(slider(), Qt::Key_Left);
    EXPECT_EQ(a(), Rational(-5, 10));
    EXPECT_EQ(valueBox()->text(), QStringLiteral("-0.5"));
    // A new range: the slider follows it.
    auto* maximum = control<QLineEdit>("txtMax_a");
    maximum->selectAll();
    QTest::keyClicks(maximum, QStringLiteral("10"));
    QTest::keyClick(maximum, Qt::Key_Return);
    EXPECT_EQ(state.parameters[0].maximum, 10);
    EXPECT_EQ(slider()->maximum(), 150);

    // Every control of the panel speaks a Japanese name; 追加 is refused once all four letters
    // are taken; Escape closes the panel.
    for (QWidget* w : panel()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    auto* add = control<QPushButton>("cmdAdd");
    for (int i = 0; i < 3; ++i) {
        add->click();
    }
    EXPECT_EQ(state.parameters.size(), 4u);
    EXPECT_FALSE(add->isEnabled());
    QPointer<ParameterPanel> open = panel();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return open.isNull(); }));
}

TEST_F(ParameterLesson, TheCanvasFollowsTheSliderAndEachMoveIsOneStep)
{
    declare();
    DrawQuadratic(window, kLesson);
    ASSERT_EQ(state.graphRecords.size(), 1u);
    EXPECT_EQ(state.graphRecords[0].redrawing.parametricTexts, kLesson);
    const int drawn = window.history().stepCount();
    std::vector<QImage> images{window.canvas().image()};
    EXPECT_TRUE(images[0] == Fresh(LessonAt("-2")));

    slider()->setFocus();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(slider(), Qt::Key_Right);
        images.push_back(window.canvas().image());
    }
    EXPECT_EQ(a(), Rational(3, 2));
    EXPECT_EQ(window.history().stepCount(), drawn + 5);
    EXPECT_TRUE(window.canvas().image() == Fresh(LessonAt("-3"))) << "at a = 1.5";
    EXPECT_TRUE(state.drawnFlag.isOn());

    // A drag is one step, however far it goes.
    slider()->setSliderDown(true);
    for (int position = 66; position <= 70; ++position) {
        slider()->setValue(position);
    }
    slider()->setSliderDown(false);
    EXPECT_EQ(a(), 2);
    EXPECT_EQ(window.history().stepCount(), drawn + 6);
    EXPECT_TRUE(window.canvas().image() == Fresh(LessonAt("-4"))) << "at a = 2";

    // Undo takes the drag back, then each key; the canvas and the value come back with them.
    window.history().undo();
    EXPECT_EQ(a(), Rational(3, 2));
    EXPECT_TRUE(window.canvas().image() == images[5]);
    for (int i = 4; i >= 0; --i) {
        window.findChild<QAction*>(QStringLiteral("menuUndo"))->trigger();
        EXPECT_TRUE(window.canvas().image() == images[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(a(), 1);
    EXPECT_EQ(valueBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(slider()->value(), 60);
    window.findChild<QAction*>(QStringLiteral("menuRedo"))->trigger();
    EXPECT_EQ(a(), Rational(11, 10));
    EXPECT_TRUE(window.canvas().image() == images[1]);
}

TEST_F(ParameterLesson, TheGraphInformationHighlightsTheCaseOfTheValue)
{
    declare();
    DrawQuadratic(window, kLesson);
    window.findChild<QAction*>(QStringLiteral("menuInfo"))->trigger();
    GraphInfoWindow* info = window.graphInfo();
    ASSERT_NE(info, nullptr);
    const auto highlighted = [&] {
        QStringList out;
        auto* tree = info->findChild<QTreeWidget*>(QStringLiteral("lstFacts"));
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
            if ((*it)->font(0).bold()) {
                // As the window writes it, with the blanks inside a point kept together.
                out << (*it)->text(0).replace(QChar(0x00A0), QLatin1Char(' '));
            }
        }
        return out;
    };
    EXPECT_EQ(highlighted(), (QStringList{"a = 1 のとき 3 (x = 0, 2)", "0 ≦ a ≦ 2 のとき -a^2 + 3 (x = a)"}));
    // Moved to 3 by its value box: the window follows.
    valueBox()->selectAll();
    QTest::keyClicks(valueBox(), QStringLiteral("3"));
    QTest::keyClick(valueBox(), Qt::Key_Return);
    EXPECT_EQ(highlighted(), (QStringList{"1 < a のとき 3 (x = 0)", "2 < a のとき -4a + 7 (x = 2)"}));
    EXPECT_TRUE(info->reportText().contains(QStringLiteral("\n  2 < a のとき -4a + 7 (x = 2)\n")));
    info->close();
}

TEST_F(ParameterLesson, PlayingRunsUntilStoppedAsOneStep)
{
    declare();
    DrawQuadratic(window, kLesson);
    const int drawn = window.history().stepCount();
    auto* play = control<QPushButton>("cmdPlay_a");
    control<QComboBox>("cboSpeed_a")->setCurrentIndex(2);
    play->click();
    EXPECT_EQ(play->text(), QStringLiteral("停止(&P)"));
    ASSERT_TRUE(WaitUntil([&] { return a() >= Rational(13, 10); }));
    play->click();
    EXPECT_EQ(play->text(), QStringLiteral("再生(&P)"));
    const Rational stopped = a();
    QTest::qWait(150);
    EXPECT_EQ(a(), stopped);
    EXPECT_EQ(window.history().stepCount(), drawn + 1);
    window.history().undo();
    EXPECT_EQ(a(), 1);
}

TEST_F(ParameterLesson, AParameterInUseCannotBeDeleted)
{
    declare();
    DrawQuadratic(window, kLesson);
    {
        ModalAnswer answers;
        answers.press(QMessageBox::Ok);
        control<QPushButton>("cmdDelete_a")->click();
        answers.settle();
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].text, QStringLiteral("グラフ1 が a を使っているので削除できません"));
        EXPECT_EQ(answers.seen()[0].title, QStringLiteral("パラメータ"));
    }
    EXPECT_EQ(state.parameters.size(), 1u);
    window.findChild<QAction*>(QStringLiteral("menuUndo"))->trigger();
    control<QPushButton>("cmdDelete_a")->click();
    EXPECT_TRUE(state.parameters.empty());
    EXPECT_EQ(panel()->row(QLatin1Char('a')), nullptr);
}

TEST_F(ParameterLesson, AValueWhereAGraphCannotBeDrawnIsSaidNextToTheParameter)
{
    declare();
    state.colorIndex = 12;  // light red
    QDialog* dialog = window.shapeDialogs().show(Shape::Circle);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("2-a"));
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    dialog->close();
    ASSERT_EQ(state.graphRecords.size(), 1u);
    auto* leftOut = control<QLabel>("lblLeftOut_a");
    EXPECT_TRUE(leftOut->isHidden());
    // Typed 3: the radius -1 fails the circle's check; no message box, the panel says so.
    valueBox()->selectAll();
    QTest::keyClicks(valueBox(), QStringLiteral("3"));
    QTest::keyClick(valueBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(leftOut->text(), QStringLiteral("a = 3 のとき グラフ1 は描けません"));
    EXPECT_FALSE(leftOut->isHidden());
    EXPECT_EQ(CountColor(window.canvas().image(), PaletteColor(12)), 0);
    valueBox()->selectAll();
    QTest::keyClicks(valueBox(), QStringLiteral("1"));
    QTest::keyClick(valueBox(), Qt::Key_Return);
    EXPECT_TRUE(leftOut->isHidden());
    EXPECT_GT(CountColor(window.canvas().image(), PaletteColor(12)), 20);
}

TEST_F(ParameterLesson, WithoutAParameterATextReadsByTheNumberRule)
{
    DrawQuadratic(window, kLesson);
    ASSERT_EQ(state.graphRecords.size(), 1u);
    EXPECT_TRUE(state.graphRecords[0].redrawing.parametricTexts.isEmpty());
    EXPECT_FALSE(state.graphRecords[0].redrawing.options.has_value());
    EXPECT_EQ(state.graphRecords[0].coefficients, (std::vector<Rational>{1, -2, 3}));
    // The boxes keep their length limits.
    QDialog* dialog = window.shapeDialogs().show(Shape::DiFunction);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->maxLength(), 5);
    dialog->close();
    declare();
    dialog = window.shapeDialogs().show(Shape::DiFunction);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("-a^2+1"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("-a^2+1"));
    dialog->close();
}

// --- A killed run with parameters comes back --------------------------------------------------

QString CopyPath() { return QDir(RecoveryFolder()).filePath(QStringLiteral("recovery-1.kurvio")); }

TEST(ParameterRecovery, AKilledRunComesBackWithItsParametersAndGoesOnMoving)
{
    QDir(RecoveryFolder()).removeRecursively();
    QImage left;
    {
        AppState state;
        frmGraph window(state);
        window.keepRecoveryCopies();
        window.show();
        StartLesson(state, window);
        window.findChild<QAction*>(QStringLiteral("menuParameters"))->trigger();
        window.parameterPanel()->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
        DrawQuadratic(window, kLesson);
        auto* slider = window.parameterPanel()->findChild<QSlider*>(QStringLiteral("sldValue_a"));
        QTest::keyClick(slider, Qt::Key_PageUp);
        ASSERT_EQ(state.parameters[0].value, 2);
        ASSERT_TRUE(WaitUntil([] { return ReadCopy(CopyPath()).copy.state.parameters.size() == 1 &&
                                          ReadCopy(CopyPath()).copy.state.parameters[0].value == 2; }));
        left = window.canvas().image();
        window.parameterPanel()->close();
        window.shapeDialogs().closeAll();
    }
    AppState state;
    frmGraph window(state);
    window.keepRecoveryCopies();
    ModalAnswer answers;
    answers.press(QMessageBox::Yes);
    window.show();
    answers.settle();
    ASSERT_TRUE(WaitUntil([&] { return answers.pending() == 0; }));
    ASSERT_EQ(state.parameters.size(), 1u);
    EXPECT_EQ(state.parameters[0].value, 2);
    ASSERT_EQ(state.graphRecords.size(), 1u);
    EXPECT_EQ(state.graphRecords[0].redrawing.parametricTexts, kLesson);
    EXPECT_TRUE(window.canvas().image() == left);

    window.findChild<QAction*>(QStringLiteral("menuParameters"))->trigger();
    auto* value = window.parameterPanel()->findChild<QLineEdit*>(QStringLiteral("txtValue_a"));
    EXPECT_EQ(value->text(), QStringLiteral("2"));
    value->setFocus();
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("0.5"));
    QTest::keyClick(value, Qt::Key_Return);
    EXPECT_TRUE(window.canvas().image() == Fresh(LessonAt("-1"))) << "at a = 0.5 after the restore";
    window.parameterPanel()->close();
    answers.press(QMessageBox::No);
    window.findChild<QAction*>(QStringLiteral("menuExit"))->trigger();
    answers.settle();
}

}  // namespace
