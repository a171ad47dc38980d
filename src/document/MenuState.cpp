// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuState.h"

std::optional<graphs::Kind> ShapeKind(MenuItem item)
{
    switch (item) {
    case MenuItem::MonoFunction:
        return graphs::Kind::Linear;
    case MenuItem::DiFunction:
        return graphs::Kind::Quadratic;
    case MenuItem::TriFunction:
        return graphs::Kind::Cubic;
    case MenuItem::X:
        return graphs::Kind::VerticalLine;
    case MenuItem::Circle:
        return graphs::Kind::Circle;
    case MenuItem::Sphere:
        return graphs::Kind::Ellipse;
    case MenuItem::Print:
    case MenuItem::Clear:
    case MenuItem::Upon:
    case MenuItem::Save:
    case MenuItem::Opt:
        break;
    }
    return std::nullopt;
}

MenuMarks MenusOf(const DocumentCourse& course)
{
    MenuMarks marks;
    for (int slot = 0; slot < kMenuItemCount; ++slot) {
        const auto item = static_cast<MenuItem>(slot);
        bool usable = course.begun;
        if (item == MenuItem::Upon) {
            usable = course.begun && !course.saved;
        } else if (item == MenuItem::Clear) {
            usable = course.clearable;
        }
        const std::optional<graphs::Kind> kind = ShapeKind(item);
        marks.enabled |= usable ? MenuMarks::Bit(item) : 0;
        marks.checked |= kind && course.chose(*kind) ? MenuMarks::Bit(item) : 0;
    }
    return marks;
}
