// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the shape dialogs record of each graph they draw, typed in as a user would: the kind, the
// coefficients exactly as typed, the domain as the draw used it, the colour, the slot and the
// magnification; nothing for a draw that fails.
#include "ModalAnswer.h"
#include "ShapeFixture.h"

namespace {

using graphs::GraphRecord;
using graphs::Kind;
using graphs::Rational;

Rational Q(int n, int d = 1) { return Rational(n, d); }

TEST(GraphRecordCapture, APolynomialKeepsItsTypedCoefficientsAndItsDomainExactly)
{
    ShapeFixture scene;
    scene.state.domainFlag = Flag::on();
    scene.state.dashFlag = Flag::on();
    scene.state.scaleFactor = 2;
    scene.useColor(4);
    QDialog* dialog = scene.open(Shape::DiFunction);
    Type(dialog, "Text1", "0.1");
    Type(dialog, "Text2", "-0.3");
    Type(dialog, "txtValuLow", "-1");
    Choose(dialog, "List1", 1);  // <=
    Choose(dialog, "List2", 0);  // <
    Type(dialog, "txtValuHigh", "5/2");
    Click(dialog, "cmdDraw");

    ASSERT_EQ(scene.state.graphRecords.size(), 1u);
    const GraphRecord& record = scene.state.graphRecords[0];
    EXPECT_EQ(record.kind, Kind::Quadratic);
    EXPECT_EQ(record.coefficients, (std::vector<Rational>{Q(1, 10), Q(-3, 10), Q(0)}));
    ASSERT_TRUE(record.domain.has_value());
    const graphs::Domain& domain = *record.domain;
    EXPECT_EQ(domain.lowText, QStringLiteral("-1"));
    EXPECT_EQ(domain.highText, QStringLiteral("5/2"));
    EXPECT_EQ(domain.low, Q(-1));
    EXPECT_EQ(domain.high, Q(5, 2));
    EXPECT_EQ(domain.lower, graphs::Relation::LessOrEqual);
    EXPECT_EQ(domain.upper, graphs::Relation::Less);
    EXPECT_TRUE(domain.domainFlag);
    EXPECT_TRUE(domain.dashFlag);
    EXPECT_EQ(record.color, 4);
    EXPECT_EQ(record.slot, 1);
    EXPECT_EQ(record.magnification, 2);
}

TEST(GraphRecordCapture, AnEmptyBoundLeavesItsSideUnboundedAndTheEntryOffLeavesBoth)
{
    ShapeFixture scene;
    scene.state.domainFlag = Flag::on();
    QDialog* dialog = scene.open(Shape::MonoFunction);
    Type(dialog, "Text1", "1/2");
    Type(dialog, "txtValuHigh", "3");
    Click(dialog, "cmdDraw");
    dialog->close();
    scene.state.domainFlag = Flag::off();
    dialog = scene.open(Shape::TriFunction);
    Type(dialog, "Text1", "1");
    Type(dialog, "Text3", "-3");
    Click(dialog, "cmdDraw");

    ASSERT_EQ(scene.state.graphRecords.size(), 2u);
    const GraphRecord& line = scene.state.graphRecords[0];
    EXPECT_EQ(line.kind, Kind::Linear);
    EXPECT_EQ(line.coefficients, (std::vector<Rational>{Q(1, 2), Q(0)}));
    ASSERT_TRUE(line.domain.has_value());
    EXPECT_FALSE(line.domain->low.has_value());
    EXPECT_EQ(line.domain->high, Q(3));
    const GraphRecord& cubic = scene.state.graphRecords[1];
    EXPECT_EQ(cubic.kind, Kind::Cubic);
    EXPECT_EQ(cubic.coefficients, (std::vector<Rational>{Q(1), Q(0), Q(-3), Q(0)}));
    EXPECT_EQ(cubic.slot, 2);
    ASSERT_TRUE(cubic.domain.has_value());
    EXPECT_FALSE(cubic.domain->domainFlag);
    EXPECT_FALSE(cubic.domain->low.has_value());
    EXPECT_FALSE(cubic.domain->high.has_value());
}

TEST(GraphRecordCapture, LinesCirclesAndEllipsesKeepWhatTheCanvasShows)
{
    ShapeFixture scene;
    scene.useRed();
    QDialog* x = scene.open(Shape::X);
    Type(x, "Text1", "-2.5");
    Click(x, "cmdDraw");
    x->close();
    QDialog* circle = scene.open(Shape::Circle);
    Type(circle, "Text1", "3");
    Type(circle, "Text2", "1");
    Type(circle, "Text3", "-2");
    Click(circle, "cmdOK");
    circle->close();
    QDialog* ellipse = scene.open(Shape::Sphere);
    Type(ellipse, "txtYoko", "2");
    Type(ellipse, "txtTate", "5");
    Click(ellipse, "cmdDraw");

    ASSERT_EQ(scene.state.graphRecords.size(), 3u);
    const GraphRecord& line = scene.state.graphRecords[0];
    EXPECT_EQ(line.kind, Kind::VerticalLine);
    EXPECT_EQ(line.coefficients, std::vector<Rational>{Q(-5, 2)});
    EXPECT_FALSE(line.domain.has_value());
    const GraphRecord& round = scene.state.graphRecords[1];
    EXPECT_EQ(round.kind, Kind::Circle);
    EXPECT_EQ(round.coefficients, (std::vector<Rational>{Q(3), Q(1), Q(-2)}));
    const GraphRecord& oval = scene.state.graphRecords[2];
    EXPECT_EQ(oval.kind, Kind::Ellipse);
    ASSERT_EQ(oval.coefficients.size(), 4u);
    EXPECT_EQ(oval.color, kRed + 2);
    // The record's semi-axis along x is where the canvas shows the ellipse on the x axis.
    const QRgb colour = PaletteColor(kRed + 2);
    const double alongX = oval.coefficients[0].convert_to<double>();
    const double alongY = oval.coefficients[1].convert_to<double>();
    EXPECT_EQ(alongX, 5);
    EXPECT_EQ(alongY, 2);
    EXPECT_EQ(PixelAtUnits(scene.canvas.image(), 2400 + 90 * alongX, 2400), colour);
    EXPECT_EQ(PixelAtUnits(scene.canvas.image(), 2400, 2400 - 90 * alongY), colour);
}

TEST(GraphRecordCapture, AFailedDrawAddsNothingAndAnEraseEmptiesTheListFirst)
{
    ShapeFixture scene;
    QDialog* circle = scene.open(Shape::Circle);
    Type(circle, "Text1", "1");
    Click(circle, "cmdOK");
    Click(circle, "cmdOK");
    ASSERT_EQ(scene.state.graphRecords.size(), 2u);
    // A negative radius is refused.
    Control<QLineEdit>(circle, "Text1")->setText(QStringLiteral("-1"));
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    Click(circle, "cmdOK");
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(scene.state.graphRecords.size(), 2u);
    // The erase box empties the list even when the draw then fails; the next one is graph 1.
    Click(circle, "chkCls");
    answer.press(QMessageBox::Ok);
    Click(circle, "cmdOK");
    Control<QLineEdit>(circle, "Text1")->setText(QStringLiteral("2"));
    Click(circle, "cmdOK");
    ASSERT_EQ(scene.state.graphRecords.size(), 1u);
    EXPECT_EQ(scene.state.graphRecords[0].coefficients[0], Q(2));
    EXPECT_EQ(scene.state.graphRecords[0].slot, 1);
}

}  // namespace
