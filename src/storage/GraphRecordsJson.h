// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph records as JSON, for the recovery copy: an array with one object per record, its
// kind, its exact coefficients as "p/q" texts, its domain's typed bound texts, relations and
// flags, its colour, slot and magnification, for a circle or an ellipse whether its marks were
// drawn, and where it has them what drawing it again takes: the options the draw read, its texts
// with a parameter and the pixels 図に書き込む wrote after it. Reading trusts nothing: a record of an
// unknown kind, with the wrong number of coefficients or texts, a value that is no rational, a
// domain on a shape that has none, a colour, slot, magnification or mark outside the program's
// range, a text longer than a text box holds, or a record without a parameter that no draw command
// could have made (a negative radius, a fraction of a thousand digits) refuses the whole. A record
// with a parameter may hold a value where its check fails (the graph is then left out of the
// picture); the recovery copy checks that its numbers are its texts at the parameters' values.
// The written points likewise: an array of their places, colours and texts, refused whole where
// one could not have been written on the canvas.
#pragma once

#include "GraphRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>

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

// An exact rational written as "p" or "p/q" (integers of at most 1000 digits each, q not 0).
QString RationalJson(const graphs::Rational& value);
std::optional<graphs::Rational> RationalFromJson(const QJsonValue& value);
