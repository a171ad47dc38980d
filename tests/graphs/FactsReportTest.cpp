// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactsReport.h"

#include "RecordFixture.h"

#include <gtest/gtest.h>

namespace graphs {
namespace {

using testing::Record;
using testing::WithDomain;

TEST(FactsReport, WritesTheWorksheetExample)
{
    const GraphRecords records = {
        WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", Relation::LessOrEqual,
                   Relation::Less, "2"),
        Record(Kind::Linear, {"1", "1"}),
    };
    const QString expected = QStringLiteral(
        "グラフ1: y = x^2 - 2x - 3\n"
        "頂点: (1, -4)\n"
        "軸: x = 1\n"
        "標準形: y = (x - 1)^2 - 4\n"
        "凸の向き: 下に凸\n"
        "y切片: (0, -3)\n"
        "x切片: (-1, 0), (3, 0) 定義域外\n"
        "最大値: 0 (x = -1)\n"
        "最小値: -4 (x = 1)\n"
        "グラフ2: y = x + 1\n"
        "傾き: 1\n"
        "y切片: (0, 1)\n"
        "x切片: (-1, 0)\n"
        "交点\n"
        "グラフ1 とグラフ2: (-1, 0), (4, 5) 定義域外\n");
    EXPECT_EQ(FactsReport(records, {QStringLiteral("y = x^2 - 2x - 3"), QStringLiteral("y = x + 1")})
                  .toStdString(),
              expected.toStdString());
}

}  // namespace
}  // namespace graphs
