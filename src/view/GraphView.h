// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane of the large view: the document drawn by the plane renderer in the textbook notation
// at any zoom and pan, and pointed at. The wheel (with or without Ctrl) and a pinch zoom about
// the pointer, + and - about the middle; a drag or the arrow keys pan. A click on a curve or Tab
// starts a trace on that graph, which ← and → move by a tenth of a tick (with Shift a hundredth);
// the window's Escape ends it. The pointer near a key point or an intersection shows it in a tool tip. The
// facts are worked out once per change of the document, never for a zoom or a pan.
//
// With a parameter declared, a graph that uses it is written in its terms with the current
// value after it ("y = x² − 2ax + 3 (a = 1)"); while the value moves, 残像 leaves faint copies
// of the graphs at the last kAfterimages earlier values, and 軌跡 draws the path of a key point
// of one graph over the slider's range, with its equation where it is a polynomial curve.
#pragma once

#include "AfterimageTrail.h"
#include "Locus.h"
#include "PaperView.h"
#include "PlaneRenderer.h"
#include "PointMarks.h"
#include "ViewLook.h"
#include "ViewRange.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class Canvas;
struct AppState;

// A key point of one graph whose path 軌跡 draws.
struct LocusChoice {
    int graph = 0;  // the index of its record
    parameters::KeyPoint point = parameters::KeyPoint::Vertex;

    friend bool operator==(const LocusChoice&, const LocusChoice&) = default;
};

class GraphView : public QWidget {
    Q_OBJECT
public:
    // 残像 keeps the graphs at this many earlier values.
    static constexpr int kAfterimages = AfterimageTrail::kKept;

    GraphView(const AppState& state, const Canvas& canvas, QWidget* parent);

    // The document changed: its points are worked out again, and a view the user has not moved
    // shows everything again.
    void refresh();
    // A parameter's value moved (the slider, its keys, 再生): the graphs are drawn at the new
    // value in the range shown, and 残像 keeps the graphs as they were.
    void valueMoved();

    // 残像 on or off; off clears the copies.
    void setAfterimages(bool on);
    std::size_t afterimageCount() const { return afterimages_.size(); }
    // The key points 軌跡 can follow, by graph, the usual one of each graph first.
    std::vector<LocusChoice> locusChoices() const;
    // 軌跡 of that point, or none.
    void setLocus(std::optional<LocusChoice> choice);
    // "グラフ1の頂点の軌跡: y = -x^2 + 3", or without the equation where the path has none;
    // empty without 軌跡.
    QString locusText() const;

    const view::ViewRange& range() const { return range_; }
    // Shows this range from now on, with this tick step (none: the view's own choice).
    void setRange(const view::ViewRange& range, std::optional<double> tick = std::nullopt);
    // The plane rectangle shown.
    QRectF shownArea() const;

    // 全体を表示: every graph's key points and intersections with a margin; the canvas's range
    // with nothing to show. The view then follows the document.
    void showAll();
    // キャンバスと同じ範囲: the canvas's range at its magnification.
    void showCanvasRange();
    // Zooms about the middle of the view; above 1 zooms in.
    void zoom(double factor);
    // Pans by a share of the view's width and height.
    void pan(double right, double up);

    const view::ViewOptions& options() const { return options_; }
    void setOptions(const view::ViewOptions& options);

    // The trace: the graph followed, if any, and its point's text as the corner shows it.
    std::optional<int> tracedGraph() const { return traced_; }
    QString traceText() const;
    void endTrace();

    // The step between the ticks drawn.
    double tickStep() const;
    // The named points of the document as last worked out.
    const std::vector<NamedPoint>& points() const { return points_; }

    // What this view draws, and its range and choices as a paper output takes them.
    PlaneScene scene() const;
    PlaneView planeView() const;
    LargeView forPaper() const;

signals:
    // A double click: full screen on or off.
    void fullScreenAsked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QSizeF viewSize() const;
    QPointF planeAt(const QPointF& pos) const;
    void moved();
    void describe();
    void startTrace(int graph, const QPointF& plane);
    void step(int direction, bool fine);
    void keepTraceInView();
    // The document as it is now: its points, and the parameters' labels, copies and path; the
    // range fitted to it where asked.
    void followDocument(bool fit);
    void workOutParameters();

    const AppState& state_;
    const Canvas& canvas_;
    view::ViewRange range_;
    std::optional<double> tick_;
    bool followsDocument_ = true;
    view::ViewOptions options_;
    std::vector<NamedPoint> points_;
    std::optional<int> traced_;
    double traceAt_ = 0;
    std::optional<std::size_t> traceOn_;
    QPointF pressedAt_;
    QPointF draggedTo_;
    bool dragging_ = false;
    bool pressed_ = false;

    // The records last shown, the copies of 残像 (the newest first), the labels in the
    // parameters' terms, and the path of 軌跡 with its equation.
    graphs::GraphRecords shownRecords_;
    bool afterimagesOn_ = false;
    bool movedSinceFit_ = false;
    AfterimageTrail afterimages_;
    std::vector<Afterimage> drawnAfterimages_;  // the oldest first, as drawn
    std::vector<view::MathText> formulas_;
    QStringList termsTexts_;  // the same as lines of text, for the description
    std::optional<LocusChoice> locus_;
    std::vector<PlanePath> paths_;
    std::optional<QString> locusEquation_;
    QString locusKey_;  // what the path was worked out for
};
