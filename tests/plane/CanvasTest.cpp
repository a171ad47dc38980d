// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"
#include "CanvasProbe.h"
#include "Palette.h"
#include "PlaneMapping.h"
#include "Statement.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);  // palette 12

bool OnlyPalette(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsPaletteColor(image.pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

TEST(Palette, MatchesTheSixteenColourTable)
{
    const int rgb[16][3] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(PaletteColor(i), qRgb(rgb[i][0], rgb[i][1], rgb[i][2])) << i;
    }
}

TEST(Canvas, StartsWhiteAtItsPixelSize)
{
    Canvas canvas;
    EXPECT_EQ(canvas.image().size(), QSize(316, 316));
    EXPECT_EQ(CountColor(canvas.image(), kWhite), 316 * 316);
}

struct MapCase {
    double s, x, y;
    int px, py;
};

void PrintTo(const MapCase& c, std::ostream* os)
{
    *os << "s=" << c.s << " (" << c.x << ", " << c.y << ")";
}

class MappingTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MappingTest, MathPointLandsOnItsPixel)
{
    const MapCase c = GetParam();
    Canvas canvas;
    canvas.pset(plane::CanvasX(c.s, c.x), plane::CanvasY(c.s, c.y), 0);
    EXPECT_EQ(canvas.image().pixel(c.px, c.py), kBlack);
    EXPECT_EQ(CountColor(canvas.image(), kBlack), 1);
}

// Origin at pixel 158; 10 units are 900 canvas units (59.25 px) at 100 %.
INSTANTIATE_TEST_SUITE_P(Magnifications, MappingTest,
                         ::testing::Values(MapCase{1, 0, 0, 158, 158}, MapCase{1, 10, 0, 217, 158},
                                           MapCase{1, 0, 10, 158, 99}, MapCase{2, 10, 0, 277, 158},
                                           MapCase{0.5, 10, 0, 188, 158},
                                           MapCase{0.5, -50, -50, 10, 306},
                                           MapCase{1, -26.6, 26.6, 0, 0}));

TEST(Canvas, PsetMovesTheCurrentPositionEvenOffTheCanvas)
{
    Canvas canvas;
    canvas.pset(-50, 2450, 15);
    EXPECT_EQ(canvas.currentX(), -50);
    EXPECT_EQ(canvas.currentY(), 2450);
    EXPECT_EQ(CountColor(canvas.image(), kWhite), 316 * 316);
}

TEST(Canvas, ClipsAndRejectsUnplaceableCoordinates)
{
    Canvas canvas;
    canvas.setForeColor(0);
    for (double off : {-20.0, 4800.0, 1e9, -1e30}) {
        canvas.pset(off, 100);
        canvas.pset(100, off);
        canvas.line(off, off, off, 4000);
        canvas.circle(off, off, 10);
    }
    for (double bad : {1e39, 1e300, DBL_MAX, double(INFINITY), -double(INFINITY), double(NAN)}) {
        canvas.pset(bad, 100);
        canvas.pset(100, bad);
        canvas.line(bad, 100, 4000, 100);
        canvas.circle(bad, 100, 10);
        canvas.circle(100, 100, bad);
        canvas.circle(100, 100, 10, bad);
    }
    EXPECT_EQ(CountColor(canvas.image(), kBlack), 0);
    canvas.pset(4790, 4790);
    EXPECT_EQ(canvas.image().pixel(315, 315), kBlack);
}

// A column leaves what the psets of its points leave: pixels, position and changed rectangle.
TEST(Canvas, ColumnSetsWhatItsPsetsSet)
{
    struct Range {
        int first, last;
    };
    const double boundary = 200.5 * 4800 / 316;  // between two pixel columns
    for (double x : {3300.0, boundary, boundary + 1e-9, -7.5, -22.0, 4792.0, -8000.0, 1e30,
                     double(NAN), double(INFINITY)}) {
        for (const Range r : {Range{0, 4800}, Range{-300, 200}, Range{4790, 4900}, Range{7, 7},
                              Range{9, 2}, Range{(1 << 24) - 2, (1 << 24) + 2}}) {
            for (int width : {1, 2}) {
                Canvas byPoints;
                Canvas byColumn;
                for (Canvas* canvas : {&byPoints, &byColumn}) {
                    canvas->setForeColor(12);
                    canvas->setDrawWidth(width);
                    canvas->moveTo(7, 9);
                }
                for (long long y = r.first; y <= r.last; ++y) {
                    byPoints.pset(x, static_cast<double>(y));
                }
                byColumn.psetColumn(x, r.first, r.last);
                const auto where = ::testing::Message()
                                   << x << " [" << r.first << ", " << r.last << "] " << width;
                EXPECT_TRUE(byColumn.image() == byPoints.image()) << where;
                EXPECT_EQ(byColumn.currentX(), byPoints.currentX()) << where;
                EXPECT_EQ(byColumn.currentY(), byPoints.currentY()) << where;
                EXPECT_EQ(byColumn.takeDirty(), byPoints.takeDirty()) << where;
            }
        }
    }
}

