// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cubic's formula label: every one of the 375 sign cases, with the expected items composed
// from hand-written fragments per case class, then the worked examples as literal rows.

#include "DiLabel.h"
#include "Statement.h"
#include "StatementPrinter.h"
#include "TriLabel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// The five classes of a, b and c, and the three of d, each with the sample value it is tried at.
enum Class { One, OtherPositive, Zero, MinusOne, OtherNegative };
constexpr std::array<Class, 5> kClasses{One, OtherPositive, Zero, MinusOne, OtherNegative};
const char* const kClassNames[] = {"1", "pos", "0", "m1", "neg"};
constexpr std::array<double, 5> kA{1, 2.5, 0, -1, -4};
constexpr std::array<double, 5> kB{1, 3, 0, -1, -0.5};
constexpr std::array<double, 5> kC{1, 7, 0, -1, -6};
enum Sign { Positive, Nought, Negative };
constexpr std::array<double, 3> kD{5, 0, -8};
const char* const kSignNames[] = {"pos", "0", "neg"};

// Fragments of the expected line. "<a>" stands for the number item of a, "<|b|>" for that of the
// absolute value of b; the text between them is one text item.
const char* const kCubicLead[] = {"y = x^3", "y =<a>x^3", nullptr, "y = - x^3", "y =<a>x^3"};
const char* const kLaterX2[] = {" + x^2", " +<b>x^2", "", " - x^2", " -<|b|>x^2"};
const char* const kLaterX[] = {" + x", " +<c>x", "", " - x", " -<|c|>x"};
const char* const kLaterConstant[] = {" +<d>", "", " -<|d|>"};
// With a = 0, the quadratic label of b, c, d: the first term written has no "+".
const char* const kFirstX2[] = {"y = x^2", "y =<b>x^2", nullptr, "y = - x^2", "y = -<|b|>x^2"};
const char* const kFirstX[] = {"y = x", "y =<c>x", nullptr, "y = - x", "y = -<|c|>x"};
const char* const kConstantAlone[] = {"y =<d>", "y = 0", "y = -<|d|>"};

struct Coefficients {
    double a, b, c, d;
};

Statement Expand(const std::string& pattern, const Coefficients& k)
{
    Statement items;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('<', at);
        const std::string text = pattern.substr(at, open - at);
        if (!text.empty()) {
            items.push_back(StatementItem::Text(QString::fromStdString(text)));
        }
        if (open == std::string::npos) {
            break;
        }
        const std::size_t close = pattern.find('>', open);
        std::string name = pattern.substr(open + 1, close - open - 1);
        const bool magnitude = name.front() == '|';
        if (magnitude) {
            name = name.substr(1, name.size() - 2);
        }
        const double value = name == "a" ? k.a : name == "b" ? k.b : name == "c" ? k.c : k.d;
        items.push_back(StatementItem::Number(magnitude ? std::fabs(value) : value));
        at = close + 1;
    }
    return items;
}

struct Case {
    Class a, b, c;
    Sign d;
};

void PrintTo(const Case& k, std::ostream* os)
{
    *os << "a " << kClassNames[k.a] << ", b " << kClassNames[k.b] << ", c " << kClassNames[k.c]
        << ", d " << kSignNames[k.d];
}

std::string ExpectedPattern(const Case& k)
{
    if (k.a != Zero) {
        std::string lead = kCubicLead[k.a];
        if (k.a == OtherPositive && k.b == One && k.c == OtherNegative && k.d == Positive) {
            lead = "y =<a> x^3";  // the one case with an extra blank
        }
        return lead + kLaterX2[k.b] + kLaterX[k.c] + kLaterConstant[k.d];
    }
    if (k.b != Zero) {
        return std::string(kFirstX2[k.b]) + kLaterX[k.c] + kLaterConstant[k.d];
    }
    if (k.c != Zero) {
        return std::string(kFirstX[k.c]) + kLaterConstant[k.d];
    }
    return kConstantAlone[k.d];
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (Class a : kClasses) {
        for (Class b : kClasses) {
            for (Class c : kClasses) {
                for (Sign d : {Positive, Nought, Negative}) {
                    cases.push_back({a, b, c, d});
                }
            }
        }
    }
    return cases;
}

class EveryCase : public ::testing::TestWithParam<Case> {};

TEST_P(EveryCase, WritesTheItemsOfItsClass)
{
    const Case k = GetParam();
    const Coefficients values{kA[k.a], kB[k.b], kC[k.c], kD[k.d]};
    EXPECT_EQ(TriFunctionLabel(values.a, values.b, values.c, values.d),
              Expand(ExpectedPattern(k), values))
        << ExpectedPattern(k);
}

INSTANTIATE_TEST_SUITE_P(TriLabel, EveryCase, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& k = info.param;
                             return std::string("a") + kClassNames[k.a] + "_b" +
                                    kClassNames[k.b] + "_c" + kClassNames[k.c] + "_d" +
                                    kSignNames[k.d];
                         });

