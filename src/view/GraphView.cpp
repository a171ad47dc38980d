// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphView.h"

#include "AppState.h"
#include "Canvas.h"
#include "CanvasDescription.h"
#include "Fonts.h"
#include "FormulaText.h"
#include "MathSetter.h"
#include "Notation.h"
#include "ParameterNotation.h"
#include "TextbookPlane.h"
#include "Trace.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGestureEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace {

// A wheel notch and a key press zoom by this factor; a drag shorter than this many pixels is a
// click; the pointer within this many pixels of a point or a curve is on it.
constexpr double kZoomStep = 1.25;
constexpr double kDragPixels = 4;
constexpr double kNearPixels = 6;
// An arrow key pans by a tenth of the view.
constexpr double kPanShare = 0.1;

// Assistive technology meets the view's plane as a picture, which its description tells.
QAccessibleInterface* ViewAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("GraphView") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

// The box of a note in a corner of the plane: the surface, nearly opaque, framed in the colour.
void PaintNoteBox(QPainter& painter, const PlaneStyle& style, const QColor& colour, const QRectF& box)
{
    QColor back = QColor::fromRgb(SurfaceColour(style.surface));
    back.setAlphaF(0.9);
    painter.setPen(QPen(colour, std::max(1.0, style.penWidth / 2)));
    painter.setBrush(back);
    painter.drawRect(box);
}

}  // namespace