TEST(Canvas, LineIsDrawnAsFarAsItLiesInside)
{
    Canvas canvas;
    canvas.line(-1e12, 2400, 1e12, 2400, 0);
    EXPECT_EQ(CountColor(canvas.image(), kBlack), 316);
    Canvas diagonal;
    diagonal.line(0, 0, 4800, 4800, 4);
    EXPECT_EQ(CountColor(diagonal.image(), PaletteColor(4)), 316);
    EXPECT_EQ(diagonal.image().pixel(0, 0), PaletteColor(4));
    EXPECT_EQ(diagonal.image().pixel(315, 315), PaletteColor(4));
}

TEST(Canvas, WidthTwoSetsATwoByTwoBlock)
{
    Canvas canvas;
    canvas.setForeColor(12);
    canvas.setDrawWidth(2);
    canvas.pset(2400, 2400);
    canvas.setDrawWidth(1);
    canvas.pset(100, 100);
    EXPECT_EQ(CountColor(canvas.image(), kRed), 5);
    for (auto [x, y] : {std::pair{158, 158}, {159, 158}, {158, 159}, {159, 159}}) {
        EXPECT_EQ(canvas.image().pixel(x, y), kRed);
    }
}

// Points just outside the edges that still round onto the border pixels, or whose 2 x 2 block
// reaches them, are drawn; those a little further out are not.
TEST(Canvas, PointsAtTheEdgesRoundOntoTheBorderPixels)
{
    struct Case {
        int width;
        double units;
        int pixel;  // the border pixel it shows on, or -1 for none
    };
    for (const Case& c : {Case{1, -7.5, 0}, Case{1, -7.6, -1}, Case{1, 4792, 315},
                          Case{1, 4793, -1}, Case{2, -22, 0}, Case{2, -31, -1},
                          Case{2, 4792, 315}, Case{2, 4793, -1}}) {
        for (const bool onX : {true, false}) {
            Canvas canvas;
            canvas.setForeColor(12);
            canvas.setDrawWidth(c.width);
            canvas.pset(onX ? c.units : 2400, onX ? 2400 : c.units);
            EXPECT_EQ(CountColor(canvas.image(), kRed, onX ? QRect(c.pixel, 0, 1, 316)
                                                         : QRect(0, c.pixel, 316, 1)) > 0,
                      c.pixel >= 0)
                << c.width << " " << c.units << " " << onX;
            EXPECT_EQ(CountColor(canvas.image(), kRed) > 0, c.pixel >= 0);
        }
    }
}

TEST(Canvas, CircleAndEllipseReachTheirRadii)
{
    Canvas canvas;
    canvas.setForeColor(0);
    canvas.circle(2400, 2400, 900);  // 59.25 px
    const QImage& img = canvas.image();
    EXPECT_EQ(img.pixel(158 + 59, 158), kBlack);
    EXPECT_EQ(img.pixel(158 - 59, 158), kBlack);
    EXPECT_EQ(img.pixel(158, 158 - 59), kBlack);
    EXPECT_EQ(img.pixel(158, 158), kWhite);
    EXPECT_EQ(CountColor(img, kBlack, QRect(0, 0, 98, 316)), 0);

    Canvas ellipse;  // horizontal radius 900, vertical 450
    ellipse.circle(2400, 2400, 900, 0.5);
    EXPECT_EQ(ellipse.image().pixel(158 + 59, 158), kBlack);
    EXPECT_EQ(ellipse.image().pixel(158, 158 - 30), kBlack);
    Canvas tall;  // aspect 2: the vertical radius is the one given
    tall.circle(2400, 2400, 900, 2);
    EXPECT_EQ(tall.image().pixel(158, 158 - 59), kBlack);
    EXPECT_EQ(tall.image().pixel(158 + 30, 158), kBlack);

    Canvas dot;
    dot.circle(2400, 2400, 0);
    EXPECT_EQ(CountColor(dot.image(), kBlack), 1);
}

