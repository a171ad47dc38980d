// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of the large view: 1, 2 or 5 times a power of ten with room between them, and their
// numbers as a textbook writes them.
#include "Ticks.h"

#include <gtest/gtest.h>

namespace {

struct StepRow {
    double pixelsPerUnit;
    double step;
};

class TickStepTest : public testing::TestWithParam<StepRow> {};

TEST_P(TickStepTest, IsTheLeastOneTwoOrFiveTimesAPowerOfTenFortyPixelsApart)
{
    const double step = view::TickStep(GetParam().pixelsPerUnit, 40);
    EXPECT_DOUBLE_EQ(step, GetParam().step);
    EXPECT_GE(step * GetParam().pixelsPerUnit, 40 * (1 - 1e-12));
    // The step before it would put ticks closer than 40 pixels.
    const double before = step / (step / std::pow(10, std::floor(std::log10(step) + 1e-9)) > 1.5 ? 2.5 : 2);
    EXPECT_LT(before * GetParam().pixelsPerUnit, 40);
}

INSTANTIATE_TEST_SUITE_P(Scales, TickStepTest,
                         testing::Values(StepRow{100, 0.5}, StepRow{80, 0.5}, StepRow{40, 1},
                                         StepRow{39, 2}, StepRow{20, 2}, StepRow{10, 5},
                                         StepRow{8, 5}, StepRow{1, 50}, StepRow{1000, 0.05},
                                         StepRow{1e6, 5e-5}, StepRow{0.001, 50000}));

TEST(Ticks, StepsGoOneTwoFiveAndTheValuesAreItsMultiples)
{
    EXPECT_DOUBLE_EQ(view::NextTickStep(1), 2);
    EXPECT_DOUBLE_EQ(view::NextTickStep(2), 5);
    EXPECT_DOUBLE_EQ(view::NextTickStep(5), 10);
    EXPECT_DOUBLE_EQ(view::NextTickStep(0.05), 0.1);
    EXPECT_DOUBLE_EQ(view::NextTickStep(200), 500);
    EXPECT_EQ(view::TickValues(-1.2, 2.5, 0.5), (std::vector<double>{-1, -0.5, 0, 0.5, 1, 1.5, 2, 2.5}));
    EXPECT_TRUE(view::TickValues(0, 1e9, 1e-3).empty()) << "no million ticks";
    EXPECT_TRUE(view::TickValues(2, 1, 1).empty());
    EXPECT_DOUBLE_EQ(view::TickStep(0, 40), 1);
}

struct NumberRow {
    double value;
    double step;
    const char* text;
};

class TickNumberTest : public testing::TestWithParam<NumberRow> {};

TEST_P(TickNumberTest, WritesTheNumberAsATextbookDoes)
{
    EXPECT_EQ(view::TickNumber(GetParam().value, GetParam().step).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TickNumberTest,
    testing::Values(NumberRow{-2, 1, "−2"}, NumberRow{0.5, 0.5, "0.5"}, NumberRow{1, 0.5, "1"},
                    NumberRow{-1.5, 0.5, "−1.5"}, NumberRow{1000, 500, "1000"},
                    NumberRow{-0.05, 0.05, "−0.05"}, NumberRow{0.30000000000000004, 0.1, "0.3"},
                    NumberRow{1e-17, 0.1, "0"}, NumberRow{-1e-17, 0.1, "0"},
                    NumberRow{25000, 5000, "25000"}, NumberRow{0.0002, 0.0001, "0.0002"}));

}  // namespace
