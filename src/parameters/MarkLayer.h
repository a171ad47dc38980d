// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The points that 図に書き込む writes, kept as pixels with the graph records, so that the canvas,
// drawn again from the records, shows them again on top.
#pragma once

#include "GraphRecord.h"
#include "PointMarks.h"

#include <vector>

class Canvas;
struct AppState;

// Writes the marks of the points onto the canvas, exactly as WritePointMarks does, and returns
// every pixel they set in its palette colour, those that kept their colour (a dot on a curve of
// its own colour) included; written gets what WritePointMarks wrote, for the paper outputs.
std::vector<graphs::MarkPixel> WriteMarks(Canvas& canvas, const AppState& state,
                                          const std::vector<NamedPoint>& points,
                                          graphs::WrittenPoints& written);

// Sets the pixels that the records keep from 図に書き込む, in the records' order.
void WriteMarksAgain(Canvas& canvas, const graphs::GraphRecords& records);
