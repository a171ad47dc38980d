// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook notation: every kind's formula with its domain, the numbers the answers give, and
// the pieces a fraction, a power and a root are set in.
#include "Notation.h"

#include "../graphs/RecordFixture.h"

#include <gtest/gtest.h>

namespace {

using graphs::Kind;
using graphs::Relation;
using graphs::testing::Record;
using graphs::testing::WithDomain;
using view::MathPiece;
using view::MathText;

struct FormulaRow {
    graphs::GraphRecord record;
    const char* text;
};

void PrintTo(const FormulaRow& row, std::ostream* os) { *os << row.text; }

class FormulaNotationTest : public testing::TestWithParam<FormulaRow> {};

TEST_P(FormulaNotationTest, WritesTheFormulaAndItsDomainAsATextbookDoes)
{
    const QString text = view::PlainText(view::LabelNotation(GetParam().record));
    EXPECT_EQ(text.toStdString(), GetParam().text);
    EXPECT_FALSE(text.contains(u'^'));
    EXPECT_FALSE(text.contains(u'-')) << "the minus sign is U+2212";
}

const auto L = Relation::Less;
const auto LE = Relation::LessOrEqual;
const auto B = Relation::Blank;

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FormulaNotationTest,
    testing::Values(
        FormulaRow{Record(Kind::Linear, {"1", "1"}), "y = x + 1"},
        FormulaRow{Record(Kind::Linear, {"-2", "3"}), "y = −2x + 3"},
        FormulaRow{Record(Kind::Linear, {"0", "0"}), "y = 0"},
        FormulaRow{Record(Kind::Linear, {"0", "-3"}), "y = −3"},
        FormulaRow{Record(Kind::Linear, {"-1", "0"}), "y = −x"},
        FormulaRow{Record(Kind::Quadratic, {"1", "-2", "-3"}), "y = x² − 2x − 3"},
        FormulaRow{Record(Kind::Quadratic, {"1/2", "0", "-5"}), "y = 1/2x² − 5"},
        FormulaRow{Record(Kind::Quadratic, {"0.5", "0", "-5"}), "y = 1/2x² − 5"},
        FormulaRow{Record(Kind::Quadratic, {"0.1", "-0.3", "0"}), "y = 0.1x² − 0.3x"},
        FormulaRow{Record(Kind::Quadratic, {"-1", "0", "1/3"}), "y = −x² + 1/3"},
        FormulaRow{Record(Kind::Quadratic, {"-1.5", "3.14", "-2/7"}), "y = −3/2x² + 3.14x − 2/7"},
        FormulaRow{Record(Kind::Quadratic, {"1E300", "0", "0"}), "y = 1×10³⁰⁰x²"},
        FormulaRow{Record(Kind::Cubic, {"1", "0", "-3", "0"}), "y = x³ − 3x"},
        FormulaRow{Record(Kind::Cubic, {"2", "1", "-3", "4"}), "y = 2x³ + x² − 3x + 4"},
        FormulaRow{Record(Kind::VerticalLine, {"-2"}), "x = −2"},
        FormulaRow{Record(Kind::VerticalLine, {"3/4"}), "x = 3/4"},
        FormulaRow{Record(Kind::Circle, {"4", "2", "-3"}), "(x − 2)² + (y + 3)² = 16"},
        FormulaRow{Record(Kind::Circle, {"3", "0", "0"}), "x² + y² = 9"},
        FormulaRow{Record(Kind::Circle, {"1/2", "1/3", "0"}), "(x − 1/3)² + y² = 1/4"},
        FormulaRow{Record(Kind::Ellipse, {"1", "2", "5", "7"}), "4(x − 5)² + (y − 7)² = 4"},
        FormulaRow{Record(Kind::Ellipse, {"3", "2", "0", "0"}), "4x² + 9y² = 36"},
        FormulaRow{WithDomain(Record(Kind::Quadratic, {"1", "-2", "-3"}), "-1", LE, L, "2"),
                   "y = x² − 2x − 3 (−1 ≦ x < 2)"},
        FormulaRow{WithDomain(Record(Kind::Linear, {"2", "1"}), "0", LE, B, ""), "y = 2x + 1 (x ≧ 0)"},
        FormulaRow{WithDomain(Record(Kind::Linear, {"2", "1"}), "-1/2", L, B, ""),
                   "y = 2x + 1 (x > −1/2)"},
        FormulaRow{WithDomain(Record(Kind::Linear, {"2", "1"}), "", B, L, "3"), "y = 2x + 1 (x < 3)"},
        FormulaRow{WithDomain(Record(Kind::Cubic, {"1", "0", "0", "0"}), "1", LE, LE, "1"),
                   "y = x³ (x = 1)"},
        FormulaRow{WithDomain(Record(Kind::Linear, {"1", "0"}), "", B, B, ""), "y = x"}));

