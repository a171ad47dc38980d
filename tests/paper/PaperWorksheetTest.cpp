// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a worksheet on paper needs from a PNG export: the dotted continuation as round dots
// evenly spaced along the curve (about 1.5 mm apart at 1目盛 = 5 mm), steep parts included, and
// each formula label where no curve crosses it: in its slot if that is free, else nearby.
#include "PlaneExport.h"
#include "PlaneMatch.h"
#include "PlaneLayout.h"
#include "ShapeFixture.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

constexpr int kDpi = 300;
constexpr double kPxPerMm = kDpi / 25.4;

class PaperWorksheetTest : public ::testing::Test {
protected:
    PaperWorksheetTest()
    {
        state.colorFlag = Flag::on();
        state.colorIndex = 9;
        state.showFormulaFlag = Flag::on();
    }

    void draw(graphs::Kind kind, const QStringList& texts, const DomainInput& domain = WholeRange())
    {
        ASSERT_TRUE(DrawAndRecord(scene.context, {kind, texts, domain}, records));
    }

    // The plane exported as a PNG at 300 dpi with 1目盛 = 5 mm, read back.
    QImage exported(const char* name)
    {
        ExportSettings settings;
        settings.format = ExportFormat::Png;
        settings.dpi = kDpi;
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(ExportPlane(path, settings, {state, state.graphRecords, QImage()}), FileProblem::None);
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    ShapeFixture scene;
    AppState& state = scene.state;
    graphs::GraphRecords records;
    QTemporaryDir dir;
};

bool Ink(QRgb p)
{
    return qRed(p) < 230 || qGreen(p) < 230 || qBlue(p) < 230;
}

// The boxes of the connected groups of pixels that are mostly the colour's.
std::vector<QRect> Blobs(const QImage& image, QRgb colour)
{
    const auto near = [colour](QRgb p) {
        return std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                   std::abs(qBlue(p) - qBlue(colour)) < 160;
    };
    std::vector<char> seen(static_cast<std::size_t>(image.width()) * image.height(), 0);
    std::vector<QRect> blobs;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width() + x;
            if (seen[at] || !near(image.pixel(x, y))) {
                continue;
            }
            QRect box(x, y, 1, 1);
            std::queue<QPoint> todo;
            todo.push({x, y});
            seen[at] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q)) {
                        continue;
                    }
                    const std::size_t i = static_cast<std::size_t>(q.y()) * image.width() + q.x();
                    if (!seen[i] && near(image.pixel(q))) {
                        seen[i] = 1;
                        todo.push(q);
                    }
                }
            }
            blobs.push_back(box);
        }
    }
    return blobs;
}

TEST_F(PaperWorksheetTest, TheDottedContinuationIsRoundDotsEvenlySpacedAlongTheCurve)
{
    DomainInput domain = WholeRange();
    domain.low = QStringLiteral("-1");
    domain.high = QStringLiteral("2");
    domain.lower = Relation::LessOrEqual;
    domain.upper = Relation::Less;
    domain.domainFlag = Flag::on();
    domain.dashFlag = Flag::on();
    draw(graphs::Kind::Quadratic, {"1", "-2", "-3"}, domain);
    state.showFormulaFlag = Flag::off();
    const QImage page = exported("dotted.png");
    ASSERT_FALSE(page.isNull());
    const double side = page.width();
    const auto deviceX = [side](double x) { return (2400 + 90 * x) / 4800 * side; };
    // The dots right of the domain, x > 2, in order along the curve (x rises along it there).
    std::vector<QPointF> dots;
    for (const QRect& blob : Blobs(page, PaletteColor(state.graphRecords[0].color))) {
        if (blob.width() > 1 * kPxPerMm || blob.height() > 1 * kPxPerMm) {
            continue;  // the solid curve, or a label
        }
        if (blob.center().x() > deviceX(2.05)) {
            EXPECT_LE(std::abs(blob.width() - blob.height()), 2) << "a round dot, not a speck";
            dots.emplace_back(QRectF(blob).center());
        }
    }
    std::sort(dots.begin(), dots.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    // From x = 2 up to the page's top edge the curve is 11.6 units long: about 39 dots 1.5 mm
    // (0.3 units) apart, the steep part as densely as the rest.
    ASSERT_GE(dots.size(), 35u);
    double shortest = 1e9;
    double longest = 0;
    for (std::size_t i = 1; i < dots.size(); ++i) {
        const double mm = QLineF(dots[i - 1], dots[i]).length() / kPxPerMm;
        shortest = std::min(shortest, mm);
        longest = std::max(longest, mm);
    }
    EXPECT_GT(shortest, 1.35);
    EXPECT_LT(longest, 1.65);
}

// Where the label of graph 1 stands on the page: the pixels the label adds.
QRect LabelBox(const QImage& with, const QImage& without)
{
    QRect box;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

int InkIn(const QImage& image, const QRect& box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            n += Ink(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

TEST_F(PaperWorksheetTest, AFormulaLabelThatACurveWouldCrossMovesToTheNearestFreePlace)
{
    // y = -x runs through the upper left corner, where the first formula label stands.
    draw(graphs::Kind::Linear, {"-1", "0"});
    const QImage with = exported("crossed.png");
    state.showFormulaFlag = Flag::off();
    const QImage without = exported("crossed-bare.png");
    const QRect label = LabelBox(with, without);
    ASSERT_FALSE(label.isEmpty());
    double x = 0;
    double y = 0;
    ASSERT_TRUE(FormulaAnchor(1, x, y));
    const QPoint slot(std::lround(x / 4800 * with.width()), std::lround(y / 4800 * with.width()));
    // Its slot is crossed by the line; where it stands nothing is drawn.
    EXPECT_GT(InkIn(without, QRect(slot, label.size())), 0) << "the line does not cross the slot";
    EXPECT_EQ(InkIn(without, label.adjusted(-1, -1, 1, 1)), 0) << "a curve crosses the label";
    // Near its slot.
    const QPoint moved = label.topLeft() - slot;
    EXPECT_LT(std::hypot(moved.x(), moved.y()) / kPxPerMm, 20);
}

TEST_F(PaperWorksheetTest, AFormulaLabelWhoseSlotIsFreeStaysInIt)
{
    draw(graphs::Kind::Linear, {"0", "2"});
    const QImage with = exported("free.png");
    state.showFormulaFlag = Flag::off();
    const QImage without = exported("free-bare.png");
    const QRect label = LabelBox(with, without);
    ASSERT_FALSE(label.isEmpty());
    double x = 0;
    double y = 0;
    ASSERT_TRUE(FormulaAnchor(1, x, y));
    // The text's ink starts a little inside its box: within a millimetre of the slot's corner.
    EXPECT_NEAR(label.left(), x / 4800 * with.width(), kPxPerMm);
    EXPECT_NEAR(label.top(), y / 4800 * with.width(), kPxPerMm);
}

}  // namespace
