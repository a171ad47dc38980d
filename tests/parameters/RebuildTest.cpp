// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas drawn again at a parameter's new value gives exactly the pixels of typing the same
// numbers into the same dialogs afresh, for sequences of draws through the real dialogs: every
// shape, options changed between the draws, an erase, an opened picture. A value where a graph's
// check fails leaves that graph out without a message, and the marks of 図に書き込む stay on top.
#include "MarkLayer.h"
#include "ParametricText.h"
#include "Rebuild.h"
#include "ShapeFixture.h"

#include <functional>

namespace {

using graphs::Rational;

// One draw as a user makes it: the texts typed into the dialog's boxes in their order, the rows
// chosen in the domain lists (0 "<", 1 "<=", 2 blank), the erase box, and options changed in the
// options dialog before it.
struct Draw {
    Shape shape;
    std::vector<const char*> texts;
    int lower = 2;
    int upper = 2;
    bool erase = false;
    std::function<void(AppState&)> options = nullptr;
};

std::vector<const char*> Boxes(Shape shape)
{
    switch (shape) {
    case Shape::MonoFunction:
        return {"Text1", "Text2", "txtValuLow", "txtValuHigh"};
    case Shape::DiFunction:
        return {"Text1", "Text2", "Text3", "txtValuLow", "txtValuHigh"};
    case Shape::TriFunction:
        return {"Text1", "Text2", "Text3", "Text4", "txtValuLow", "txtValuHigh"};
    case Shape::X:
        return {"Text1"};
    case Shape::Circle:
        return {"Text1", "Text2", "Text3"};
    case Shape::Sphere:
        return {"txtYoko", "txtTate", "txtCentX", "txtCentY"};
    }
    return {};
}

bool IsPolynomial(Shape shape)
{
    return shape == Shape::MonoFunction || shape == Shape::DiFunction || shape == Shape::TriFunction;
}

// The texts as they are typed: as the draw has them, or each at the parameter's value, as a user
// would type those numbers without any parameter.
enum class Typed { AsGiven, AsNumbersAt };

void DrawAs(ShapeFixture& scene, const Draw& draw, Typed typed, const parameters::Parameters& at)
{
    if (draw.options) {
        draw.options(scene.state);
    }
    QDialog* dialog = scene.open(draw.shape);
    const std::vector<const char*> boxes = Boxes(draw.shape);
    for (std::size_t i = 0; i < draw.texts.size(); ++i) {
        QString text = QString::fromUtf8(draw.texts[i]);
        if (typed == Typed::AsNumbersAt) {
            text = parameters::ReadableText(text, at);
        }
        Type(dialog, boxes[i], text);
    }
    if (IsPolynomial(draw.shape)) {
        Choose(dialog, "List1", draw.lower);
        Choose(dialog, "List2", draw.upper);
    }
    if (draw.erase) {
        Click(dialog, "chkCls");
    }
    Click(dialog, draw.shape == Shape::Circle ? "cmdOK" : "cmdDraw");
}

struct Sequence {
    const char* name;
    bool picture;  // an opened picture under the drawing
    std::size_t graphs;  // the graphs on the canvas after the draws
    std::vector<Draw> draws;
};

void PrintTo(const Sequence& sequence, std::ostream* os) { *os << sequence.name; }

QImage Picture()
{
    QImage picture(60, 45, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(3 * x, 200 - 4 * y, 90));
        }
    }
    return picture;
}

void Start(ShapeFixture& scene, const Sequence& sequence)
{
    scene.state.domainFlag = Flag::on();
    if (sequence.picture) {
        scene.canvas.setBackground(Picture());
    }
}

const Rational kDrawnAt = 1;
const Rational kMovedTo = Rational(3, 2);

class Rebuild : public ::testing::TestWithParam<Sequence> {};

