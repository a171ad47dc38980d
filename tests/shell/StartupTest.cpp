// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"
#include "ModalAnswer.h"
#include "ShellFixture.h"
#include "frmSplash.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

QPoint ScreenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

// Whether the splash was still shown at the moment the main window was shown.
class MainShowWatcher : public QObject {
public:
    MainShowWatcher(QWidget* main, QPointer<QWidget> splash) : splash_(std::move(splash))
    {
        main->installEventFilter(this);
    }
    bool shown = false;
    bool splashVisibleThen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            splashVisibleThen = splash_ && splash_->isVisible();
        }
        return false;
    }

private:
    QPointer<QWidget> splash_;
};

class SplashTest : public ::testing::Test {
protected:
    SplashTest() : splash(new frmSplash), watcher(&window, splash.data())
    {
        splash->setMainWindow(&window);
        splash->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(splash));
    }
    ~SplashTest() override { delete splash.data(); }

    void expectGone()
    {
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(WaitUntil([&] { return splash.isNull(); }));
    }

    AppState state;
    frmGraph window{state};
    QPointer<frmSplash> splash;
    MainShowWatcher watcher;
};

}  // namespace

TEST_F(SplashTest, IsACentredCaptionlessWindowWithTheTitleLines)
{
    EXPECT_EQ(splash->size(), QSize(forms::Px(4830), forms::Px(5805)));
    EXPECT_EQ(splash->geometry().center(), ScreenCentre());
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::SplashScreen));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));

    auto* title = splash->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Kurvio ver1.2"));
    EXPECT_EQ(title->geometry(), forms::TwipsRect(720, 840, 3855, 495));
    EXPECT_TRUE(QFontInfo(title->font()).family().startsWith(QStringLiteral("C059")))
        << QFontInfo(title->font()).family().toStdString();
    EXPECT_TRUE(title->font().italic());
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 20.25);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 128));

    auto* line = splash->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->text().isEmpty());
    EXPECT_EQ(line->geometry(), forms::TwipsRect(2400, 1320, 2175, 255));
    EXPECT_DOUBLE_EQ(line->font().pointSizeF(), 12);
    EXPECT_LE(line->sizeHint().width(), line->width()) << "the line fits its label";

    // The decorative picture: more than the pale background colour shows.
    const QImage shot = splash->grab().toImage();
    EXPECT_GT(CountInk(shot, QRect(0, 120, shot.width(), shot.height() - 120),
                       shot.pixel(2, 2)), 1000);
}

TEST_F(SplashTest, CharacterKeyUnloadsTheSplashThenShowsTheMainWindow)
{
    QTest::keyClick(splash, Qt::Key_Shift);
    EXPECT_FALSE(window.isVisible()) << "a key without a character does nothing";
    QTest::keyClick(splash, Qt::Key_Q);
    expectGone();
    EXPECT_TRUE(watcher.shown);
    EXPECT_FALSE(watcher.splashVisibleThen);
}

TEST_F(SplashTest, MouseMoveOverTheWindowShowsTheMainWindowThenUnloadsTheSplash)
{
    auto* title = splash->findChild<QLabel*>(QStringLiteral("Label1"));
    QTest::mouseMove(splash, title->geometry().center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible()) << "a move over a label does nothing";
    QTest::mouseMove(splash, QPoint(20, splash->height() - 20));
    expectGone();
    EXPECT_TRUE(watcher.shown);
    EXPECT_TRUE(watcher.splashVisibleThen);
}