GraphView::GraphView(const AppState& state, const Canvas& canvas, QWidget* parent)
    : QWidget(parent), state_(state), canvas_(canvas)
{
    setObjectName(QStringLiteral("viewPlane"));
    static const bool accessibleAsPicture = (QAccessible::installFactory(ViewAccessible), true);
    Q_UNUSED(accessibleAsPicture);
    setAccessibleName(QStringLiteral("座標平面"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    grabGesture(Qt::PinchGesture);
    refresh();
}

QSizeF GraphView::viewSize() const
{
    return QSizeF(size());
}

QPointF GraphView::planeAt(const QPointF& pos) const
{
    return range_.toPlane(pos, viewSize());
}

QRectF GraphView::shownArea() const
{
    return range_.shown(viewSize());
}

PlaneScene GraphView::scene() const
{
    return {state_, state_.graphRecords, canvas_.hasBackground() ? canvas_.background() : QImage()};
}

PlaneView GraphView::planeView() const
{
    PlaneView view;
    view.area = shownArea();
    view.textbook.grid = options_.grid;
    view.textbook.formulasInCorner = options_.formulasInCorner;
    view.textbook.points = options_.points ? &points_ : nullptr;
    view.textbook.emphasised = traced_.value_or(-1);
    view.textbook.tickSpacing = view::kTickSpacing;
    view.textbook.tick = tick_;
    view.textbook.formulas = formulas_.empty() ? nullptr : &formulas_;
    view.textbook.afterimages = drawnAfterimages_.empty() ? nullptr : &drawnAfterimages_;
    view.textbook.paths = paths_.empty() ? nullptr : &paths_;
    return view;
}

LargeView GraphView::forPaper() const
{
    LargeView out;
    out.area = shownArea();
    out.grid = options_.grid;
    out.formulasInCorner = options_.formulasInCorner;
    if (options_.points) {
        out.points = points_;
    }
    return out;
}

double GraphView::tickStep() const
{
    return TextbookTick(this, QRectF(rect()), scene(),
                        view::ViewStyle(options_, viewSize(), logicalDpiX()), planeView());
}

void GraphView::refresh()
{
    if (state_.graphRecords != shownRecords_) {
        afterimages_.clear();
        movedSinceFit_ = false;
    }
    // At the end of a move the view stays where the move showed it.
    followDocument(followsDocument_ && !movedSinceFit_);
}

void GraphView::valueMoved()
{
    if (afterimagesOn_) {
        afterimages_.moved(shownRecords_, state_.graphRecords, state_.parameters);
    }
    movedSinceFit_ = true;
    followDocument(false);
}

void GraphView::followDocument(bool fit)
{
    points_ = view::PointsToMark(state_.graphRecords, NamedPoints(state_.graphRecords));
    if (traced_ && *traced_ >= static_cast<int>(state_.graphRecords.size())) {
        endTrace();
    }
    traceOn_.reset();
    if (fit) {
        const std::optional<view::ViewRange> all =
            view::RangeShowingAll(state_.graphRecords, points_, viewSize());
        range_ = all ? *all : view::CanvasRange(PlaneScale(scene()), viewSize());
        tick_.reset();
    }
    shownRecords_ = state_.graphRecords;
    workOutParameters();
    describe();
    update();
}

void GraphView::workOutParameters()
{
    const parameters::Parameters& declared = state_.parameters;
    const graphs::GraphRecords& records = state_.graphRecords;
    formulas_.clear();
    termsTexts_.clear();
    drawnAfterimages_.clear();
    if (declared.empty()) {
        paths_.clear();
        locusKey_.clear();
        return;
    }
    for (view::TermsLabel& label : view::TermsLabels(records, declared)) {
        formulas_.push_back(std::move(label.text));
        termsTexts_.append(label.plain);
    }
    drawnAfterimages_ = afterimages_.drawn();
    // The path of 軌跡, worked out again only where the graph's texts or the slider's range changed.
    std::optional<parameters::SymbolicGraph> graph;
    if (locus_ && locus_->graph < static_cast<int>(records.size())) {
        graph = parameters::SymbolicOf(records[static_cast<std::size_t>(locus_->graph)], declared);
    }
    const graphs::GraphRecord* record = graph ? &records[static_cast<std::size_t>(locus_->graph)] : nullptr;
    const std::optional<parameters::MovingPoint> point =
        graph ? parameters::PointInTerms(*record, *graph, locus_->point) : std::nullopt;
    if (!point) {
        paths_.clear();
        locusKey_.clear();
        locusEquation_.reset();
        return;
    }
    const parameters::Parameter& parameter = *parameters::Find(declared, graph->parameter);
    const QString key = QStringList{QString::number(locus_->graph), QString::number(static_cast<int>(locus_->point)),
                                    record->redrawing.parametricTexts.join(QChar(0)), parameters::ExactText(parameter.minimum),
                                    parameters::ExactText(parameter.maximum), parameters::ExactText(parameter.step)}
                            .join(QChar(1));
    if (key != locusKey_) {
        locusKey_ = key;
        paths_ = {PlanePath{parameters::LocusPath(*point, parameter), std::nullopt, record->color}};
        locusEquation_ = parameters::LocusEquation(*point);
    }
    const graphs::Value value(parameter.value);
    const std::optional<graphs::Value> x = point->x.at(value);
    const std::optional<graphs::Value> y = point->y.at(value);
    paths_.front().now = x && y ? std::optional(QPointF(x->toDouble(), y->toDouble())) : std::nullopt;
    paths_.front().color = record->color;
}

void GraphView::setAfterimages(bool on)
{
    afterimagesOn_ = on;
    if (!on) {
        afterimages_.clear();
        drawnAfterimages_.clear();
    }
    update();
}

std::vector<LocusChoice> GraphView::locusChoices() const
{
    std::vector<LocusChoice> out;
    for (std::size_t i = 0; i < state_.graphRecords.size(); ++i) {
        const graphs::GraphRecord& record = state_.graphRecords[i];
        if (const std::optional<parameters::SymbolicGraph> graph = parameters::SymbolicOf(record, state_.parameters)) {
            for (const parameters::KeyPoint point : parameters::MovingKeyPoints(record, *graph)) {
                out.push_back({static_cast<int>(i), point});
            }
        }
    }
    return out;
}

void GraphView::setLocus(std::optional<LocusChoice> choice)
{
    if (choice == locus_) {
        return;
    }
    locus_ = choice;
    workOutParameters();
    describe();
    update();
}

QString GraphView::locusText() const
{
    if (!locus_ || paths_.empty()) {
        return QString();
    }
    const QString name = QStringLiteral("グラフ%1の").arg(locus_->graph + 1) + parameters::KeyPointName(locus_->point) +
                         QStringLiteral("の軌跡");
    return locusEquation_ ? name + QStringLiteral(": ") + *locusEquation_ : name;
}

void GraphView::setRange(const view::ViewRange& range, std::optional<double> tick)
{
    range_ = range;
    tick_ = tick;
    followsDocument_ = false;
    moved();
}

void GraphView::showAll()
{
    followsDocument_ = true;
    movedSinceFit_ = false;
    refresh();
}

void GraphView::showCanvasRange()
{
    setRange(view::CanvasRange(PlaneScale(scene()), viewSize()));
}

void GraphView::zoom(double factor)
{
    setRange(range_.zoomedAbout(QPointF(width() / 2.0, height() / 2.0), viewSize(), factor));
}

void GraphView::pan(double right, double up)
{
    setRange(range_.panned(QPointF(-right * width(), up * height())), tick_);
}

void GraphView::setOptions(const view::ViewOptions& options)
{
    options_ = options;
    update();
}

void GraphView::moved()
{
    describe();
    update();
}

void GraphView::describe()
{
    const std::optional<double> fixed =
        state_.scaleFixed.isOn() ? std::optional(state_.scaleFactor) : std::nullopt;
    // A graph that uses a parameter in its terms, with the values after it, as the plane writes it.
    const auto formula = [this](const graphs::GraphRecord& record) {
        const std::ptrdiff_t i = &record - state_.graphRecords.data();
        return i >= 0 && i < termsTexts_.size() && !termsTexts_[i].isEmpty() ? termsTexts_[i] : FormulaText(record);
    };
    QString description = DescribeCanvas({state_.graphRecords, canvas_.hasBackground(), fixed}, formula);
    if (traced_) {
        description += QStringLiteral("、トレース: ") + traceText();
    }
    if (const QString locus = locusText(); !locus.isEmpty()) {
        description += QStringLiteral("、") + locus;
    }
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

QString GraphView::traceText() const
{
    if (!traced_) {
        return QString();
    }
    const graphs::GraphRecord& record = state_.graphRecords[static_cast<std::size_t>(*traced_)];
    const QString graph = QStringLiteral("グラフ%1 ").arg(*traced_ + 1);
    if (traceOn_) {
        return view::PointTip(points_[*traceOn_]);
    }
    return graph + view::TraceText(view::TracePoint(record, traceAt_), tickStep() / 10, nullptr);
}

void GraphView::endTrace()
{
    traced_.reset();
    traceOn_.reset();
    moved();
}

void GraphView::startTrace(int graph, const QPointF& plane)
{
    const graphs::GraphRecord& record = state_.graphRecords[static_cast<std::size_t>(graph)];
    traced_ = graph;
    traceAt_ = view::TraceParameter(record, plane);
    traceOn_.reset();
    // Onto a point of the graph the pointer is near.
    const std::vector<std::size_t> on = view::PointsOnGraph(points_, record, range_.scale);
    double best = kNearPixels;
    for (const std::size_t i : on) {
        const QPointF p(points_[i].point.x, points_[i].point.y);
        const double d = std::hypot(p.x() - plane.x(), p.y() - plane.y()) * range_.scale;
        if (d <= best) {
            best = d;
            traceOn_ = i;
            traceAt_ = view::TraceParameter(record, p);
        }
    }
    keepTraceInView();
    moved();
}

void GraphView::step(int direction, bool fine)
{
    if (!traced_) {
        return;
    }
    const graphs::GraphRecord& record = state_.graphRecords[static_cast<std::size_t>(*traced_)];
    const double length = direction * tickStep() / (fine ? 100 : 10);
    const view::TraceMove move =
        view::MoveTrace(record, traceAt_, length, points_,
                        view::PointsOnGraph(points_, record, range_.scale), traceOn_);
    traceAt_ = move.t;
    traceOn_ = move.snapped;
    keepTraceInView();
    moved();
}

void GraphView::keepTraceInView()
{
    const graphs::GraphRecord& record = state_.graphRecords[static_cast<std::size_t>(*traced_)];
    const QPointF point = view::TracePoint(record, traceAt_);
    const QPointF at = range_.toDevice(point, viewSize());
    const QRectF inside = QRectF(rect()).adjusted(width() * kPanShare, height() * kPanShare,
                                                 -width() * kPanShare, -height() * kPanShare);
    if (!inside.contains(at) && std::isfinite(point.x()) && std::isfinite(point.y())) {
        view::ViewRange centred = range_;
        centred.centreX = std::clamp(point.x(), -view::kFarthestCentre, view::kFarthestCentre);
        centred.centreY = std::clamp(point.y(), -view::kFarthestCentre, view::kFarthestCentre);
        range_ = centred;
        followsDocument_ = false;
    }
}

bool GraphView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<std::size_t> near =
            view::PointNear(points_, planeAt(help->pos()), range_.scale, kNearPixels);
        if (near) {
            QToolTip::showText(help->globalPos(), view::PointTip(points_[*near]), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    case QEvent::Gesture: {
        auto* gesture = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gesture->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                setRange(range_.zoomedAbout(mapFromGlobal(pinch->centerPoint()), viewSize(),
                                            pinch->scaleFactor()));
            }
            gesture->accept(pinch);
            return true;
        }
        break;
    }
    case QEvent::NativeGesture: {
        auto* native = static_cast<QNativeGestureEvent*>(event);
        if (native->gestureType() == Qt::ZoomNativeGesture) {
            setRange(range_.zoomedAbout(native->position(), viewSize(), 1 + native->value()));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PlaneStyle style = view::ViewStyle(options_, viewSize(), logicalDpiX());
    painter.fillRect(rect(), QColor::fromRgb(SurfaceColour(style.surface)));
    RenderPlane(painter, QRectF(rect()), scene(), style, planeView());
    const double pad = 0.3 * style.textHeight;
    if (const QString locus = locusText(); !locus.isEmpty()) {
        // The path's name and equation in the lower right corner.
        const graphs::GraphRecord& record = state_.graphRecords[static_cast<std::size_t>(locus_->graph)];
        const QColor colour = QColor::fromRgb(TextbookInk(style.surface, record.color, InkUse::Text));
        const MathSetter setter(this, 0.8 * style.textHeight);
        const view::MathText text = view::TermsNotation(locus, QString());
        const QSizeF size = setter.size(text);
        const QRectF box(width() - pad - size.width() - 2 * pad, height() - pad - size.height() - 2 * pad,
                         size.width() + 2 * pad, size.height() + 2 * pad);
        PaintNoteBox(painter, style, colour, box);
        setter.paint(painter, box.topLeft() + QPointF(pad, pad), text, colour);
    }
    if (!traced_) {
        return;
    }
    // The trace point, and its coordinates in the lower left corner.
    const graphs::GraphRecord& record = state_.graphRecords[static_cast<std::size_t>(*traced_)];
    const QColor colour =
        QColor::fromRgb(TextbookInk(style.surface, record.color, InkUse::Text));
    const QPointF at = range_.toDevice(view::TracePoint(record, traceAt_), viewSize());
    const double r = 0.4 * style.textHeight;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, style.penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, r, r);
    painter.setBrush(colour);
    painter.drawEllipse(at, style.penWidth, style.penWidth);
    QFont font = forms::UiFont(9);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.8 * style.textHeight))));
    painter.setFont(font);
    const QString text = traceText();
    const QFontMetricsF metrics(font, this);
    const QRectF box(pad, height() - pad - metrics.height() - 2 * pad,
                     metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad);
    PaintNoteBox(painter, style, colour, box);
    painter.setPen(colour);
    painter.drawText(box.adjusted(pad, pad, -pad, -pad), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void GraphView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    movedSinceFit_ = false;
    if (followsDocument_) {
        refresh();
    }
}

