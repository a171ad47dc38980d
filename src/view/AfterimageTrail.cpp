// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AfterimageTrail.h"

#include "ParametricRecord.h"

void AfterimageTrail::moved(const graphs::GraphRecords& before, const graphs::GraphRecords& now,
                            const parameters::Parameters& declared)
{
    if (before.size() != now.size()) {
        return;
    }
    std::vector<graphs::GraphRecord> copies;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (before[i] != now[i] && !parameters::ParametersUsed(before[i], declared).isEmpty()) {
            copies.push_back(before[i]);
        }
    }
    if (copies.empty()) {
        return;
    }
    kept_.push_front(std::move(copies));
    if (kept_.size() > static_cast<std::size_t>(kKept)) {
        kept_.pop_back();
    }
}

std::vector<Afterimage> AfterimageTrail::drawn() const
{
    std::vector<Afterimage> out;
    for (std::size_t age = kept_.size(); age-- > 0;) {
        const double opacity = kNewestOpacity - (kNewestOpacity - kOldestOpacity) *
                                                    static_cast<double>(age) / (kKept - 1);
        for (const graphs::GraphRecord& record : kept_[age]) {
            out.push_back({record, opacity});
        }
    }
    return out;
}