TEST_F(ShellTest, MainWindowIsAFixedCentredWindowWithCanvasAndEmptyFileLabel)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kurvio Ver1.2"));
    EXPECT_EQ(window.centralWidget()->size(), QSize(forms::Px(4830), forms::Px(5235)));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint offCentre = window.frameGeometry().center() - ScreenCentre();
    EXPECT_LE(offCentre.manhattanLength(), 4) << offCentre.x() << ", " << offCentre.y();
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 11.25);
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::ToolTipBase));

    QWidget* canvas = window.findChild<QWidget*>(QStringLiteral("pctFigure"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->pos(), QPoint(0, 0));
    auto* label = window.findChild<QLabel*>(QStringLiteral("lblFileName"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), forms::TwipsRect(0, 4920, 2655, 255));
    EXPECT_TRUE(label->text().isEmpty());
    // The load handler's start values.
    EXPECT_TRUE(state.drawnFlag.isOff());
    EXPECT_DOUBLE_EQ(state.scaleFactor, 1);
    EXPECT_TRUE(state.showFormulaFlag.isEmpty());
}

TEST_F(ShellTest, AboutBoxShowsIconNameAndClosesOnOk)
{
    ModalAnswer answers;
    bool inspected = false;
    answers.handle([&](QWidget* about) {
        inspected = true;
        EXPECT_EQ(about->objectName(), QStringLiteral("frmAbout"));
        EXPECT_EQ(about->windowTitle(), QStringLiteral("バージョン情報"));
        EXPECT_EQ(about->size(), QSize(forms::Px(4380), forms::Px(1515)));
        EXPECT_EQ(about->pos(), QPoint(0, 0));

        auto* icon = about->findChild<QLabel*>(QStringLiteral("Image1"));
        EXPECT_EQ(icon->geometry(), forms::TwipsRect(120, 120, 1335, 1335));
        const QImage shown = icon->grab().toImage();
        EXPECT_GT(CountInk(shown, QRect(), shown.pixel(0, 0)), shown.width() * shown.height() / 4)
            << "the icon fills its picture";

        auto* name = about->findChild<QLabel*>(QStringLiteral("Label1"));
        EXPECT_EQ(name->text(), QStringLiteral("Kurvio Ver 1.2"));
        EXPECT_TRUE(QFontInfo(name->font()).family().startsWith(QStringLiteral("URW Bookman")))
            << QFontInfo(name->font()).family().toStdString();
        EXPECT_TRUE(name->font().italic());
        EXPECT_DOUBLE_EQ(name->font().pointSizeF(), 14.25);
        EXPECT_EQ(name->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::Highlight));
        auto* line = about->findChild<QLabel*>(QStringLiteral("Label2"));
        EXPECT_LE(line->sizeHint().width(), line->width());

        auto* ok = about->findChild<QPushButton*>(QStringLiteral("Command1"));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_EQ(ok->geometry(), forms::TwipsRect(3480, 960, 855, 495));
        ok->click();
    });
    choose(QStringLiteral("menuAbout"));
    answers.settle();
    EXPECT_TRUE(inspected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ShellTest, PromptsReadInJapaneseWithTheirButtons)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("qtbase_ja"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&translator);
    choose(QStringLiteral("menuNew"));
    drawGraph();
    // One answerer per box: two boxes in a row may share an address.
    auto buttonsOf = [&](const char* command) {
        ModalAnswer answers;
        answers.press(QMessageBox::Cancel);
        choose(QString::fromUtf8(command));
        answers.settle();
        EXPECT_EQ(answers.seen().size(), 1u) << command;
        QStringList texts = answers.seen().empty() ? QStringList() : answers.seen()[0].buttons;
        texts.sort();
        return texts;
    };
    const QStringList okCancel = buttonsOf("menuClear");
    const QStringList yesNoCancel = buttonsOf("menuExit");
    QApplication::removeTranslator(&translator);
    EXPECT_EQ(okCancel, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
    EXPECT_EQ(yesNoCancel, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)"),
                                       QStringLiteral("キャンセル")}));
}

TEST_F(ShellTest, CircleDialogClosesWithTheMainWindow)
{
    choose(QStringLiteral("menuNew"));
    choose(QStringLiteral("menuCircle"));
    QPointer<QDialog> circle = window.shapeDialogs().dialog(Shape::Circle);
    ASSERT_TRUE(circle && circle->isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(!circle || !circle->isVisible());
}