TEST(Notation, FractionsStackPowersRiseAndRootsTakeTheirBar)
{
    // ½x²: a stacked fraction, the italic x, the raised 2.
    const MathText half = view::FormulaNotation(Record(Kind::Quadratic, {"1/2", "0", "0"}));
    ASSERT_EQ(half.size(), 5u);
    EXPECT_EQ(half[2], MathPiece::Stacked({MathPiece::Plain(QStringLiteral("1"))},
                                          {MathPiece::Plain(QStringLiteral("2"))}));
    EXPECT_EQ(half[3], MathPiece::Italic(QStringLiteral("x")));
    EXPECT_EQ(half[4], MathPiece::Raised(QStringLiteral("2")));
    // (3 + √23)/2: the whole sum over 2, the root with its radicand.
    const MathText value = view::ValueNotation(QStringLiteral("(3 + √23)/2"));
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value[0].kind, MathPiece::Kind::Fraction);
    EXPECT_EQ(value[0].over, (MathText{MathPiece::Plain(QStringLiteral("3 + ")),
                                       MathPiece::SquareRoot(QStringLiteral("23"))}));
    EXPECT_EQ(value[0].under, MathText{MathPiece::Plain(QStringLiteral("2"))});
}

struct ValueRow {
    const char* answer;
    const char* text;
};

class ValueNotationTest : public testing::TestWithParam<ValueRow> {};

TEST_P(ValueNotationTest, SetsTheAnswersNumbers)
{
    EXPECT_EQ(view::PlainText(view::ValueNotation(QString::fromUtf8(GetParam().answer))).toStdString(),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Answers, ValueNotationTest,
                         testing::Values(ValueRow{"3", "3"}, ValueRow{"-3", "−3"},
                                         ValueRow{"3/2", "3/2"}, ValueRow{"-3/2", "−3/2"},
                                         ValueRow{"1 - √2", "1 − √2"}, ValueRow{"-1 + √2", "−1 + √2"},
                                         ValueRow{"2√3", "2√3"}, ValueRow{"-√2/2", "−√2/2"},
                                         ValueRow{"(3 + √23)/2", "(3 + √23)/2"},
                                         ValueRow{"(-1 - 3√7)/4", "(−1 − 3√7)/4"},
                                         ValueRow{"≈1.260", "≈1.260"},
                                         ValueRow{"≈-1.000E-12", "≈−1.000×10⁻¹²"},
                                         ValueRow{"≈1.000E+300", "≈1.000×10³⁰⁰"}));

TEST(Notation, APointIsItsTwoCoordinatesInBrackets)
{
    graphs::FactPoint point;
    point.xText = QStringLiteral("1 - √2");
    point.yText = QStringLiteral("0");
    EXPECT_EQ(view::PlainText(view::PointNotation(point)), QStringLiteral("(1 − √2, 0)"));
    // As 図に書き込む wrote it on the canvas.
    EXPECT_EQ(view::CoordinatesNotation(QStringLiteral("(1 - √2, 0)")), view::PointNotation(point));
    EXPECT_EQ(view::PlainText(view::CoordinatesNotation(QStringLiteral("((3 + √23)/2, -1)"))),
              QStringLiteral("((3 + √23)/2, −1)"));
    EXPECT_EQ(view::PlainText(view::CoordinatesNotation(QStringLiteral("-1"))), QStringLiteral("−1"));
}

// A formula in a parameter's terms, as the answers write it, set as a textbook sets it.
struct TermsRow {
    const char* answer;
    const char* plain;
};

void PrintTo(const TermsRow& row, std::ostream* os) { *os << row.answer; }

class TermsNotationTest : public testing::TestWithParam<TermsRow> {};

TEST_P(TermsNotationTest, SetsTheParameterAsAVariable)
{
    const MathText text = view::TermsNotation(QString::fromUtf8(GetParam().answer), QStringLiteral("a"));
    EXPECT_EQ(view::PlainText(text).toStdString(), GetParam().plain);
    for (const MathPiece& piece : text) {
        if (piece.kind == MathPiece::Kind::Text) {
            EXPECT_FALSE(piece.text.contains(u'a') || piece.text.contains(u'x')) << "letters are variables";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AnswerTexts, TermsNotationTest,
    testing::Values(TermsRow{"y = x^2 - 2ax + 3 (0 ≦ x ≦ 2) (a = 1)", "y = x² − 2ax + 3 (0 ≦ x ≦ 2) (a = 1)"},
                    TermsRow{"y = (a + 1)x - a (a = -3/2)", "y = (a + 1)x − a (a = −3/2)"},
                    TermsRow{"y = x^2 + (1/2)ax (a ≦ x ≦ a + 1)", "y = x² + 1/2ax (a ≦ x ≦ a + 1)"},
                    TermsRow{"y = -x^3 + a^2 (a = 0.25)", "y = −x³ + a² (a = 0.25)"},
                    TermsRow{"(x − 2)² = 4 (a = 1)", "(x − 2)² = 4 (a = 1)"}));

TEST(TermsNotation, StacksFractionsAndRaisesPowers)
{
    const MathText text = view::TermsNotation(QStringLiteral("(1/2)a^2"), QStringLiteral("a"));
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0], MathPiece::Stacked({MathPiece::Plain(QStringLiteral("1"))}, {MathPiece::Plain(QStringLiteral("2"))}));
    EXPECT_EQ(text[1], MathPiece::Italic(QStringLiteral("a")));
    EXPECT_EQ(text[2], MathPiece::Raised(QStringLiteral("2")));
    // A letter that names no parameter is text as it stands.
    EXPECT_EQ(view::TermsNotation(QStringLiteral("k"), QStringLiteral("a")), (MathText{MathPiece::Plain(QStringLiteral("k"))}));
}

}  // namespace