TEST(Canvas, HugeCirclesCostNoMoreThanSmallOnes)
{
    Canvas canvas;
    canvas.setForeColor(0);
    canvas.circle(1e15, 1e15, 1e12);
    canvas.circle(2400, 2400, 9e9, 0.3);
    EXPECT_EQ(CountColor(canvas.image(), kBlack), 0);
    // A circle of radius 1e9 whose top touches the canvas centre shows as a flat line there.
    canvas.circle(2400, 2400 + 1e9, 1e9);
    EXPECT_GT(CountColor(canvas.image(), kBlack, QRect(0, 150, 316, 17)), 300);
}

TEST(Canvas, TwoLayersClearBackToThePicture)
{
    Canvas canvas;
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    canvas.setBackground(picture);
    canvas.line(0, 0, 4800, 4800, 0);
    canvas.clear();
    EXPECT_EQ(CountColor(canvas.image(), qRgb(10, 200, 30)), 100 * 50);
    EXPECT_EQ(CountColor(canvas.image(), kBlack), 0);
    EXPECT_EQ(canvas.currentX(), 0);
    canvas.setBackground(QImage());
    EXPECT_EQ(CountColor(canvas.image(), kWhite), 316 * 316);

    QImage large(500, 500, QImage::Format_RGB32);
    large.fill(qRgb(1, 2, 3));
    canvas.setBackground(large);
    EXPECT_EQ(CountColor(canvas.image(), qRgb(1, 2, 3)), 316 * 316);
}

TEST(Canvas, LayersComeBackAsTheyWereTaken)
{
    Canvas canvas;
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    canvas.setBackground(picture);
    canvas.line(0, 0, 4800, 4800, 0);
    const QImage background = canvas.background();
    const QImage image = canvas.image();

    Canvas other;
    EXPECT_FALSE(other.restoreLayers(QImage(10, 10, QImage::Format_RGB32), true, image));
    EXPECT_FALSE(other.restoreLayers(background, true, QImage()));
    EXPECT_FALSE(other.hasBackground());
    EXPECT_EQ(CountColor(other.image(), kWhite), 316 * 316);

    other.pset(4000, 4000, 0);
    ASSERT_TRUE(other.restoreLayers(background, true, image));
    EXPECT_EQ(other.image(), image);
    EXPECT_TRUE(other.hasBackground());
    EXPECT_EQ(other.currentX(), 0);
    other.clear();
    EXPECT_EQ(CountColor(other.image(), qRgb(10, 200, 30)), 40 * 40);
    EXPECT_EQ(CountColor(other.image(), kBlack), 0);
}

TEST(Canvas, TextIsPenColourOnlyAndMovesToTheNextLine)
{
    Canvas canvas;
    canvas.setForeColor(9);
    WriteStatement(canvas, 100, 100,
                   {StatementItem::Text(QStringLiteral("倍率")), StatementItem::Number(100),
                    StatementItem::Text(QStringLiteral("%"))});
    const QImage& img = canvas.image();
    EXPECT_GT(CountColor(img, PaletteColor(9), QRect(7, 7, 80, 14)), 20);
    EXPECT_EQ(CountInk(img, QRect(0, 25, 316, 291)), 0);
    EXPECT_TRUE(OnlyPalette(img));
    EXPECT_EQ(canvas.currentX(), 0);
    EXPECT_NEAR(canvas.currentY(), 100 + canvas.textLineHeight(), 1e-9);
    EXPECT_GT(canvas.textLineHeight(), 150);
}

TEST(Canvas, TextAnchoredLeftOfTheEdgeShowsItsRightPart)
{
    Canvas canvas;
    canvas.setForeColor(0);
    WriteStatement(canvas, -50, 2450, {StatementItem::Text(QStringLiteral("-25"))});
    EXPECT_GT(CountColor(canvas.image(), kBlack, QRect(0, 161, 20, 14)), 5);
}

TEST(Statement, PrintFormItemsSitBackToBack)
{
    EXPECT_EQ(StatementText({StatementItem::Text(QStringLiteral("倍率")),
                             StatementItem::Number(100), StatementItem::Text(QStringLiteral("%"))}),
              QStringLiteral("倍率 100 %"));
    EXPECT_EQ(StatementText({StatementItem::Text(QStringLiteral("x =")), StatementItem::Number(-0.5)}),
              QStringLiteral("x =-0.5 "));
    EXPECT_EQ(StatementText({StatementItem::Text(QStringLiteral("(x -")), StatementItem::Number(2),
                             StatementItem::Text(QStringLiteral(")^2 = ")), StatementItem::Number(0.5)}),
              QStringLiteral("(x - 2 )^2 =  0.5 "));
}

}  // namespace
