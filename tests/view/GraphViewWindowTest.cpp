// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// グラフの表示 in the real main window, offscreen: opened from the canvas menu's key, it follows
// the document, zooms and pans by wheel, keys and drag, takes a range from its dialog (refusing
// what is no range), traces a graph from the keyboard, names the point under the pointer in a
// tool tip, goes full screen and back, and draws on a dark board with readable colours.
#include "GraphView.h"
#include "GraphViewWindow.h"
#include "InkColours.h"
#include "ModalAnswer.h"
#include "Palette.h"
#include "DialogDrawing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

namespace {

class GraphViewTest : public DialogDrawingTest {
protected:
    ~GraphViewTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Ctrl+B in the main window, as the canvas menu's shortcut.
    GraphViewWindow* open()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
        GraphViewWindow* view = window.graphView();
        EXPECT_NE(view, nullptr);
        if (view != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
            view->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(view));
        }
        return view;
    }

    static GraphView* plane(GraphViewWindow* view) { return view->view(); }

    // The plane's pixels as the widget paints them.
    static QImage picture(GraphView* plane) { return plane->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // How many pixels of the picture are (nearly) the colour.
    static int Count(const QImage& image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                             std::abs(qBlue(p) - qBlue(colour)) < 30
                         ? 1
                         : 0;
            }
        }
        return n;
    }

    QPoint devicePoint(GraphView* plane, double x, double y)
    {
        return plane->range().toDevice(QPointF(x, y), QSizeF(plane->size())).toPoint();
    }
};

TEST_F(GraphViewTest, OpensBesideTheMainWindowAndFollowsEveryChangeOfTheDocument)
{
    drawWorksheet();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("グラフの表示"));
    EXPECT_FALSE(view->isModal());
    EXPECT_NE(view->minimumSize(), view->maximumSize()) << "resizable";
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_NEAR(view->width(), screen.width() * 2 / 3, 2);
    EXPECT_NEAR(view->height(), screen.height() * 2 / 3, 2);
    GraphView* p = plane(view);
    // Everything shown: the vertex, the domain's ends and the intersections.
    for (const QPointF point : {QPointF(1, -4), QPointF(-1, 0), QPointF(2, -3), QPointF(4, 5)}) {
        EXPECT_TRUE(p->shownArea().contains(point)) << point.x() << ", " << point.y();
    }
    const QString canvasSays =
        window.findChild<QWidget*>(QStringLiteral("pctFigure"))->accessibleDescription();
    EXPECT_EQ(p->accessibleDescription(), canvasSays);
    const QRgb second = PaletteColor(state.graphRecords[1].color);
    EXPECT_GT(Count(picture(p), second), 100) << "the line in its colour";

    // A third graph shows at once, and an undo takes it back; the view keeps showing all.
    const QRectF worksheet = p->shownArea();
    draw("menuX", Shape::X, {"12"});
    EXPECT_EQ(state.graphRecords.size(), 3u);
    EXPECT_TRUE(p->shownArea().contains(QPointF(12, 0)));
    EXPECT_EQ(p->accessibleDescription(),
              window.findChild<QWidget*>(QStringLiteral("pctFigure"))->accessibleDescription());
    choose(QStringLiteral("menuUndo"));
    EXPECT_EQ(p->shownArea(), worksheet) << "the view follows the undo";
    {
        ModalAnswer answer;
        answer.press(QMessageBox::Ok);
        choose(QStringLiteral("menuClear"));
        answer.settle();
    }
    EXPECT_TRUE(p->points().empty());
    EXPECT_EQ(Count(picture(p), second), 0) << "グラフの消去 left the line";
    choose(QStringLiteral("menuUndo"));
    EXPECT_GT(Count(picture(p), second), 100);
    // Reopened by its key, the same window comes back.
    view->close();
    EXPECT_EQ(open(), view);
}

