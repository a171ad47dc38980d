// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters a teacher declares (文字定数): each one a letter with an exact value and the
// range and step of its slider, kept with the document.
#pragma once

#include "GraphRecord.h"

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace parameters {

using graphs::Rational;

// The letters a parameter may be named by, in the order a new one takes them.
inline const QString kNames = QStringLiteral("akmt");

struct Parameter {
    QChar name;
    Rational value = 1;
    Rational minimum = -5;
    Rational maximum = 5;
    Rational step = Rational(1, 10);

    friend bool operator==(const Parameter&, const Parameter&) = default;
};

// The declared parameters in the order of their declaration; no letter twice.
using Parameters = std::vector<Parameter>;

// The first letter of kNames that no parameter has; none when all are taken.
std::optional<QChar> FirstFreeName(const Parameters& parameters);

// The parameter of that name, or null.
const Parameter* Find(const Parameters& parameters, QChar name);
Parameter* Find(Parameters& parameters, QChar name);

// A text that the program's number rule reads as exactly this value, as a user would type it: a
// terminating decimal in plain digits ("3", "-0.25", "0.1"), any other value as a fraction
// ("1/3", "-2/7").
QString ExactText(const Rational& value);

// Whether a slider range can be used: minimum below maximum, a step above 0, and not more than
// kMostPositions steps from end to end.
constexpr int kMostPositions = 100000;
bool RangeIsUsable(const Rational& minimum, const Rational& maximum, const Rational& step);

// The slider's positions 0 .. LastPosition: minimum + k * step while it is not above maximum.
int LastPosition(const Parameter& parameter);
Rational ValueAt(const Parameter& parameter, int position);
// The position nearest to the value, within the slider's ends.
int PositionOf(const Parameter& parameter, const Rational& value);

}  // namespace parameters
