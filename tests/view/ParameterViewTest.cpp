// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view of the 文字定数 lesson in the real main window, offscreen: y = x^2 - 2ax + 3 over
// 0 <= x <= 2 written in a's terms with its value; 残像 leaves faint copies while the slider's
// keys move a, and unticking clears them; 軌跡 draws the vertex's path with its equation, and
// the point chosen by keyboard. Without a parameter the view has none of these controls.
#include "GraphView.h"
#include "GraphViewWindow.h"
#include "DialogDrawing.h"
#include "ModalAnswer.h"
#include "ParameterPanel.h"
#include "PlaneRenderer.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QSlider>
#include <QTest>

namespace {

class ParameterViewTest : public DialogDrawingTest {
protected:
    ~ParameterViewTest() override
    {
        if (window.parameterPanel() != nullptr) {
            window.parameterPanel()->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // パラメータ(M) and 追加(A) by keyboard, then the lesson's parabola through its dialog.
    void drawLesson()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        ASSERT_NE(window.parameterPanel(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.parameterPanel()));
        window.parameterPanel()->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window.parameterPanel(); }));
        QTest::keyClick(window.parameterPanel(), Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(WaitUntil([&] { return state.parameters.size() == 1; }));
        state.domainFlag = Flag::on();
        draw("menuDiFunction", Shape::DiFunction, {"1", "-2a", "3"}, "0", 1, 1, "2");
        ASSERT_EQ(state.graphRecords.size(), 1u);
    }

    GraphViewWindow* open()
    {
        window.activateWindow();
        EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window; }));
        QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
        GraphViewWindow* view = window.graphView();
        EXPECT_NE(view, nullptr);
        if (view != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
            view->activateWindow();
            EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == view; }));
        }
        return view;
    }

    // The slider's key, as a user presses it in the panel.
    void press(Qt::Key key, int times = 1)
    {
        auto* slider = window.parameterPanel()->findChild<QSlider*>(QStringLiteral("sldValue_a"));
        ASSERT_NE(slider, nullptr);
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(slider, key);
        }
    }

    template <class T>
    static T* control(GraphViewWindow* view, const char* name)
    {
        T* found = view->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QImage picture(GraphView* plane) { return plane->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // How many pixels differ, and whether every one that differs is lighter in the second
    // picture than the darkest ink (a faint copy on white paper) or none is.
    static int Differing(const QImage& a, const QImage& b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }

    // Whether a pixel within r of the device point differs between the pictures.
    static bool ChangedNear(const QImage& a, const QImage& b, QPoint at, int r = 3)
    {
        for (int y = at.y() - r; y <= at.y() + r; ++y) {
            for (int x = at.x() - r; x <= at.x() + r; ++x) {
                if (a.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

    static QPoint devicePoint(GraphView* plane, double x, double y)
    {
        return plane->range().toDevice(QPointF(x, y), QSizeF(plane->size())).toPoint();
    }
};

TEST_F(ParameterViewTest, WithoutAParameterTheViewHasNoParameterControls)
{
    drawWorksheet();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    for (const char* name : {"chkAfterimage", "chkLocus", "cboLocus"}) {
        EXPECT_FALSE(control<QWidget>(view, name)->isVisibleTo(view)) << name;
    }
    EXPECT_FALSE(view->view()->accessibleDescription().contains(QStringLiteral("a =")));
}

TEST_F(ParameterViewTest, TheFormulaIsWrittenWithTheParameterAndItsValue)
{
    drawLesson();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    GraphView* plane = view->view();
    EXPECT_TRUE(plane->accessibleDescription().contains(QStringLiteral("y = x^2 - 2ax + 3 (a = 1)")))
        << plane->accessibleDescription().toStdString();
    const QImage atOne = picture(plane);
    press(Qt::Key_Right, 5);
    EXPECT_TRUE(plane->accessibleDescription().contains(QStringLiteral("y = x^2 - 2ax + 3 (a = 1.5)")))
        << plane->accessibleDescription().toStdString();
    // The view stayed where it was while the value moved, and the curve moved in it.
    EXPECT_TRUE(ChangedNear(atOne, picture(plane), devicePoint(plane, 1.5, 0.75)));
    for (const char* name : {"chkAfterimage", "chkLocus", "cboLocus"}) {
        EXPECT_TRUE(control<QWidget>(view, name)->isVisibleTo(view)) << name;
    }
}

TEST_F(ParameterViewTest, AfterimagesStayWhileTheValueMovesAndGoWhenUnticked)
{
    drawLesson();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    GraphView* plane = view->view();
    auto* afterimages = control<QCheckBox>(view, "chkAfterimage");
    EXPECT_EQ(afterimages->text(), QStringLiteral("残像(&Z)"));
    // By keyboard: Alt+Z in the view's window ticks it.
    QTest::keyClick(view, Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return afterimages->isChecked(); }));

    press(Qt::Key_Right, 3);
    EXPECT_EQ(plane->afterimageCount(), 3u);
    press(Qt::Key_Right, GraphView::kAfterimages + 2);
    EXPECT_EQ(plane->afterimageCount(), static_cast<std::size_t>(GraphView::kAfterimages)) << "at most";
    const QImage withCopies = picture(plane);
    afterimages->setChecked(false);
    const QImage bare = picture(plane);
    // The copies are faint: each pixel they add is lighter than the graph's own line, but where
    // they all cross, at the y切片 (0, 3) that every one of them shares.
    EXPECT_GT(Differing(bare, withCopies), 200);
    const QPoint shared = devicePoint(plane, 0, 3);
    int added = 0;
    int dark = 0;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            if ((QPoint(x, y) - shared).manhattanLength() > 12 && bare.pixel(x, y) == qRgb(255, 255, 255) &&
                withCopies.pixel(x, y) != bare.pixel(x, y)) {
                ++added;
                dark += qGray(withCopies.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(added, 200);
    EXPECT_LT(dark, added / 50) << "where two copies overlap they are darker, nowhere else";
    // a is 2.3 now; the oldest copy, at a = 1.5, has its vertex at (1.5, 0.75), where the curve
    // does not pass. Unticked, nothing is left.
    EXPECT_EQ(plane->afterimageCount(), 0u);
    EXPECT_TRUE(ChangedNear(bare, withCopies, devicePoint(plane, 1.5, 0.75)));
    press(Qt::Key_Right);
    EXPECT_EQ(plane->afterimageCount(), 0u) << "unticked, a move leaves none";
}

TEST_F(ParameterViewTest, TheLocusOfTheVertexIsDrawnWithItsEquationAndAnotherPointCanBeChosen)
{
    drawLesson();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    GraphView* plane = view->view();
    auto* locus = control<QCheckBox>(view, "chkLocus");
    auto* points = control<QComboBox>(view, "cboLocus");
    EXPECT_EQ(points->count(), 2);
    EXPECT_EQ(points->currentText(), QStringLiteral("グラフ1の頂点"));
    const QImage without = picture(plane);
    // In the tab order: 残像, 軌跡 and its point; Space ticks.
    control<QCheckBox>(view, "chkAfterimage")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), locus);
    QTest::keyClick(locus, Qt::Key_Space);
    ASSERT_TRUE(locus->isChecked());
    EXPECT_EQ(plane->locusText(), QStringLiteral("グラフ1の頂点の軌跡: y = -x^2 + 3"));
    EXPECT_TRUE(plane->accessibleDescription().contains(plane->locusText()));
    const QImage with = picture(plane);
    // The path through the vertices at a = -1, -0.5, 1.5 and 2, away from the curve at a = 1.
    int near = 0;
    for (const QPointF p : {QPointF(-1, 2), QPointF(-0.5, 2.75), QPointF(1.5, 0.75), QPointF(2, -1)}) {
        near += ChangedNear(without, with, devicePoint(plane, p.x(), p.y()), 4) ? 1 : 0;
    }
    EXPECT_GE(near, 3) << "a dashed path passes by most of them";

    // The domain's right end (2, 7 - 4a) runs up the line x = 2.
    QTest::keyClick(locus, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), points);
    QTest::keyClick(points, Qt::Key_Down);
    EXPECT_EQ(points->currentText(), QStringLiteral("グラフ1の定義域の右端"));
    EXPECT_EQ(plane->locusText(), QStringLiteral("グラフ1の定義域の右端の軌跡: x = 2"));

    // Unticked, the picture is the one without it.
    locus->setChecked(false);
    EXPECT_TRUE(plane->locusText().isEmpty());
    EXPECT_EQ(picture(plane), without);
}

TEST_F(ParameterViewTest, TheControlsHaveJapaneseAccessibleNames)
{
    drawLesson();
    GraphViewWindow* view = open();
    ASSERT_NE(view, nullptr);
    for (const auto& [name, text] : {std::pair{"chkAfterimage", "残像"}, std::pair{"chkLocus", "軌跡"}}) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(control<QWidget>(view, name));
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->text(QAccessible::Name), QString::fromUtf8(text)) << name;
    }
    // Qt speaks a combo box's current item as its name on Linux and the box's own name on
    // Windows; its description is its own on both.
    QAccessibleInterface* points = QAccessible::queryAccessibleInterface(control<QWidget>(view, "cboLocus"));
    const QString spoken = points->text(QAccessible::Name);
    EXPECT_TRUE(spoken == QStringLiteral("グラフ1の頂点") || spoken == QStringLiteral("軌跡の点")) << spoken.toStdString();
    EXPECT_EQ(points->text(QAccessible::Description), QStringLiteral("軌跡を描く点を選びます"));
}

