// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace view {

namespace {

constexpr int kMostCells = 256;
// Rings further out than the places beside a point, and the directions tried on each.
constexpr int kDirections = 16;

// The part of the segment inside the rectangle (Liang-Barsky); false when it misses it.
bool Clip(const QLineF& segment, const QRectF& r, QLineF* inside = nullptr)
{
    const double dx = segment.dx();
    const double dy = segment.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {segment.x1() - r.left(), r.right() - segment.x1(), segment.y1() - r.top(),
                        r.bottom() - segment.y1()};
    double t0 = 0;
    double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) {
                return false;
            }
            t0 = std::max(t0, t);
        } else {
            if (t < t0) {
                return false;
            }
            t1 = std::min(t1, t);
        }
    }
    if (inside != nullptr) {
        *inside = QLineF(segment.pointAt(t0), segment.pointAt(t1));
    }
    return true;
}

bool Overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
}

bool Inside(const QRectF& box, const QRectF& bounds)
{
    return box.left() >= bounds.left() && box.right() <= bounds.right() &&
           box.top() >= bounds.top() && box.bottom() <= bounds.bottom();
}

QPointF Nearest(const QRectF& box, const QPointF& p)
{
    return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

// Pieces of the segment no longer than `length`, each given to `visit`.
template <class Visit>
void Pieces(const QLineF& segment, double length, const Visit& visit)
{
    const int count = std::max(1, static_cast<int>(std::ceil(segment.length() / length)));
    for (int i = 0; i < count; ++i) {
        visit(QLineF(segment.pointAt(static_cast<double>(i) / count),
                     segment.pointAt(static_cast<double>(i + 1) / count)));
    }
}

}  // namespace

LabelSpace::LabelSpace(const QRectF& bounds, double cell) : bounds_(bounds.normalized()), cell_(cell)
{
    if (!(cell_ > 0)) {
        cell_ = std::max(bounds_.width(), bounds_.height()) / 32;
    }
    cell_ = std::max({cell_, bounds_.width() / kMostCells, bounds_.height() / kMostCells});
    if (cell_ > 0 && std::isfinite(cell_)) {
        columns_ = std::max(1, static_cast<int>(std::ceil(bounds_.width() / cell_)));
        rows_ = std::max(1, static_cast<int>(std::ceil(bounds_.height() / cell_)));
    } else {
        cell_ = 1;
    }
    cells_.resize(static_cast<std::size_t>(columns_) * rows_);
}

void LabelSpace::cellsOf(const QRectF& area, int& left, int& top, int& right, int& bottom) const
{
    const auto column = [this](double x) {
        return std::clamp(static_cast<int>(std::floor((x - bounds_.left()) / cell_)), 0, columns_ - 1);
    };
    const auto row = [this](double y) {
        return std::clamp(static_cast<int>(std::floor((y - bounds_.top()) / cell_)), 0, rows_ - 1);
    };
    left = column(area.left());
    right = column(area.right());
    top = row(area.top());
    bottom = row(area.bottom());
}

void LabelSpace::insertSegment(int index)
{
    QLineF inside;
    if (!Clip(segments_[static_cast<std::size_t>(index)], bounds_, &inside)) {
        return;
    }
    Pieces(inside, cell_, [&](const QLineF& piece) {
        int left = 0, top = 0, right = 0, bottom = 0;
        cellsOf(QRectF(piece.p1(), piece.p2()).normalized(), left, top, right, bottom);
        for (int r = top; r <= bottom; ++r) {
            for (int c = left; c <= right; ++c) {
                std::vector<int>& lines = cells_[static_cast<std::size_t>(r) * columns_ + c].lines;
                if (lines.empty() || lines.back() != index) {
                    lines.push_back(index);
                }
            }
        }
    });
}

void LabelSpace::addLine(const QPolygonF& line)
{
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        if (!std::isfinite(segment.x1()) || !std::isfinite(segment.y1()) ||
            !std::isfinite(segment.x2()) || !std::isfinite(segment.y2())) {
            continue;
        }
        segments_.push_back(segment);
        insertSegment(static_cast<int>(segments_.size()) - 1);
    }
    if (line.size() == 1) {
        addLine(QPolygonF{line[0], line[0]});
    }
}

void LabelSpace::addBox(const QRectF& box)
{
    const QRectF normal = box.normalized();
    boxes_.push_back(normal);
    const int index = static_cast<int>(boxes_.size()) - 1;
    if (!Overlap(normal, bounds_.adjusted(-cell_, -cell_, cell_, cell_))) {
        return;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    cellsOf(normal, left, top, right, bottom);
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            cells_[static_cast<std::size_t>(r) * columns_ + c].boxes.push_back(index);
        }
    }
}

