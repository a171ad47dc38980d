// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// グラフの情報 in the real main window: graphs drawn through the real dialogs, the window opened
// by its key, what it lists and how it follows the document, the text it copies, the marks it
// writes onto the canvas and their undo, and the tool tip over the canvas while it is open.
#include "CanvasTip.h"
#include "ModalAnswer.h"
#include "Palette.h"
#include "DialogDrawing.h"
#include "WorksheetExample.h"
#include "GraphInfoWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace {

constexpr int kFirstColour = 0;   // the colour index after 新規グラフ
constexpr int kSecondColour = 1;

class GraphInfoTest : public DialogDrawingTest {
protected:
    ~GraphInfoTest() override
    {
        if (window.graphInfo() != nullptr) {
            window.graphInfo()->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    GraphInfoWindow* open()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        GraphInfoWindow* info = window.graphInfo();
        EXPECT_NE(info, nullptr);
        if (info != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(info));
        }
        return info;
    }

    // The rows of the list as they read: a top row, then its lines indented by two blanks (the
    // no-break spaces that keep a point on one line read as blanks).
    static QStringList Rows(const GraphInfoWindow* info)
    {
        QStringList rows;
        auto* tree = info->findChild<QTreeWidget*>(QStringLiteral("lstFacts"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = tree->topLevelItem(i);
            rows << top->text(0);
            for (int j = 0; j < top->childCount(); ++j) {
                rows << QStringLiteral("  ") + top->child(j)->text(0).replace(QChar(0x00A0), QLatin1Char(' '));
            }
        }
        return rows;
    }

    QWidget* canvas() { return window.findChild<QWidget*>(QStringLiteral("pctFigure")); }
    // The canvas widget's position of a canvas pixel (inside the box's border).
    QPoint canvasPos(int px, int py)
    {
        return QPoint(px, py) + static_cast<QFrame*>(canvas())->contentsRect().topLeft();
    }
};

TEST_F(GraphInfoTest, ListsEachGraphInItsColourWithItsFactsThenTheIntersections)
{
    drawWorksheet();
    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), QStringLiteral("グラフの情報"));
    EXPECT_FALSE(info->isModal());
    EXPECT_EQ(Rows(info), (QStringList{
                              QStringLiteral("グラフ1: y = x^2 - 2x - 3 (-1 ≦ x < 2)"),
                              QStringLiteral("  頂点: (1, -4)"),
                              QStringLiteral("  軸: x = 1"),
                              QStringLiteral("  標準形: y = (x - 1)^2 - 4"),
                              QStringLiteral("  凸の向き: 下に凸"),
                              QStringLiteral("  y切片: (0, -3)"),
                              QStringLiteral("  x切片: (-1, 0), (3, 0)（定義域外）"),
                              QStringLiteral("  最大値: 0 (x = -1)"),
                              QStringLiteral("  最小値: -4 (x = 1)"),
                              QStringLiteral("グラフ2: y = x + 1"),
                              QStringLiteral("  傾き: 1"),
                              QStringLiteral("  y切片: (0, 1)"),
                              QStringLiteral("  x切片: (-1, 0)"),
                              QStringLiteral("交点"),
                              QStringLiteral("  グラフ1とグラフ2: (-1, 0), (4, 5)（定義域外）"),
                          }));
    auto* tree = info->findChild<QTreeWidget*>(QStringLiteral("lstFacts"));
    EXPECT_EQ(tree->topLevelItem(0)->foreground(0).color(), QColor(PaletteTextColor(kFirstColour)));
    EXPECT_EQ(tree->topLevelItem(1)->foreground(0).color(), QColor(PaletteTextColor(kSecondColour)));
    // The main window stays usable beside it.
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(GraphInfoTest, CopyPutsTheWorksheetTextOnTheClipboard)
{
    drawWorksheet();
    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto* copy = info->findChild<QPushButton*>(QStringLiteral("cmdCopy"));
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(kWorksheetReport));
    // The button says that it copied, for two seconds, and its access key still copies.
    EXPECT_EQ(copy->text(), QStringLiteral("コピーしました"));
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    QTest::qWait(1800);
    EXPECT_EQ(copy->text(), QStringLiteral("コピーしました"));
    QTRY_COMPARE_WITH_TIMEOUT(copy->text(), QStringLiteral("テキストをコピー(&C)"), 1000);
}

