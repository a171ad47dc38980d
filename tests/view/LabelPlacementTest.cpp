// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where labels stand, on tables of scenes in plane coordinates: no two boxes overlap, no box
// crosses a curve, every box stays inside the part shown, and a leader line exists exactly where a
// label was moved away from its point. The checks sample the lines themselves rather than ask
// the placement how it tests them.
#include "LabelPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using view::LabelSpace;
using view::PlacedLabel;
using view::PointLabel;

// Whether any of many points along the broken line lies strictly inside the box.
bool Crosses(const QPolygonF& line, const QRectF& box)
{
    const QRectF inside = box.adjusted(1e-6, 1e-6, -1e-6, -1e-6);
    for (qsizetype i = 1; i < line.size(); ++i) {
        for (int k = 0; k <= 400; ++k) {
            if (inside.contains(line[i - 1] + (line[i] - line[i - 1]) * (k / 400.0))) {
                return true;
            }
        }
    }
    return false;
}

bool Overlap(const QRectF& a, const QRectF& b)
{
    return a.intersected(b).width() > 1e-9 && a.intersected(b).height() > 1e-9;
}

QPolygonF Curve(double from, double to, const std::function<double(double)>& f)
{
    QPolygonF line;
    for (int i = 0; i <= 400; ++i) {
        const double x = from + (to - from) * i / 400;
        line << QPointF(x, f(x));
    }
    return line;
}

struct Scene {
    const char* name;
    QRectF bounds;
    std::vector<QPolygonF> curves;
    std::vector<QRectF> taken;  // tick numbers, letters, dots placed before
    std::vector<QPointF> points;
    QSizeF size;  // every label's size
    // How many labels the scene cannot place beside their points, at least.
    int leastMoved = 0;
};

void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

std::vector<Scene> Scenes()
{
    const QRectF plane(-6, -6, 12, 12);
    const QPolygonF xAxis{QPointF(-6, 0), QPointF(6, 0)};
    const QPolygonF yAxis{QPointF(0, -6), QPointF(0, 6)};
    // Lines 0.3 apart around the origin leave no room for a label 1.2 x 0.4 beside it.
    std::vector<QPolygonF> hemmed;
    for (int i = -4; i <= 4; ++i) {
        hemmed.push_back(QPolygonF{QPointF(-2, i * 0.3 + 0.15), QPointF(2, i * 0.3 + 0.15)});
    }
    std::vector<QPointF> cluster;
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        cluster.emplace_back(0.2 * std::cos(a) + 1, 0.2 * std::sin(a) + 1);
    }
    return {
        {"TwoPointsOnALine", plane, {Curve(-6, 6, [](double x) { return x; }), xAxis, yAxis}, {},
         {{1, 1}, {-2, -2}}, {1.5, 0.5}},
        {"TheVerticesOfAParabola", plane,
         {Curve(-3, 5, [](double x) { return x * x - 2 * x - 3; }), xAxis, yAxis},
         {QRectF(-0.5, -0.6, 0.4, 0.5)},
         {{1, -4}, {-1, 0}, {3, 0}, {0, -3}}, {1.4, 0.5}},
        {"ACrowdOfTwelve", plane, {xAxis, yAxis}, {}, cluster, {1.2, 0.4}, 4},
        {"HemmedInByCurves", plane, hemmed, {}, {{0, 0}}, {1.2, 0.4}, 1},
        {"NearTheEdge", plane, {xAxis}, {}, {{5.9, 5.9}, {-5.9, -5.9}}, {1.5, 0.5}},
    };
}

class PointLabelTest : public testing::TestWithParam<Scene> {};

