// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointsOfInterest.h"


#include <algorithm>

namespace graphs {

std::vector<PointOfInterest> PointsOfInterest(const Answers& answers)
{
    std::vector<PointOfInterest> out;
    const auto add = [&out](const PointOfInterest& candidate) {
        const bool listed = std::any_of(out.begin(), out.end(), [&](const PointOfInterest& p) {
            return p.point.xText == candidate.point.xText && p.point.yText == candidate.point.yText;
        });
        if (!listed) {
            out.push_back(candidate);
        }
    };
    for (std::size_t i = 0; i < answers.facts.size(); ++i) {
        for (const Fact& fact : answers.facts[i]) {
            for (const FactPoint& point : fact.points) {
                add({point, static_cast<int>(i), fact.kind, std::nullopt});
            }
        }
    }
    for (const Intersection& pair : answers.intersections) {
        for (const FactPoint& point : pair.points) {
            add({point, pair.first, std::nullopt, pair.second});
        }
    }
    return out;
}

std::vector<PointOfInterest> PointsOfInterest(const GraphRecords& records)
{
    return PointsOfInterest(AnswersOf(records));
}

}  // namespace graphs
