// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menus as the document's course shows them: every item of the main window whose state
// changes, enabled and checked, for each course a run can reach.
#include "MenuState.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using graphs::Kind;

const char* const kNames[kMenuItemCount] = {
    "menuPrint",       "menuClear", "menuUpon",   "menuSave",   "menuMonoFunction", "menuDiFunction",
    "menuTriFunction", "menuX",     "menuCircle", "menuSphere", "menuOpt",
};

struct MenuRow {
    const char* name;
    DocumentCourse course;
    QStringList enabled;
    QStringList checked;
};

void PrintTo(const MenuRow& row, std::ostream* out) { *out << row.name; }

DocumentCourse Course(bool begun, bool saved, bool clearable, std::initializer_list<Kind> chosen = {})
{
    DocumentCourse course;
    course.begun = begun;
    course.saved = saved;
    course.clearable = clearable;
    for (Kind kind : chosen) {
        course.choose(kind);
    }
    return course;
}

const QStringList kShapes = {"menuMonoFunction", "menuDiFunction", "menuTriFunction",
                             "menuX",            "menuCircle",     "menuSphere"};
// What a begun document offers besides the overwrite save and the clear.
const QStringList kBegun = QStringList{"menuPrint", "menuSave"} + kShapes + QStringList{"menuOpt"};

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

class MenusOfTest : public ::testing::TestWithParam<MenuRow> {};

TEST_P(MenusOfTest, ShowsTheCourse)
{
    const MenuMarks marks = MenusOf(GetParam().course);
    QStringList enabled;
    QStringList checked;
    for (int slot = 0; slot < kMenuItemCount; ++slot) {
        const auto item = static_cast<MenuItem>(slot);
        if (marks.isEnabled(item)) {
            enabled << kNames[slot];
        }
        if (marks.isChecked(item)) {
            checked << kNames[slot];
        }
    }
    EXPECT_EQ(Sorted(enabled), Sorted(GetParam().enabled));
    EXPECT_EQ(Sorted(checked), Sorted(GetParam().checked));
}

INSTANTIATE_TEST_SUITE_P(
    Courses, MenusOfTest,
    ::testing::Values(
        MenuRow{"AtStart", Course(false, false, false), {}, {}},
        MenuRow{"NewGraph", Course(true, false, false), kBegun + QStringList{"menuUpon"}, {}},
        MenuRow{"Drawn", Course(true, false, true), kBegun + QStringList{"menuUpon", "menuClear"},
                {}},
        MenuRow{"SavedAfterADraw", Course(true, true, true), kBegun + QStringList{"menuClear"}, {}},
        MenuRow{"ClearedAfterASave", Course(true, true, false), kBegun, {}},
        // An open during a new graph makes only the clear usable; it needs nothing else.
        MenuRow{"ClearableAlone", Course(false, false, true), {"menuClear"}, {}},
        MenuRow{"SavedBeforeBegunIsNoSave", Course(false, true, false), {}, {}},
        MenuRow{"ChosenDialogs",
                Course(true, false, true, {Kind::Linear, Kind::Circle, Kind::Ellipse}),
                kBegun + QStringList{"menuUpon", "menuClear"},
                {"menuMonoFunction", "menuCircle", "menuSphere"}},
        MenuRow{"EveryDialogChosen",
                Course(true, true, false,
                       {Kind::Linear, Kind::Quadratic, Kind::Cubic, Kind::VerticalLine,
                        Kind::Circle, Kind::Ellipse}),
                kBegun, kShapes}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
