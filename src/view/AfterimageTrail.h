// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 残像: the graphs that a parameter moves, kept at their last few earlier values and drawn fainter
// the older they are.
#pragma once

#include "GraphRecord.h"
#include "Parameter.h"
#include "PlaneRenderer.h"

#include <deque>
#include <vector>

class AfterimageTrail {
public:
    // The copies kept, the newest at kNewestOpacity and each older one fainter, down to
    // kOldestOpacity.
    static constexpr int kKept = 8;
    static constexpr double kNewestOpacity = 0.4;
    static constexpr double kOldestOpacity = 0.1;

    // After a move of a value: keeps, from what was shown before it, each graph that uses a
    // parameter and has moved. Nothing is kept when the graphs themselves changed in number.
    void moved(const graphs::GraphRecords& before, const graphs::GraphRecords& now,
               const parameters::Parameters& declared);
    void clear() { kept_.clear(); }
    std::size_t size() const { return kept_.size(); }
    // The copies to draw, the oldest first.
    std::vector<Afterimage> drawn() const;

private:
    std::deque<std::vector<graphs::GraphRecord>> kept_;  // the newest first
};
