// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How GoogleTest prints a statement item in a failure message: a text in quotes, a number as it is.
#pragma once

#include "Statement.h"

#include <ostream>

inline void PrintTo(const StatementItem& item, std::ostream* os)
{
    if (item.kind == StatementItem::Kind::Text) {
        *os << '"' << item.text.toStdString() << '"';
    } else {
        *os << item.number;
    }
}
