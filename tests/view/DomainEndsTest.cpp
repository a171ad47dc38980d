// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of a domain's ends: ● where the end is attained (≦), ○ where it is not (<).
#include "DomainEnds.h"

#include "../graphs/RecordFixture.h"

#include <gtest/gtest.h>

namespace {

using graphs::Kind;
using graphs::Relation;
using graphs::testing::Record;
using graphs::testing::WithDomain;
using view::DomainEnd;
using view::EndMark;

struct EndsRow {
    const char* name;
    graphs::GraphRecord record;
    std::vector<DomainEnd> ends;
};

class DomainEndsTest : public testing::TestWithParam<EndsRow> {};

TEST_P(DomainEndsTest, MarksEachBoundAtTheCurvesPointFilledWhereItIsAttained)
{
    EXPECT_EQ(view::DomainEnds(GetParam().record), GetParam().ends);
}

const auto L = Relation::Less;
const auto LE = Relation::LessOrEqual;
const auto B = Relation::Blank;
const auto Parabola = [] { return Record(Kind::Quadratic, {"1", "-2", "-3"}); };

INSTANTIATE_TEST_SUITE_P(
    Domains, DomainEndsTest,
    testing::Values(
        EndsRow{"ClosedThenOpen", WithDomain(Parabola(), "-1", LE, L, "2"),
                {{-1, 0, EndMark::Filled}, {2, -3, EndMark::Empty}}},
        EndsRow{"OpenThenClosed", WithDomain(Parabola(), "0", L, LE, "3"),
                {{0, -3, EndMark::Empty}, {3, 0, EndMark::Filled}}},
        EndsRow{"FromABound", WithDomain(Parabola(), "1/2", LE, B, ""), {{0.5, -3.75, EndMark::Filled}}},
        EndsRow{"UpToABound", WithDomain(Parabola(), "", B, L, "1"), {{1, -4, EndMark::Empty}}},
        EndsRow{"ASinglePoint", WithDomain(Parabola(), "1", LE, LE, "1"), {{1, -4, EndMark::Filled}}},
        EndsRow{"BlankBothSides", WithDomain(Parabola(), "", B, B, ""), {}},
        EndsRow{"NoDomain", Parabola(), {}},
        EndsRow{"CrossedBounds", WithDomain(Parabola(), "3", LE, LE, "1"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DomainEnds, TheDomainEntryOffMarksNothing)
{
    graphs::GraphRecord record = WithDomain(Parabola(), "-1", LE, L, "2");
    record.domain->domainFlag = false;
    EXPECT_TRUE(view::DomainEnds(record).empty());
}

}  // namespace