TEST_P(PointLabelTest, BoxesStayClearOfCurvesAndEachOtherWithLeadersWhereMoved)
{
    const Scene& scene = GetParam();
    LabelSpace space(scene.bounds, 0.5);
    for (const QPolygonF& curve : scene.curves) {
        space.addLine(curve);
    }
    for (const QRectF& box : scene.taken) {
        space.addBox(box);
    }
    std::vector<PointLabel> labels;
    for (const QPointF& p : scene.points) {
        labels.push_back({p, scene.size});
    }
    const double gap = 0.1;
    const std::vector<PlacedLabel> placed = view::PlacePointLabels(space, labels, gap, 6);
    ASSERT_EQ(placed.size(), labels.size());
    std::vector<QRectF> boxes = scene.taken;
    int moved = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlacedLabel& label = placed[i];
        ASSERT_TRUE(label.placed) << "label " << i;
        EXPECT_TRUE(scene.bounds.contains(label.box)) << "label " << i;
        EXPECT_FALSE(label.box.contains(labels[i].point)) << "label " << i << " covers its point";
        for (const QPolygonF& curve : scene.curves) {
            EXPECT_FALSE(Crosses(curve, label.box)) << "label " << i << " crosses a curve";
        }
        for (const QRectF& other : boxes) {
            EXPECT_FALSE(Overlap(label.box, other)) << "label " << i << " overlaps a box";
        }
        // The leader line: exactly where the label stands away from its point, from the point to
        // the edge of its box, crossing no other box.
        const double distance = QLineF(labels[i].point, QPointF(std::clamp(labels[i].point.x(), label.box.left(), label.box.right()),
                                                             std::clamp(labels[i].point.y(), label.box.top(), label.box.bottom())))
                                    .length();
        if (label.moved) {
            ++moved;
            EXPECT_EQ(label.leader.p1(), labels[i].point);
            EXPECT_NEAR(label.leader.length(), distance, 1e-9);
            EXPECT_GT(distance, 2 * gap);
            for (const QRectF& other : boxes) {
                EXPECT_FALSE(Crosses(QPolygonF{label.leader.p1(), label.leader.p2()}, other))
                    << "the leader of label " << i << " runs through a box";
            }
        } else {
            EXPECT_TRUE(label.leader.isNull());
            EXPECT_LE(distance, 2 * gap) << "label " << i << " stands away without a leader";
        }
        boxes.push_back(label.box);
    }
    EXPECT_GE(moved, scene.leastMoved);
    // No label stands on another's leader line.
    for (const PlacedLabel& label : placed) {
        for (const PlacedLabel& other : placed) {
            if (other.moved && &other != &label) {
                EXPECT_FALSE(Crosses(QPolygonF{other.leader.p1(), other.leader.p2()}, label.box));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PointLabelTest, testing::ValuesIn(Scenes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurveLabels, EachStandsBesideItsOwnCurveCrossingNone)
{
    const QRectF plane(-6, -6, 12, 12);
    const std::vector<QPolygonF> curves{Curve(-3, 5, [](double x) { return x * x - 2 * x - 3; }),
                                        Curve(-6, 6, [](double x) { return x + 1; }),
                                        Curve(-6, 6, [](double x) { return -2 * x + 4; })};
    LabelSpace space(plane, 0.5);
    for (const QPolygonF& curve : curves) {
        space.addLine(curve);
    }
    std::vector<view::CurveLabel> labels;
    for (const QPolygonF& curve : curves) {
        labels.push_back({{curve}, QSizeF(3, 0.6)});
    }
    const auto placed = view::PlaceCurveLabels(space, labels, 0.15);
    ASSERT_EQ(placed.size(), curves.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        ASSERT_TRUE(placed[i].has_value()) << "label " << i;
        EXPECT_TRUE(plane.contains(*placed[i]));
        for (const QPolygonF& curve : curves) {
            EXPECT_FALSE(Crosses(curve, *placed[i])) << "label " << i;
        }
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(*placed[i], *placed[j])) << i << " and " << j;
        }
        // Beside its own curve: within its gap and a half of a point of it.
        double nearest = 1e9;
        for (const QPointF& p : curves[i]) {
            const QPointF q(std::clamp(p.x(), placed[i]->left(), placed[i]->right()),
                            std::clamp(p.y(), placed[i]->top(), placed[i]->bottom()));
            nearest = std::min(nearest, QLineF(p, q).length());
        }
        EXPECT_LT(nearest, 0.3) << "label " << i << " stands away from its curve";
    }
}

TEST(NearestFreePlace, IsTheSlotWhenFreeElseTheNearestBoxNoCurveCrosses)
{
    const QRectF plane(0, 0, 100, 100);
    LabelSpace space(plane, 5);
    const QRectF slot(2, 2, 30, 6);
    EXPECT_EQ(view::NearestFreePlace(space, slot, 1, 50), slot);
    // A steep line through the slot: the place found is free, and nearer than the next one over.
    const QPolygonF steep{QPointF(10, 0), QPointF(14, 100)};
    space.addLine(steep);
    const std::optional<QRectF> moved = view::NearestFreePlace(space, slot, 1, 50);
    ASSERT_TRUE(moved.has_value());
    EXPECT_FALSE(Crosses(steep, *moved));
    EXPECT_TRUE(plane.contains(*moved));
    EXPECT_EQ(moved->size(), slot.size());
    const QPointF shift = moved->topLeft() - slot.topLeft();
    EXPECT_LE(std::hypot(shift.x(), shift.y()), 20) << "not the nearest free place";
    // Nothing free within reach: none.
    LabelSpace full(plane, 5);
    for (int x = 0; x <= 100; x += 4) {
        full.addLine(QPolygonF{QPointF(x, 0), QPointF(x, 100)});
    }
    EXPECT_FALSE(view::NearestFreePlace(full, slot, 1, 30).has_value());
}

}  // namespace
