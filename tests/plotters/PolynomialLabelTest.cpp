// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula labels of the linear function and the quadratic, over every sign case.
#include "DiLabel.h"
#include "MonoLabel.h"
#include "StatementPrinter.h"

#include <gtest/gtest.h>


namespace {

StatementItem T(const char* text) { return StatementItem::Text(QString::fromUtf8(text)); }
StatementItem N(double value) { return StatementItem::Number(value); }

// The linear table: a = 1, 0, -1, other (2.5 and -2) against b > 0, b = 0, b < 0.
struct MonoCase {
    double a;
    double b;
    Statement items;
    const char* shows;
};

class MonoLabelCases : public ::testing::TestWithParam<MonoCase> {};

TEST_P(MonoLabelCases, WritesTheTableCell)
{
    const MonoCase& c = GetParam();
    const Statement label = MonoFunctionLabel(c.a, c.b);
    EXPECT_EQ(label, c.items);
    EXPECT_EQ(StatementText(label), QString::fromUtf8(c.shows));
}

INSTANTIATE_TEST_SUITE_P(
    , MonoLabelCases,
    ::testing::Values(
        MonoCase{1, 3, {T("y = x +"), N(3)}, "y = x + 3 "},
        MonoCase{1, 0, {T("y = x")}, "y = x"},
        MonoCase{1, -3, {T("y = x -"), N(3)}, "y = x - 3 "},
        MonoCase{0, 3, {T("y ="), N(3)}, "y = 3 "},
        MonoCase{0, 0, {T("y ="), N(0)}, "y = 0 "},
        MonoCase{0, -3, {T("y = -"), N(3)}, "y = - 3 "},
        MonoCase{-1, 3, {T("y = - x +"), N(3)}, "y = - x + 3 "},
        MonoCase{-1, 0, {T("y = - x")}, "y = - x"},
        MonoCase{-1, -2, {T("y = - x -"), N(2)}, "y = - x - 2 "},
        MonoCase{2, 3, {T("y ="), N(2), T("x +"), N(3)}, "y = 2 x + 3 "},
        MonoCase{-2, 3, {T("y ="), N(-2), T("x +"), N(3)}, "y =-2 x + 3 "},
        MonoCase{2.5, 0, {T("y ="), N(2.5), T("x")}, "y = 2.5 x"},
        MonoCase{2.5, -1, {T("y ="), N(2.5), T("x -"), N(1)}, "y = 2.5 x - 1 "}));

// The quadratic: 5 cases of a, 5 of b and 3 of c, each cell assembled from the fragments that
// the rows and columns of the label table share; adjacent literals form one text item.
struct Fragment {
    const char* name;
    double value;
    Statement items;
};

// a not 0: the start of the label.
const Fragment kLeadingA[] = {
    {"A1", 1, {T("y = x^2")}},
    {"A2", 2.5, {T("y ="), N(2.5), T("x^2")}},
    {"Aminus1", -1, {T("y = - x^2")}},
    {"Aminus2", -2.5, {T("y = -"), N(2.5), T("x^2")}},
};
// b after the x^2 term, and b as the first term when a = 0.
const Fragment kFollowingB[] = {
    {"B1", 1, {T(" + x")}},
    {"B2", 1.5, {T(" +"), N(1.5), T("x")}},
    {"B0", 0, {}},
    {"Bminus1", -1, {T(" - x")}},
    {"Bminus2", -1.5, {T(" -"), N(1.5), T("x")}},
};
const Fragment kLeadingB[] = {
    {"B1", 1, {T("y = x")}},
    {"B2", 1.5, {T("y ="), N(1.5), T("x")}},
    {"B0", 0, {T("y =")}},
    {"Bminus1", -1, {T("y = - x")}},
    {"Bminus2", -1.5, {T("y = -"), N(1.5), T("x")}},
};
// c after another term, and c alone.
const Fragment kFollowingC[] = {
    {"C3", 3, {T(" +"), N(3)}},
    {"C0", 0, {}},
    {"Cminus3", -3, {T(" -"), N(3)}},
};
const Fragment kAloneC[] = {
    {"C3", 3, {N(3)}},
    {"C0", 0, {T(" 0")}},
    {"Cminus3", -3, {T(" -"), N(3)}},
};

Statement Join(std::initializer_list<const Statement*> parts)
{
    Statement out;
    for (const Statement* part : parts) {
        for (const StatementItem& item : *part) {
            if (item.kind == StatementItem::Kind::Text && !out.empty() &&
                out.back().kind == StatementItem::Kind::Text) {
                out.back().text += item.text;
            } else {
                out.push_back(item);
            }
        }
    }
    return out;
}

struct DiCase {
    std::string name;
    double a, b, c;
    Statement items;
};

std::vector<DiCase> AllDiCases()
{
    std::vector<DiCase> cases;
    for (const Fragment& b : kFollowingB) {
        for (const Fragment& c : kFollowingC) {
            for (const Fragment& a : kLeadingA) {
                cases.push_back({std::string(a.name) + b.name + c.name, a.value, b.value, c.value,
                                 Join({&a.items, &b.items, &c.items})});
            }
        }
    }
    for (std::size_t i = 0; i < std::size(kLeadingB); ++i) {
        const Fragment& b = kLeadingB[i];
        for (std::size_t j = 0; j < std::size(kFollowingC); ++j) {
            const Fragment& c = b.value == 0 ? kAloneC[j] : kFollowingC[j];
            cases.push_back({std::string("A0") + b.name + c.name, 0, b.value, c.value,
                             Join({&b.items, &c.items})});
        }
    }
    return cases;
}

class DiLabelCases : public ::testing::TestWithParam<DiCase> {};

TEST_P(DiLabelCases, WritesTheTableCell)
{
    const DiCase& c = GetParam();
    const Statement label = DiFunctionLabel(c.a, c.b, c.c);
    EXPECT_EQ(label, c.items);
    for (const StatementItem& item : label) {
        if (item.kind == StatementItem::Kind::Number) {
            EXPECT_GE(item.number, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DiLabelCases, ::testing::ValuesIn(AllDiCases()),
                         [](const auto& info) { return info.param.name; });

// Worked readings of the label, as a person sees them on the canvas.
TEST(DiLabel, ReadsAsTheUsualPolynomial)
{
    struct Reading {
        double a, b, c;
        const char* shows;
    };
    for (const Reading& r : {Reading{2, -3, 4, "y = 2 x^2 - 3 x + 4 "},
                             Reading{-1, 1, -1, "y = - x^2 + x - 1 "},
                             Reading{1, 0, 0, "y = x^2"},
                             Reading{1, 1, 1, "y = x^2 + x + 1 "},
                             Reading{1, 0, -4, "y = x^2 - 4 "},
                             Reading{0, 0, 0, "y = 0"},
                             Reading{0, 0, -5, "y = - 5 "},
                             Reading{0, 0, 5, "y = 5 "},
                             Reading{0, 2, 0, "y = 2 x"},
                             Reading{0, -1, 3, "y = - x + 3 "},
                             Reading{-2, 0, 0, "y = - 2 x^2"},
                             Reading{1, -1, 0, "y = x^2 - x"},
                             Reading{1.5, 0, 0, "y = 1.5 x^2"}}) {
        EXPECT_EQ(StatementText(DiFunctionLabel(r.a, r.b, r.c)), QString::fromUtf8(r.shows))
            << r.a << " " << r.b << " " << r.c;
    }
    EXPECT_EQ(DiFunctionLabel(2, -3, 4),
              (Statement{T("y ="), N(2), T("x^2 -"), N(3), T("x +"), N(4)}));
}

}  // namespace
