// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ends of a graph's domain as a textbook marks them: a closed end (≦) is a filled dot ●, an
// open end (<) an empty circle ○, each at the curve's point over the bound.
#pragma once

#include "GraphRecord.h"

#include <vector>

namespace view {

enum class EndMark { Filled, Empty };

struct DomainEnd {
    double x = 0;
    double y = 0;
    EndMark mark = EndMark::Filled;

    friend bool operator==(const DomainEnd&, const DomainEnd&) = default;
};

// The marked ends of the record's solid domain, lower end first: none for a graph drawn solid
// throughout, for a side without a bound and for a domain over which nothing was drawn; one
// filled dot for a domain of a single point.
std::vector<DomainEnd> DomainEnds(const graphs::GraphRecord& record);

}  // namespace view