// A list longer than the window is wide wraps between points: nothing to scroll sideways, and
// no point is cut in two.
TEST_F(GraphInfoTest, LongListsBreakBetweenPoints)
{
    draw("menuTriFunction", Shape::TriFunction, {"1", "", "-3", "0.5"});
    draw("menuMonoFunction", Shape::MonoFunction, {"0.1", ""});
    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    info->resize(260, 460);
    QCoreApplication::processEvents();
    auto* tree = info->findChild<QTreeWidget*>(QStringLiteral("lstFacts"));
    EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
    const QTreeWidgetItem* pairs = tree->topLevelItem(2);
    ASSERT_NE(pairs, nullptr);
    const QTreeWidgetItem* line = pairs->child(0);
    const QRect rect = tree->visualItemRect(line);
    EXPECT_GT(rect.height(), 2 * tree->fontMetrics().height()) << line->text(0).toStdString();
    EXPECT_LE(rect.right(), tree->viewport()->width());
    // Inside a point the blanks do not break: "(x, y)" stays whole.
    EXPECT_TRUE(line->text(0).contains(QStringLiteral(",\u00A0")));
    EXPECT_TRUE(line->text(0).contains(QStringLiteral("), (")));
}

// A graph in a light palette colour gets its heading in a darker shade of it, readable on white;
// the canvas keeps the colour.
TEST_F(GraphInfoTest, LightColoursAreReadableHeadings)
{
    state.colorFlag = Flag::on();
    state.colorIndex = 14;  // yellow
    draw("menuX", Shape::X, {"2"});
    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    const QColor heading =
        info->findChild<QTreeWidget*>(QStringLiteral("lstFacts"))->topLevelItem(0)->foreground(0).color();
    EXPECT_EQ(heading.rgb(), PaletteTextColor(14));
    EXPECT_NE(heading.rgb(), PaletteColor(14));
    EXPECT_EQ(state.graphRecords.at(0).color, 14);
}

TEST_F(GraphInfoTest, FollowsDrawUndoRedoClearAndNewGraph)
{
    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Rows(info), QStringList{QStringLiteral("描かれたグラフはありません")});
    EXPECT_FALSE(info->findChild<QPushButton*>(QStringLiteral("cmdCopy"))->isEnabled());
    draw("menuX", Shape::X, {"2"});
    EXPECT_EQ(Rows(info), (QStringList{QStringLiteral("グラフ1: x = 2"), QStringLiteral("  x切片: (2, 0)")}));
    draw("menuX", Shape::X, {"-1/2"});
    EXPECT_TRUE(Rows(info).contains(QStringLiteral("  グラフ1とグラフ2: なし"))) << Rows(info).join(QLatin1Char('|')).toStdString();
    choose(QStringLiteral("menuUndo"));
    EXPECT_EQ(Rows(info).size(), 2);
    choose(QStringLiteral("menuRedo"));
    EXPECT_EQ(Rows(info).value(2), QStringLiteral("グラフ2: x = -0.5"));
    {
        ModalAnswer answer;
        answer.press(QMessageBox::Ok);
        choose(QStringLiteral("menuClear"));
        answer.settle();
    }
    EXPECT_EQ(Rows(info), QStringList{QStringLiteral("描かれたグラフはありません")});
    choose(QStringLiteral("menuUndo"));
    EXPECT_EQ(Rows(info).size(), 6);
    {
        ModalAnswer answer;
        answer.press(QMessageBox::No);
        choose(QStringLiteral("menuNew"));
        answer.settle();
    }
    EXPECT_EQ(Rows(info), QStringList{QStringLiteral("描かれたグラフはありません")});
}

TEST_F(GraphInfoTest, IsUsedByKeyboardAndEscapeClosesIt)
{
    drawWorksheet();
    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    info->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    auto* tree = info->findChild<QTreeWidget*>(QStringLiteral("lstFacts"));
    auto* copy = info->findChild<QPushButton*>(QStringLiteral("cmdCopy"));
    auto* write = info->findChild<QPushButton*>(QStringLiteral("cmdWrite"));
    EXPECT_EQ(QApplication::focusWidget(), tree);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), copy);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), write);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tree);
    // A change of the document (here 図に書き込む) leaves the keyboard on the row it was on.
    tree->setCurrentItem(tree->topLevelItem(1)->child(1));
    write->click();
    EXPECT_EQ(tree->currentItem()->text(0).replace(QChar(0x00A0), QLatin1Char(' ')), QStringLiteral("y切片: (0, 1)"));
    tree->setFocus();
    // The access keys (the real program presses them under X in the end-to-end run).
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    EXPECT_EQ(write->shortcut(), QKeySequence(Qt::ALT | Qt::Key_W));
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return window.graphInfo() == nullptr; }));
}