TEST_F(GraphViewTest, ZoomsAboutThePointerAndPansByDragAndKeys)
{
    drawWorksheet();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    GraphView* p = plane(view);
    const QSizeF size(p->size());
    // The wheel: the point under the pointer stays under it, the scale grows by a quarter.
    const QPoint pointer(p->width() / 4, p->height() / 3);
    const QPointF under = p->range().toPlane(pointer, size);
    const double scale = p->range().scale;
    QWheelEvent wheel(pointer, p->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p, &wheel);
    EXPECT_DOUBLE_EQ(p->range().scale, scale * 1.25);
    EXPECT_NEAR(p->range().toPlane(pointer, size).x(), under.x(), 1e-9);
    EXPECT_NEAR(p->range().toPlane(pointer, size).y(), under.y(), 1e-9);
    // - zooms out about the middle, from wherever the focus is.
    view->findChild<QCheckBox*>(QStringLiteral("chkGrid"))->setFocus();
    const QPointF middle(p->range().centreX, p->range().centreY);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(p->range().scale, scale);
    EXPECT_EQ(QPointF(p->range().centreX, p->range().centreY), middle);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(p->range().scale, scale * 1.25);
    // An arrow key pans by a tenth of the view.
    p->setFocus();
    const QRectF before = p->shownArea();
    QTest::keyClick(p, Qt::Key_Right);
    EXPECT_NEAR(p->shownArea().left() - before.left(), before.width() / 10, 1e-9);
    QTest::keyClick(p, Qt::Key_Up);
    EXPECT_NEAR(p->shownArea().top() - before.top(), before.height() / 10, 1e-9);
    // A drag moves the plane with the pointer.
    const QPointF grabbed = p->range().toPlane(QPointF(200, 200), size);
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseMove(p, QPoint(240, 230));
    QTest::mouseMove(p, QPoint(300, 260));
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(300, 260));
    const QPointF now = p->range().toDevice(grabbed, size);
    EXPECT_NEAR(now.x(), 300, 1e-6);
    EXPECT_NEAR(now.y(), 260, 1e-6);
    // The view no longer follows the document: a new graph leaves the range alone.
    const QRectF moved = p->shownArea();
    draw("menuX", Shape::X, {"40"});
    EXPECT_EQ(p->shownArea(), moved);
    // Home shows everything again, Ctrl+0 the canvas's range.
    QTest::keyClick(p, Qt::Key_Home);
    EXPECT_TRUE(p->shownArea().contains(QPointF(40, 0)));
    QTest::keyClick(p, Qt::Key_0, Qt::ControlModifier);
    EXPECT_NEAR(p->shownArea().top(), -2400.0 / 90, 1e-6);
    EXPECT_NEAR(p->shownArea().bottom(), 2400.0 / 90, 1e-6);
}

TEST_F(GraphViewTest, TheRangeDialogShowsTheRangeTypedAndRefusesWhatIsNoRange)
{
    drawWorksheet();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    const auto fill = [](QWidget* dialog, const QStringList& texts) {
        const char* boxes[] = {"txtXLow", "txtXHigh", "txtYLow", "txtYHigh", "txtTick"};
        for (int i = 0; i < 5; ++i) {
            dialog->findChild<QLineEdit*>(QString::fromLatin1(boxes[i]))->setText(texts[i]);
        }
    };
    {
        // One dialog: two refusals, each with its message (answered from inside the dialog's
        // loop), then a range it takes.
        ModalAnswer answer;
        QString shownLow;
        std::vector<SeenBox> messages;
        bool stayed = true;
        answer.handle([&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("範囲"));
            shownLow = dialog->findChild<QLineEdit*>(QStringLiteral("txtXLow"))->text();
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            for (const QStringList& wrong : {QStringList{"5", "-5", "-3", "3", ""},
                                             QStringList{"-2", "abc", "-3", "3", ""}}) {
                ModalAnswer refusal;
                refusal.press(QMessageBox::Ok);
                fill(dialog, wrong);
                ok->click();
                refusal.settle();
                messages.insert(messages.end(), refusal.seen().begin(), refusal.seen().end());
                stayed = stayed && dialog->isVisible();
            }
            fill(dialog, {"-2", "8", "-10", "10", "2"});
            ok->click();
        });
        view->findChild<QPushButton*>(QStringLiteral("cmdRange"))->click();
        answer.settle();
        EXPECT_EQ(answer.pending(), 0u);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].title, QStringLiteral("数値のエラー"));
        EXPECT_EQ(messages[0].text, QStringLiteral("範囲は左の数字を右の数字より小さくして下さい"));
        EXPECT_EQ(messages[1].text, QStringLiteral("範囲は数字で入力して下さい"));
        EXPECT_TRUE(stayed) << "the dialog stays after a refusal";
        EXPECT_FALSE(shownLow.isEmpty()) << "the boxes start from the range shown";
    }
    GraphView* p = plane(view);
    const QRectF shown = p->shownArea();
    EXPECT_TRUE(shown.contains(QRectF(-2, -10, 10, 20))) << "both ranges wholly shown";
    EXPECT_NEAR(std::min(shown.width() / 10, shown.height() / 20), 1, 1e-9) << "and no more than needed";
    EXPECT_DOUBLE_EQ(p->tickStep(), 2);
}

