// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plane as a PNG picture of any size, drawn a band of rows at a time and written as it goes,
// so that a picture of tens of millions of pixels is never held whole: in monochrome as 8-bit
// grey; in colour with a palette of its own colours where it has at most 256 (one ink: black, or
// every graph in one colour), otherwise, as the smooth edges of several inks give, in full
// colour. Every pixel is the one that drawing the plane whole gives.
#pragma once

#include "PlaneExport.h"

class QIODevice;

// Writes the scene as a PNG picture side x side pixels at dpi, drawn in `style`. False when a
// write failed or the export was cancelled (progress->cancelled() tells which).
bool WritePlanePng(QIODevice& device, const PlaneScene& scene, const PlaneStyle& style, int side,
                   int dpi, ExportProgress* progress);