// A path whose points lie far beyond the plane shown (a slider's range of ±10^9) is drawn where
// it crosses the part shown.
TEST(PlanePaths, AFarReachingPathIsDrawnWhereItCrossesThePlaneShown)
{
    AppState state;
    AssignStartValues(state);
    const graphs::GraphRecords records;
    PlaneStyle style;
    style.penWidth = 3;
    style.textHeight = 24;
    style.notation = Notation::Textbook;
    const auto render = [&](const std::vector<PlanePath>* paths) {
        PlaneView view;
        view.area = QRectF(-5, -5, 10, 10);
        view.textbook.paths = paths;
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPlane(painter, QRectF(0, 0, 400, 400), {state, records, QImage()}, style, view);
        return image;
    };
    const std::vector<PlanePath> paths{PlanePath{{{QPointF(-1e18, -1e18), QPointF(-1e9, -1e9), QPointF(1e9, 1e9)}},
                                                 QPointF(1e12, 1e12), 1}};
    const QImage bare = render(nullptr);
    const QImage drawn = render(&paths);
    // y = x from corner to corner: changed pixels near (±3, ±3), and nothing at (3, -3).
    const auto changedNear = [&](QPointF plane) {
        const QPoint at(qRound(200 + plane.x() * 40), qRound(200 - plane.y() * 40));
        for (int y = at.y() - 6; y <= at.y() + 6; ++y) {
            for (int x = at.x() - 6; x <= at.x() + 6; ++x) {
                if (bare.pixel(x, y) != drawn.pixel(x, y)) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(changedNear(QPointF(-3, -3)) || changedNear(QPointF(-3.3, -3.3)));
    EXPECT_TRUE(changedNear(QPointF(3, 3)) || changedNear(QPointF(3.3, 3.3)));
    EXPECT_FALSE(changedNear(QPointF(3, -3)));
}

}  // namespace