bool LabelSpace::isFree(const QRectF& box) const
{
    const QRectF normal = box.normalized();
    if (!Inside(normal, bounds_)) {
        return false;
    }
    seen_.resize(segments_.size() + boxes_.size());
    ++stamp_;
    int left = 0, top = 0, right = 0, bottom = 0;
    cellsOf(normal, left, top, right, bottom);
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            const Cell& cell = cells_[static_cast<std::size_t>(r) * columns_ + c];
            for (const int i : cell.lines) {
                unsigned& mark = seen_[static_cast<std::size_t>(i)];
                if (mark != stamp_) {
                    mark = stamp_;
                    if (Clip(segments_[static_cast<std::size_t>(i)], normal)) {
                        return false;
                    }
                }
            }
            for (const int i : cell.boxes) {
                unsigned& mark = seen_[segments_.size() + static_cast<std::size_t>(i)];
                if (mark != stamp_) {
                    mark = stamp_;
                    if (Overlap(boxes_[static_cast<std::size_t>(i)], normal)) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

bool LabelSpace::crossesBox(const QLineF& segment) const
{
    if (!Clip(segment, bounds_.adjusted(-cell_, -cell_, cell_, cell_))) {
        return false;
    }
    for (const QRectF& box : boxes_) {
        // The box of the point the segment starts from (its dot) is no crossing, nor a box the
        // segment only ends on the edge of.
        if (box.contains(segment.p1())) {
            continue;
        }
        if (Clip(segment, box.adjusted(1e-9 * cell_, 1e-9 * cell_, -1e-9 * cell_, -1e-9 * cell_))) {
            return true;
        }
    }
    return false;
}

std::vector<PlacedLabel> PlacePointLabels(LabelSpace& space, const std::vector<PointLabel>& labels,
                                          double gap, double reach)
{
    std::vector<PlacedLabel> placed;
    placed.reserve(labels.size());
    for (const PointLabel& label : labels) {
        const double w = label.size.width();
        const double h = label.size.height();
        const QPointF p = label.point;
        PlacedLabel out;
        // In plane coordinates y points up: "upper" boxes start above the point.
        const QPointF near[] = {
            {p.x() + gap, p.y() + gap},         {p.x() - gap - w, p.y() + gap},
            {p.x() + gap, p.y() - gap - h},     {p.x() - gap - w, p.y() - gap - h},
            {p.x() + 1.5 * gap, p.y() - h / 2}, {p.x() - 1.5 * gap - w, p.y() - h / 2},
            {p.x() - w / 2, p.y() + 1.5 * gap}, {p.x() - w / 2, p.y() - 1.5 * gap - h},
        };
        for (const QPointF& corner : near) {
            const QRectF box(corner, label.size);
            if (space.isFree(box)) {
                out.placed = true;
                out.box = box;
                break;
            }
        }
        const double ring = std::max(h, 0.5 * w);
        for (double distance = gap + ring; !out.placed && distance <= reach; distance += ring) {
            for (int k = 0; k < kDirections && !out.placed; ++k) {
                // Upper right first, then alternately either side of it.
                const int turn = (k + 1) / 2 * (k % 2 == 0 ? -1 : 1);
                const double angle = std::numbers::pi / 4 + turn * 2 * std::numbers::pi / kDirections;
                const double c = std::cos(angle);
                const double s = std::sin(angle);
                const double half = std::fabs(c) * w / 2 + std::fabs(s) * h / 2;
                const QPointF centre = p + QPointF(c, s) * (distance + half);
                const QRectF box(centre - QPointF(w / 2, h / 2), label.size);
                const QLineF leader(p, Nearest(box, p));
                if (space.isFree(box) && !space.crossesBox(leader)) {
                    out = {true, box, true, leader};
                }
            }
        }
        if (out.placed) {
            space.addBox(out.box);
            if (out.moved) {
                space.addLine(QPolygonF{out.leader.p1(), out.leader.p2()});
            }
        }
        placed.push_back(out);
    }
    return placed;
}

std::vector<std::optional<QRectF>> PlaceCurveLabels(LabelSpace& space,
                                                    const std::vector<CurveLabel>& labels,
                                                    double gap)
{
    std::vector<std::optional<QRectF>> placed;
    placed.reserve(labels.size());
    for (const CurveLabel& label : labels) {
        const double w = label.size.width();
        const double h = label.size.height();
        const double spacing = std::max(gap, h / 2);
        std::optional<QRectF> found;
        // From the end of the last part back to the start of the first.
        for (auto part = label.curve.rbegin(); part != label.curve.rend() && !found; ++part) {
            double carried = 0;
            for (qsizetype i = part->size() - 1; i > 0 && !found; --i) {
                const QLineF segment((*part)[i], (*part)[i - 1]);
                const double length = segment.length();
                if (!std::isfinite(length)) {
                    continue;
                }
                double at = carried;
                for (; at <= length && !found; at += spacing) {
                    const QPointF p = length > 0 ? segment.pointAt(at / length) : segment.p1();
                    if (!space.bounds().contains(p)) {
                        continue;
                    }
                    const QPointF corners[] = {{p.x() + gap, p.y() + gap},
                                               {p.x() - gap - w, p.y() + gap},
                                               {p.x() + gap, p.y() - gap - h},
                                               {p.x() - gap - w, p.y() - gap - h}};
                    for (const QPointF& corner : corners) {
                        const QRectF box(corner, label.size);
                        if (space.isFree(box)) {
                            found = box;
                            break;
                        }
                    }
                }
                carried = at - length;
            }
        }
        if (found) {
            space.addBox(*found);
        }
        placed.push_back(found);
    }
    return placed;
}

std::optional<QRectF> NearestFreePlace(const LabelSpace& space, const QRectF& preferred,
                                       double step, double reach)
{
    if (space.isFree(preferred)) {
        return preferred;
    }
    if (!(step > 0)) {
        return std::nullopt;
    }
    const int n = static_cast<int>(std::min(200.0, std::floor(reach / step)));
    std::vector<std::pair<int, int>> moves;
    for (int i = -n; i <= n; ++i) {
        for (int j = -n; j <= n; ++j) {
            if ((i != 0 || j != 0) && i * i + j * j <= n * n) {
                moves.emplace_back(i, j);
            }
        }
    }
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    for (const auto& [i, j] : moves) {
        const QRectF box = preferred.translated(i * step, j * step);
        if (space.isFree(box)) {
            return box;
        }
    }
    return std::nullopt;
}

}  // namespace view