TEST(TriLabel, CoversAllThreeHundredSeventyFiveCases)
{
    EXPECT_EQ(AllCases().size(), 375u);
}

// The same statement as the quadratic dialog writes for b x^2 + c x + d.
TEST(TriLabel, WithoutX3IsTheQuadraticLabel)
{
    for (const Case& k : AllCases()) {
        if (k.a == Zero) {
            EXPECT_EQ(TriFunctionLabel(0, kB[k.b], kC[k.c], kD[k.d]),
                      DiFunctionLabel(kB[k.b], kC[k.c], kD[k.d]))
                << ::testing::PrintToString(k);
        }
    }
}

// Worked examples, item by item, with the line as the canvas shows it.
struct Example {
    Coefficients k;
    Statement items;
    const char* shown;
};

StatementItem T(const char* text) { return StatementItem::Text(QString::fromUtf8(text)); }
StatementItem N(double value) { return StatementItem::Number(value); }

void PrintTo(const Example& e, std::ostream* os) { *os << e.shown; }

class Examples : public ::testing::TestWithParam<Example> {};

TEST_P(Examples, WriteTheirItems)
{
    const Example& e = GetParam();
    const Statement items = TriFunctionLabel(e.k.a, e.k.b, e.k.c, e.k.d);
    EXPECT_EQ(items, e.items);
    EXPECT_EQ(StatementText(items), QString::fromUtf8(e.shown));
}

INSTANTIATE_TEST_SUITE_P(
    TriLabel, Examples,
    ::testing::Values(
        Example{{1, 1, 1, 1}, {T("y = x^3 + x^2 + x +"), N(1)}, "y = x^3 + x^2 + x + 1 "},
        Example{{1, 0, 0, 0}, {T("y = x^3")}, "y = x^3"},
        Example{{2, -3, 0, 5}, {T("y ="), N(2), T("x^3 -"), N(3), T("x^2 +"), N(5)},
                "y = 2 x^3 - 3 x^2 + 5 "},
        Example{{-2, 3, -1, 0}, {T("y ="), N(-2), T("x^3 +"), N(3), T("x^2 - x")},
                "y =-2 x^3 + 3 x^2 - x"},
        Example{{-1, 0, 0, -4}, {T("y = - x^3 -"), N(4)}, "y = - x^3 - 4 "},
        Example{{2, 1, -3, 4}, {T("y ="), N(2), T(" x^3 + x^2 -"), N(3), T("x +"), N(4)},
                "y = 2  x^3 + x^2 - 3 x + 4 "},
        Example{{2, 1, -3, -4}, {T("y ="), N(2), T("x^3 + x^2 -"), N(3), T("x -"), N(4)},
                "y = 2 x^3 + x^2 - 3 x - 4 "},
        Example{{-2, 1, -3, 4}, {T("y ="), N(-2), T("x^3 + x^2 -"), N(3), T("x +"), N(4)},
                "y =-2 x^3 + x^2 - 3 x + 4 "},
        Example{{1, -1, 0, 0}, {T("y = x^3 - x^2")}, "y = x^3 - x^2"},
        Example{{3, 0, 2, -1}, {T("y ="), N(3), T("x^3 +"), N(2), T("x -"), N(1)},
                "y = 3 x^3 + 2 x - 1 "},
        Example{{0.5, 0, 0, 0}, {T("y ="), N(0.5), T("x^3")}, "y = 0.5 x^3"},
        Example{{0, -2, 0, 0}, {T("y = -"), N(2), T("x^2")}, "y = - 2 x^2"},
        Example{{0, 0, 0, -5}, {T("y = -"), N(5)}, "y = - 5 "},
        Example{{0, 0, 0, 5}, {T("y ="), N(5)}, "y = 5 "},
        Example{{0, 0, 0, 0}, {T("y = 0")}, "y = 0"},
        Example{{0, 2, -3, 4}, {T("y ="), N(2), T("x^2 -"), N(3), T("x +"), N(4)},
                "y = 2 x^2 - 3 x + 4 "},
        Example{{0, -1, 1, -1}, {T("y = - x^2 + x -"), N(1)}, "y = - x^2 + x - 1 "},
        Example{{0, 1, 1, 1}, {T("y = x^2 + x +"), N(1)}, "y = x^2 + x + 1 "},
        Example{{0, 0, 2, 0}, {T("y ="), N(2), T("x")}, "y = 2 x"},
        Example{{0, 0, -1, 3}, {T("y = - x +"), N(3)}, "y = - x + 3 "},
        // The quadratic form keeps no extra blank: a is 0, not other positive.
        Example{{0, 1, -3, 4}, {T("y = x^2 -"), N(3), T("x +"), N(4)}, "y = x^2 - 3 x + 4 "}));

}  // namespace
