// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointsOfInterest.h"

#include "RecordFixture.h"

#include <gtest/gtest.h>

namespace graphs {
namespace {

using testing::Record;
using testing::WithDomain;

TEST(PointsOfInterest, ListsEveryNamedPointOnce)
{
    const GraphRecords records = {
        WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::LessOrEqual,
                   Relation::Less, "2"),
        Record(Kind::Linear, {"1", "1"}),
    };
    std::vector<std::string> listed;
    for (const PointOfInterest& p : PointsOfInterest(records)) {
        listed.push_back(std::to_string(p.graph) + (p.otherGraph ? "&" + std::to_string(*p.otherGraph) : "") +
                         " " + PointText(p.point).toStdString());
    }
    // The vertex is also the minimum, (-1, 0) an intercept of both graphs and an intersection:
    // each is listed where it is first named.
    EXPECT_EQ(listed, (std::vector<std::string>{"0 (1, -4)", "0 (0, -3)", "0 (-1, 0)",
                                                "0 (3, 0)（定義域外）", "1 (0, 1)",
                                                "0&1 (4, 5)（定義域外）"}));
    const PointOfInterest vertex = PointsOfInterest(records).front();
    EXPECT_EQ(vertex.fact, FactKind::Vertex);
    EXPECT_EQ(vertex.point.x, 1);
    EXPECT_EQ(vertex.point.y, -4);
}

}  // namespace
}  // namespace graphs
