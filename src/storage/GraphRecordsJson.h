// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph records as JSON, for the recovery copy: an array with one object per record, its
// kind, its exact coefficients as "p/q" texts, its domain's typed bound texts, relations and
// flags, its colour, slot and magnification. Reading trusts nothing: a record of an unknown kind,
// with the wrong number of coefficients, a value that is no rational, a domain on a shape that
// has none, a colour, slot or magnification outside the program's range, or anything else no draw
// command could have made (a negative radius, a fraction of a thousand digits, a domain text
// longer than a text box holds) refuses the whole.
#pragma once

#include "GraphRecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

QByteArray GraphRecordsJson(const graphs::GraphRecords& records);

// The records of the JSON text; nothing when any of it is not a record the program could have
// drawn. The exact bound values of a domain are read again from its bound texts.
std::optional<graphs::GraphRecords> GraphRecordsFromJson(QByteArrayView json);