TEST_F(GraphViewTest, TheKeyboardTracesAGraphAndStopsOnItsPoints)
{
    drawWorksheet();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    GraphView* p = plane(view);
    p->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), p);
    // Tab takes the first graph; it is drawn thicker.
    const QImage plain = picture(p);
    QTest::keyClick(p, Qt::Key_Tab);
    ASSERT_EQ(p->tracedGraph(), std::optional<int>(0));
    EXPECT_EQ(QApplication::focusWidget(), p);
    const QRgb first = PaletteColor(state.graphRecords[0].color);
    EXPECT_GT(Count(picture(p), first), Count(plain, first) * 3 / 2);
    // Along the curve to the vertex, from the middle of the view where the trace starts: the
    // corner shows it exactly when the trace comes onto it.
    const Qt::Key towards = p->range().centreX < 1 ? Qt::Key_Right : Qt::Key_Left;
    bool atVertex = false;
    for (int i = 0; i < 400 && !atVertex; ++i) {
        QTest::keyClick(p, towards);
        atVertex = p->traceText() == QStringLiteral("グラフ1 頂点: (1, −4)");
    }
    EXPECT_TRUE(atVertex) << p->traceText().toStdString();
    // A step on: decimals, a tenth of a tick further.
    QTest::keyClick(p, Qt::Key_Right);
    const double tenth = p->tickStep() / 10;
    EXPECT_TRUE(p->traceText().startsWith(QStringLiteral("グラフ1 ("))) << p->traceText().toStdString();
    EXPECT_TRUE(p->traceText().contains(QString::number(1 + tenth, 'f', 2))) << p->traceText().toStdString();
    // Tab: the second graph; Tab again: on to the window's buttons, the trace ended.
    QTest::keyClick(p, Qt::Key_Tab);
    EXPECT_EQ(p->tracedGraph(), std::optional<int>(1));
    QTest::keyClick(p, Qt::Key_Tab);
    EXPECT_FALSE(p->tracedGraph().has_value());
    EXPECT_EQ(QApplication::focusWidget(), view->findChild<QPushButton*>(QStringLiteral("cmdAll")));
    // Escape ends a trace first, and closes the window after.
    p->setFocus();
    QTest::keyClick(p, Qt::Key_Tab);
    ASSERT_TRUE(p->tracedGraph().has_value());
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->tracedGraph().has_value());
    EXPECT_TRUE(view->isVisible());
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return !view->isVisible(); }));
}

TEST_F(GraphViewTest, AClickOnACurveTracesItAndThePointerNearAPointNamesIt)
{
    drawWorksheet();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    GraphView* p = plane(view);
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, devicePoint(p, 3, 4) + QPoint(0, 2));
    EXPECT_EQ(p->tracedGraph(), std::optional<int>(1));
    p->endTrace();
    // Within 6 pixels of the vertex: its name and exact coordinates.
    const QPoint vertex = devicePoint(p, 1, -4);
    QHelpEvent near(QEvent::ToolTip, vertex + QPoint(4, 0), p->mapToGlobal(vertex + QPoint(4, 0)));
    QApplication::sendEvent(p, &near);
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("グラフ1 頂点: (1, −4)"));
    QHelpEvent far(QEvent::ToolTip, vertex + QPoint(9, 0), p->mapToGlobal(vertex + QPoint(9, 0)));
    QApplication::sendEvent(p, &far);
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }));
}

