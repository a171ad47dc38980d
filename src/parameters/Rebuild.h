// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas drawn again from the document when a parameter's value changes: the background
// picture, then every graph record in order, replayed through the shape dialogs' own plotters and
// draw sequence at the parameters' values, then the pixels that 図に書き込む wrote. It gives the
// pixels that drawing the same numbers afresh gives.
#pragma once

#include "GraphRecord.h"

#include <vector>

class Canvas;
struct AppState;

// Whether the graph's dialog would draw it as its record now reads: every check that its draw
// makes (the cubic's range of a, a radius not below 0, ellipse coefficients above 0, a domain
// without contradiction or a single point) lets it through.
bool Drawable(const graphs::GraphRecord& record);

// Brings the state's graph records to the parameters' values and draws the canvas again from
// them. A graph whose check fails at these values is left out of the picture, without a
// message; the indices of those graphs are returned. The graph count, the next colour and the
// other document state stay as they are.
std::vector<int> RebuildCanvas(Canvas& canvas, AppState& state);
