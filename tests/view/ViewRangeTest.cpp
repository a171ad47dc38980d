// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view's range: zoom about the pointer, pan, the ranges it chooses, and the range
// dialog's reading with its refusals.
#include "ViewRange.h"

#include <gtest/gtest.h>

namespace {

using view::ViewRange;

const QSizeF kView(1920, 1080);

TEST(ViewRange, ZoomKeepsThePointUnderThePointerAndPanFollowsIt)
{
    const ViewRange range{2, -1, 50};
    const QPointF pointer(300, 700);
    const QPointF under = range.toPlane(pointer, kView);
    const ViewRange zoomed = range.zoomedAbout(pointer, kView, 1.25);
    EXPECT_DOUBLE_EQ(zoomed.scale, 62.5);
    EXPECT_NEAR(zoomed.toPlane(pointer, kView).x(), under.x(), 1e-12);
    EXPECT_NEAR(zoomed.toPlane(pointer, kView).y(), under.y(), 1e-12);
    // A drag of 100 pixels right and 50 down moves the plane with the pointer.
    const ViewRange panned = range.panned(QPointF(100, 50));
    const QPointF moved = panned.toDevice(under, kView);
    EXPECT_NEAR(moved.x(), pointer.x() + 100, 1e-9);
    EXPECT_NEAR(moved.y(), pointer.y() + 50, 1e-9);
    // The same scale on both axes, within its limits.
    EXPECT_DOUBLE_EQ(range.zoomedAbout(pointer, kView, 1e30).scale, view::kLargestScale);
    EXPECT_DOUBLE_EQ(range.zoomedAbout(pointer, kView, 1e-30).scale, view::kSmallestScale);
}

TEST(ViewRange, ChosenRangesShowWhatTheyMust)
{
    // The canvas at 100 %: x and y from -26.67 to 26.67, wholly shown.
    const QRectF canvas = view::CanvasRange(1, kView).shown(kView);
    EXPECT_NEAR(canvas.top(), -2400.0 / 90, 1e-9);
    EXPECT_NEAR(canvas.bottom(), 2400.0 / 90, 1e-9);
    EXPECT_LE(canvas.left(), -2400.0 / 90);
    // A vertex at (20, -100) and the intercepts: all inside, with a margin.
    const std::optional<ViewRange> fit =
        view::FittingPoints({{20, -100}, {10, 0}, {30, 0}, {0, 300}}, kView);
    ASSERT_TRUE(fit.has_value());
    const QRectF shown = fit->shown(kView);
    for (const QPointF p : {QPointF(20, -100), QPointF(10, 0), QPointF(30, 0), QPointF(0, 300)}) {
        EXPECT_TRUE(shown.adjusted(10, 10, -10, -10).contains(p)) << p.x() << ", " << p.y();
    }
    EXPECT_FALSE(view::FittingPoints({}, kView).has_value());
    // One point: at least four units around it.
    EXPECT_GE(view::FittingPoints({{1, 1}}, kView)->shown(kView).height(), 4);
}

struct RangeRow {
    const char* name;
    view::RangeInput input;
    const char* error;  // "" for accepted
};

void PrintTo(const RangeRow& row, std::ostream* os) { *os << row.name; }

class ReadRangeTest : public testing::TestWithParam<RangeRow> {};

TEST_P(ReadRangeTest, AcceptsNumbersAndRefusesWhatIsNoRange)
{
    const auto read = view::ReadRange(GetParam().input);
    if (*GetParam().error == 0) {
        ASSERT_TRUE(std::holds_alternative<view::RangeChoice>(read))
            << std::get<QString>(read).toStdString();
        return;
    }
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_EQ(std::get<QString>(read).toStdString(), GetParam().error);
}

using S = QString;

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadRangeTest,
    testing::Values(
        RangeRow{"Plain", {S("-5"), S("5"), S("-3"), S("3"), S("")}, ""},
        RangeRow{"FractionsAndFullWidth", {S("-1/2"), S("１０"), S("−3"), S("3E1"), S("0.5")}, ""},
        RangeRow{"Empty", {S(""), S("5"), S("-3"), S("3"), S("")}, "範囲は数字で入力して下さい"},
        RangeRow{"NotANumber", {S("-5"), S("abc"), S("-3"), S("3"), S("")}, "範囲は数字で入力して下さい"},
        RangeRow{"TrailingText", {S("-5"), S("5x"), S("-3"), S("3"), S("")}, "範囲は数字で入力して下さい"},
        RangeRow{"DivisionByZero", {S("1/0"), S("5"), S("-3"), S("3"), S("")}, "範囲は数字で入力して下さい"},
        RangeRow{"Reversed", {S("5"), S("-5"), S("-3"), S("3"), S("")},
                 "範囲は左の数字を右の数字より小さくして下さい"},
        RangeRow{"EmptyRange", {S("-5"), S("5"), S("2"), S("2"), S("")},
                 "範囲は左の数字を右の数字より小さくして下さい"},
        RangeRow{"TooFar", {S("-5"), S("1E9"), S("-3"), S("3"), S("")},
                 "範囲は-10000000以上10000000以下の数字で入力して下さい"},
        RangeRow{"TooNarrow", {S("0"), S("0.00001"), S("-3"), S("3"), S("")}, "範囲の幅は0.0001以上にして下さい"},
        RangeRow{"TickZero", {S("-5"), S("5"), S("-3"), S("3"), S("0")}, "1目盛は正の数字で入力して下さい"},
        RangeRow{"TickNotANumber", {S("-5"), S("5"), S("-3"), S("3"), S("a")}, "1目盛は正の数字で入力して下さい"},
        RangeRow{"TickTooSmall", {S("-5"), S("5"), S("-3"), S("3"), S("0.01")},
                 "1目盛が小さすぎます。目盛が200を超えないようにして下さい"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRange, GivesTheRangesAsAPlaneRectangleAndTheTick)
{
    const auto read = view::ReadRange({S("-1/2"), S("10"), S("-3"), S("30"), S("2")});
    const auto& choice = std::get<view::RangeChoice>(read);
    EXPECT_EQ(choice.area, QRectF(-0.5, -3, 10.5, 33));
    EXPECT_EQ(choice.tick, 2);
}

}  // namespace
