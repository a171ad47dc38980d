// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactsReport.h"

#include "RecordFixture.h"
#include "WorksheetExample.h"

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
    EXPECT_EQ(FactsReport(records, {QStringLiteral("y = x^2 - 2x - 3"), QStringLiteral("y = x + 1")})
                  .toStdString(),
              std::string(kWorksheetReport));
}

}  // namespace
}  // namespace graphs
