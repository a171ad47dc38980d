// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph records as JSON, for the recovery copy: an array with one object per record, its
// kind, its exact coefficients as "p/q" texts, its domain's typed bound texts, relations and
// flags, its colour, slot and magnification, and for a circle or an ellipse whether its marks
// were drawn. Reading trusts nothing: a record of an unknown kind, with the wrong number of
// coefficients, a value that is no rational, a domain on a shape that has none, or a colour, slot
// or magnification outside the program's range refuses the whole. The written points likewise:
// an array of their places, colours and texts, refused whole where one could not have been
// written on the canvas.
#pragma once

#include "GraphRecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

QByteArray GraphRecordsJson(const graphs::GraphRecords& records);

// Whether the records' JSON holds the circles' and ellipses' marks; the JSON of an earlier copy
// did not, and its records are read with no marks.
enum class RecordMarks { Kept, NotKept };

// The records of the JSON text; nothing when any of it is not a record the program could have
// drawn. The exact bound values of a domain are read again from its bound texts.
std::optional<graphs::GraphRecords> GraphRecordsFromJson(QByteArrayView json,
                                                         RecordMarks marks = RecordMarks::Kept);

QByteArray WrittenPointsJson(const graphs::WrittenPoints& points);
// The written points of the JSON text; nothing when any of it is not a point that 図に書き込む
// could have written.
std::optional<graphs::WrittenPoints> WrittenPointsFromJson(QByteArrayView json);