TEST_P(Rebuild, GivesThePixelsOfTheSameNumbersDrawnAfresh)
{
    const Sequence& sequence = GetParam();
    // Drawn with the parameter at 1, then moved to 3/2.
    ShapeFixture moved;
    Start(moved, sequence);
    moved.state.parameters = {{QLatin1Char('a'), kDrawnAt}};
    for (const Draw& draw : sequence.draws) {
        DrawAs(moved, draw, Typed::AsGiven, {});
    }
    ASSERT_EQ(moved.state.graphRecords.size(), sequence.graphs);
    const QImage drawnAtOne = moved.canvas.image();
    const graphs::GraphRecords recordsAtOne = moved.state.graphRecords;
    const AppState before = moved.state;
    moved.state.parameters[0].value = kMovedTo;
    EXPECT_TRUE(RebuildCanvas(moved.canvas, moved.state).empty());

    // The same numbers typed afresh, no parameter declared.
    ShapeFixture fresh;
    Start(fresh, sequence);
    const parameters::Parameters at{{QLatin1Char('a'), kMovedTo}};
    for (const Draw& draw : sequence.draws) {
        DrawAs(fresh, draw, Typed::AsNumbersAt, at);
    }

    EXPECT_TRUE(moved.canvas.image() == fresh.canvas.image()) << "the pixels differ";
    EXPECT_NE(moved.canvas.image(), drawnAtOne);
    ASSERT_EQ(moved.state.graphRecords.size(), fresh.state.graphRecords.size());
    for (std::size_t i = 0; i < fresh.state.graphRecords.size(); ++i) {
        const graphs::GraphRecord& got = moved.state.graphRecords[i];
        const graphs::GraphRecord& expected = fresh.state.graphRecords[i];
        EXPECT_EQ(got.coefficients, expected.coefficients) << "record " << i;
        EXPECT_EQ(got.domain, expected.domain) << "record " << i;
        EXPECT_EQ(got.color, expected.color) << "record " << i;
        EXPECT_EQ(got.slot, expected.slot) << "record " << i;
    }
    // The document's counters stay; back at 1 the canvas is what the draws left.
    EXPECT_EQ(moved.state.graphCount, before.graphCount);
    EXPECT_EQ(moved.state.colorIndex, before.colorIndex);
    moved.state.parameters[0].value = kDrawnAt;
    RebuildCanvas(moved.canvas, moved.state);
    EXPECT_TRUE(moved.canvas.image() == drawnAtOne) << "back at the first value";
    EXPECT_TRUE(moved.state.graphRecords == recordsAtOne);
}

void Ticks(AppState& s)
{
    s.tickFlag = Flag::on();
    s.tickNumberFlag = Flag::on();
}
void ColoursAndFormulas(AppState& s)
{
    s.colorFlag = Flag::on();
    s.colorIndex = 3;
    s.showFormulaFlag = Flag::on();
    s.showScaleFlag = Flag::on();
}
void MarksAndDashes(AppState& s)
{
    s.centerFlag = Flag::on();
    s.focusFlag = Flag::on();
    s.dashFlag = Flag::on();
}
void UnitTicksOffFormulasOff(AppState& s)
{
    s.unitTickFlag = Flag::on();
    s.showFormulaFlag = Flag::off();
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Rebuild,
    ::testing::Values(
        Sequence{"the lesson: an axis that moves past a domain",
                 false, 1,
                 {Draw{Shape::DiFunction, {"1", "-2a", "3", "0", "2"}, 1, 1, false, [](AppState& s) {
                           ColoursAndFormulas(s);
                           s.dashFlag = Flag::on();
                       }}}},
        Sequence{"every shape, with options changed between the draws",
                 false, 4,
                 {Draw{Shape::MonoFunction, {"a", "1"}},
                  Draw{Shape::Circle, {"a+1", "-a", "1"}, 2, 2, false, Ticks},
                  Draw{Shape::TriFunction, {"1", "", "-3a", "", "-a", "2"}, 0, 1, false, ColoursAndFormulas},
                  Draw{Shape::Sphere, {"2", "a", "0", "-1"}, 2, 2, false, MarksAndDashes}}},
        Sequence{"graphs without a parameter among them, over an opened picture",
                 true, 4,
                 {Draw{Shape::X, {"-2"}, 2, 2, false, ColoursAndFormulas},
                  Draw{Shape::DiFunction, {"-1", "2a", "", "0", "2"}, 1, 0, false, MarksAndDashes},
                  Draw{Shape::MonoFunction, {"0.5", "-1"}, 0, 2},
                  Draw{Shape::Circle, {"a", "1/3", ""}, 2, 2, false, UnitTicksOffFormulasOff}}},
        Sequence{"an erase in the middle",
                 true, 2,
                 {Draw{Shape::DiFunction, {"a^2", "", "-4"}},
                  Draw{Shape::MonoFunction, {"-a", "a"}, 2, 2, true, ColoursAndFormulas},
                  Draw{Shape::Sphere, {"a", "a+1", "a", "-a"}, 2, 2, false, Ticks}}}));

