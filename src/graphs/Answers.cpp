// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Answers.h"

namespace graphs {

Answers AnswersOf(const GraphRecords& records)
{
    Answers out;
    for (const GraphRecord& record : records) {
        out.facts.push_back(KeyFacts(record));
    }
    out.intersections = Intersections(records);
    return out;
}

}  // namespace graphs