void GraphView::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    setRange(range_.zoomedAbout(event->position(), viewSize(), std::pow(kZoomStep, notches)));
    event->accept();
}

void GraphView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    dragging_ = false;
    pressedAt_ = event->position();
    draggedTo_ = event->position();
}

void GraphView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    if (!dragging_ && QLineF(pressedAt_, event->position()).length() < kDragPixels) {
        return;
    }
    dragging_ = true;
    const QPointF delta = event->position() - draggedTo_;
    draggedTo_ = event->position();
    setRange(range_.panned(delta), tick_);
    setCursor(Qt::ClosedHandCursor);
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    unsetCursor();
    if (dragging_) {
        dragging_ = false;
        return;
    }
    // A click on a curve follows that graph.
    const QPointF plane = planeAt(event->position());
    if (const std::optional<int> graph =
            view::GraphAt(state_.graphRecords, plane, range_.scale, kNearPixels)) {
        startTrace(*graph, plane);
    }
}

void GraphView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit fullScreenAsked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void GraphView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = event->key() == Qt::Key_Right ? 1 : -1;
        if (traced_) {
            step(direction, shift);
        } else {
            pan(direction * kPanShare, 0);
        }
        return;
    }
    case Qt::Key_Up:
        pan(0, kPanShare);
        return;
    case Qt::Key_Down:
        pan(0, -kPanShare);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool GraphView::focusNextPrevChild(bool next)
{
    // Tab follows the graphs one after another, then goes on to the window's controls.
    const int count = static_cast<int>(state_.graphRecords.size());
    const int at = traced_.value_or(next ? -1 : count);
    const int following = at + (next ? 1 : -1);
    if (following >= 0 && following < count) {
        const graphs::GraphRecord& record = state_.graphRecords[static_cast<std::size_t>(following)];
        const QPointF middle(range_.centreX, range_.centreY);
        startTrace(following, view::TracePoint(record, view::TraceParameter(record, middle)));
        return true;
    }
    if (traced_) {
        endTrace();
    }
    return QWidget::focusNextPrevChild(next);
}
