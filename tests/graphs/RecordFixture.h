// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Graph records made from the texts as a user types them into the dialogs.
#pragma once

#include "ExactNumber.h"
#include "GraphRecord.h"
#include "SolidDomain.h"

#include <initializer_list>

namespace graphs::testing {

inline std::vector<Rational> Read(std::initializer_list<const char*> texts)
{
    std::vector<Rational> out;
    for (const char* text : texts) {
        out.push_back(ReadExact(QString::fromUtf8(text)));
    }
    return out;
}

inline GraphRecord Record(Kind kind, std::initializer_list<const char*> texts)
{
    GraphRecord record;
    record.kind = kind;
    record.coefficients = Read(texts);
    return record;
}

// A polynomial drawn with the domain entry on: "low", its relation, x, the relation, "high".
inline GraphRecord WithDomain(GraphRecord record, const char* low, Relation lower, Relation upper,
                              const char* high)
{
    record.domain = MakeDomain(QString::fromUtf8(low), QString::fromUtf8(high), lower, upper,
                               true, false);
    return record;
}

}  // namespace graphs::testing