TEST_F(GraphInfoTest, WritingThePointsIsOneStepOfPaletteColoursClearOfTheLabels)
{
    drawWorksheet();
    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    const QImage before = window.canvas().image().copy();
    state.drawnFlag = Flag::off();
    info->findChild<QPushButton*>(QStringLiteral("cmdWrite"))->click();
    const QImage marked = window.canvas().image().copy();
    EXPECT_TRUE(state.drawnFlag.isOn());
    int changed = 0;
    for (int y = 0; y < 316; ++y) {
        for (int x = 0; x < 316; ++x) {
            if (marked.pixel(x, y) == before.pixel(x, y)) {
                continue;
            }
            ++changed;
            const QRgb rgb = marked.pixel(x, y);
            EXPECT_TRUE(rgb == PaletteColor(kFirstColour) || rgb == PaletteColor(kSecondColour))
                << "pixel (" << x << ", " << y << ") is not the colour of a graph";
        }
    }
    EXPECT_GT(changed, 60);
    // The formula labels of both graphs, in the top left corner, are untouched.
    EXPECT_EQ(marked.copy(0, 0, 120, 40), before.copy(0, 0, 120, 40));
    // The vertex (1, -4): a dot two pixels wide in the colour of graph 1.
    const int vx = UnitToPixel(2400 + 90);
    const int vy = UnitToPixel(2400 + 4 * 90);
    for (const QPoint& p : {QPoint(vx, vy), QPoint(vx + 1, vy), QPoint(vx, vy + 1), QPoint(vx + 1, vy + 1)}) {
        EXPECT_EQ(marked.pixel(p), PaletteColor(kFirstColour));
    }
    // The document keeps what was written, for the paper outputs.
    const graphs::WrittenPoints written = state.writtenPoints;
    ASSERT_FALSE(written.empty());
    EXPECT_TRUE(std::any_of(written.begin(), written.end(), [](const graphs::WrittenPoint& p) {
        return p.x == 1 && p.y == -4 && p.text == QStringLiteral("(1, -4)");
    })) << "the vertex";
    // One undo takes all of it away, one redo brings it back; the graphs stay.
    choose(QStringLiteral("menuUndo"));
    EXPECT_EQ(window.canvas().image(), before);
    EXPECT_EQ(state.graphRecords.size(), 2u);
    EXPECT_TRUE(state.writtenPoints.empty());
    choose(QStringLiteral("menuRedo"));
    EXPECT_EQ(window.canvas().image(), marked);
    EXPECT_TRUE(state.writtenPoints == written);
}

TEST(CanvasTipText, SnapsWithinFourPixelsAndOtherwiseGivesThePlanePoint)
{
    NamedPoint vertex;
    vertex.point.xText = QStringLiteral("1");
    vertex.point.yText = QStringLiteral("-4");
    vertex.point.x = 1;
    vertex.point.y = -4;
    vertex.name = QStringLiteral("グラフ1 頂点");
    const std::vector<NamedPoint> points{vertex};
    const QPoint at(UnitToPixel(2400 + 90), UnitToPixel(2400 + 360));
    const QString snapped = QStringLiteral("グラフ1 頂点: (1, -4)");
    EXPECT_EQ(CanvasTipText(at, 1, points), snapped);
    EXPECT_EQ(CanvasTipText(at + QPoint(4, 0), 1, points), snapped);
    EXPECT_EQ(CanvasTipText(at + QPoint(2, -3), 1, points), snapped);
    EXPECT_NE(CanvasTipText(at + QPoint(5, 0), 1, points), snapped);
    EXPECT_NE(CanvasTipText(at + QPoint(3, 3), 1, points), snapped);
    // The centre pixel is the origin; at 200 % a pixel is half as far in the plane.
    EXPECT_EQ(CanvasTipText(QPoint(158, 158), 1, points), QStringLiteral("(0.00, 0.00)"));
    EXPECT_EQ(CanvasTipText(QPoint(158 + 6, 158 - 12), 1, {}), QStringLiteral("(1.01, 2.03)"));
    EXPECT_EQ(CanvasTipText(QPoint(158 + 6, 158 - 12), 2, {}), QStringLiteral("(0.51, 1.01)"));
    EXPECT_EQ(CanvasTipText(QPoint(0, 315), 0.5, {}), QStringLiteral("(-53.33, -53.00)"));
}

TEST_F(GraphInfoTest, TheCanvasShowsItsToolTipOnlyWhileTheWindowIsOpen)
{
    drawWorksheet();
    const QPoint vertex = canvasPos(UnitToPixel(2400 + 90) + 1, UnitToPixel(2400 + 360) - 1);
    QToolTip::hideText();
    QTest::mouseMove(canvas(), vertex);
    QCoreApplication::processEvents();
    EXPECT_FALSE(canvas()->hasMouseTracking());
    EXPECT_FALSE(QToolTip::isVisible());

    GraphInfoWindow* info = open();
    ASSERT_NE(info, nullptr);
    QTest::mouseMove(canvas(), vertex + QPoint(1, 0));
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("グラフ1 頂点: (1, -4)"));

    info->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }));
    EXPECT_FALSE(canvas()->hasMouseTracking());
    QHelpEvent help(QEvent::ToolTip, vertex, canvas()->mapToGlobal(vertex));
    QApplication::sendEvent(canvas(), &help);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