class LeftOut : public ::testing::Test {
protected:
    LeftOut()
    {
        scene.state.domainFlag = Flag::on();
        scene.state.colorFlag = Flag::on();
        scene.state.colorIndex = 1;
        scene.state.showFormulaFlag = Flag::on();
        scene.state.parameters = {{QLatin1Char('a'), kDrawnAt}};
    }
    // The graph's pixels: those of its colour.
    int PixelsOfGraph(int index) const
    {
        return CountColor(scene.canvas.image(), PaletteColor(scene.state.graphRecords[static_cast<std::size_t>(index)].color));
    }
    ShapeFixture scene;
};

TEST_F(LeftOut, AGraphWhoseCheckFailsIsLeftOutAndComesBack)
{
    DrawAs(scene, {Shape::DiFunction, {"1", "", "-1"}}, Typed::AsGiven, {});
    DrawAs(scene, {Shape::Circle, {"2-a", "0", "0"}}, Typed::AsGiven, {});        // radius below 0 from 2 on
    DrawAs(scene, {Shape::DiFunction, {"-1", "", "1", "a", "2"}, 1, 1}, Typed::AsGiven, {});  // bounds cross after 2
    DrawAs(scene, {Shape::TriFunction, {"50a", "", "", ""}}, Typed::AsGiven, {});  // a of the cubic above 100 after 2
    ASSERT_EQ(scene.state.graphRecords.size(), 4u);
    const QImage atOne = scene.canvas.image();

    const struct {
        Rational value;
        std::vector<int> leftOut;
    } moves[] = {{Rational(2), {2}}, {Rational(5, 2), {1, 2, 3}}, {Rational(-3), {3}}, {kDrawnAt, {}}};
    for (const auto& move : moves) {
        scene.state.parameters[0].value = move.value;
        EXPECT_EQ(RebuildCanvas(scene.canvas, scene.state), move.leftOut) << move.value.str();
        for (int i = 0; i < 4; ++i) {
            const bool out = std::find(move.leftOut.begin(), move.leftOut.end(), i) != move.leftOut.end();
            EXPECT_EQ(Drawable(scene.state.graphRecords[static_cast<std::size_t>(i)]), !out);
            if (out) {
                EXPECT_EQ(PixelsOfGraph(i), 0) << "graph " << i + 1 << " at " << move.value.str();
            } else {
                EXPECT_GT(PixelsOfGraph(i), 20) << "graph " << i + 1 << " at " << move.value.str();
            }
        }
    }
    EXPECT_TRUE(scene.canvas.image() == atOne);
}

TEST_F(LeftOut, TheMarksOfWritingOnTheCanvasStayOnTop)
{
    DrawAs(scene, {Shape::DiFunction, {"1", "-2a", "3"}}, Typed::AsGiven, {});
    const std::vector<NamedPoint> points = NamedPoints(scene.state.graphRecords);
    const QImage drawn = scene.canvas.image();
    graphs::WrittenPoints written;
    std::vector<graphs::MarkPixel> marks = WriteMarks(scene.canvas, scene.state, points, written);
    const QImage marked = scene.canvas.image();
    // The marks are exactly what writing them changed, and the dot on the curve of its own
    // colour that changed nothing.
    int changed = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            changed += marked.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(static_cast<int>(marks.size()), changed);
    EXPECT_GT(changed, 20);
    for (const graphs::MarkPixel& mark : marks) {
        EXPECT_EQ(marked.pixel(mark.x, mark.y) | 0xff000000u, PaletteColor(mark.color));
    }
    scene.state.graphRecords.back().redrawing.marks = marks;

    scene.state.parameters[0].value = 3;
    RebuildCanvas(scene.canvas, scene.state);
    for (const graphs::MarkPixel& mark : marks) {
        EXPECT_EQ(scene.canvas.image().pixel(mark.x, mark.y) | 0xff000000u, PaletteColor(mark.color));
    }
    scene.state.parameters[0].value = kDrawnAt;
    RebuildCanvas(scene.canvas, scene.state);
    EXPECT_TRUE(scene.canvas.image() == marked);
}

}  // namespace