TEST_F(GraphViewTest, FullScreenByF11OrDoubleClickAndEscapeLeavesIt)
{
    drawWorksheet();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    const QRect normal = view->geometry();
    QTest::keyClick(plane(view), Qt::Key_F11);
    EXPECT_TRUE(WaitUntil([&] { return view->isFullScreen(); }));
    // Escape wherever the focus is: here on 黒板, just turned on and off by its access key.
    QTest::keyClick(plane(view), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), view->findChild<QCheckBox*>(QStringLiteral("chkBoard")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return !view->isFullScreen(); }));
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(WaitUntil([&] { return view->geometry() == normal; }));
    QTest::mouseDClick(plane(view), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(WaitUntil([&] { return view->isFullScreen(); }));
    view->toggleFullScreen();
}

TEST_F(GraphViewTest, TextAndLinesFollowTheSizeAndTheBoardKeepsEveryColourReadable)
{
    draw("menuX", Shape::X, {"3"});
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    GraphView* p = plane(view);
    p->setMinimumSize(1920, 1080);
    p->setMaximumSize(1920, 1080);
    ASSERT_TRUE(WaitUntil([&] { return p->size() == QSize(1920, 1080); }));
    // x = 3 at least 3 pixels wide: across a row, the ink of its colour adds up to 3 pixels.
    const QRgb colour = view::OnPaper(PaletteColor(state.graphRecords[0].color), view::kPaperLineContrast);
    const int column = devicePoint(p, 3, 0).x();
    const QImage paper = picture(p);
    double ink = 0;
    for (int x = column - 10; x <= column + 10; ++x) {
        // The share of the colour in the pixel, by the channel that tells it from white most.
        const QRgb pixel = paper.pixel(x, 540 - 100);
        const int channels[][2] = {{qRed(pixel), qRed(colour)}, {qGreen(pixel), qGreen(colour)},
                                   {qBlue(pixel), qBlue(colour)}};
        const auto* most = std::min_element(std::begin(channels), std::end(channels),
                                            [](const int* a, const int* b) { return a[1] < b[1]; });
        ink += std::clamp((255.0 - (*most)[0]) / std::max(1, 255 - (*most)[1]), 0.0, 1.0);
    }
    EXPECT_GE(ink, 2.9);
    // 黒板: the dark board, and the line light enough on it.
    view->findChild<QCheckBox*>(QStringLiteral("chkBoard"))->click();
    const QImage board = picture(p);
    EXPECT_EQ(board.pixel(5, 5) | 0xff000000u, view::BoardBackground());
    const QRgb onBoard = board.pixel(column, 540 - 100);
    EXPECT_GE(view::Contrast(onBoard, view::BoardBackground()), 4.5);
    // Text 24 pixels high at 1920 x 1080 at 中; 大 larger, 小 smaller.
    auto* size = view->findChild<QComboBox*>(QStringLiteral("cboTextSize"));
    EXPECT_EQ(size->currentText(), QStringLiteral("中"));
    EXPECT_GE(view::ViewTextHeight(p->options(), QSizeF(p->size())), 24);
    EXPECT_GE(view::ViewLineWidth(QSizeF(p->size())), 3);
    const double medium = view::ViewTextHeight(p->options(), QSizeF(p->size()));
    size->setCurrentIndex(2);
    EXPECT_GT(view::ViewTextHeight(p->options(), QSizeF(p->size())), medium);
    size->setCurrentIndex(0);
    EXPECT_LT(view::ViewTextHeight(p->options(), QSizeF(p->size())), medium);
}

}  // namespace
