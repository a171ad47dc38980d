// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Parameter.h"

#include <algorithm>

namespace parameters {

namespace {

using boost::multiprecision::cpp_int;

// The number of decimal places of a terminating decimal, or none where the value does not
// terminate (its reduced denominator has a prime factor other than 2 and 5).
std::optional<unsigned> DecimalPlaces(cpp_int denominator)
{
    unsigned twos = 0;
    unsigned fives = 0;
    while (denominator % 2 == 0) {
        denominator /= 2;
        ++twos;
    }
    while (denominator % 5 == 0) {
        denominator /= 5;
        ++fives;
    }
    if (denominator != 1) {
        return std::nullopt;
    }
    return std::max(twos, fives);
}

}  // namespace

std::optional<QChar> FirstFreeName(const Parameters& parameters)
{
    for (const QChar name : kNames) {
        if (Find(parameters, name) == nullptr) {
            return name;
        }
    }
    return std::nullopt;
}

const Parameter* Find(const Parameters& parameters, QChar name)
{
    const auto found = std::find_if(parameters.begin(), parameters.end(),
                                    [name](const Parameter& p) { return p.name == name; });
    return found == parameters.end() ? nullptr : &*found;
}

Parameter* Find(Parameters& parameters, QChar name)
{
    return const_cast<Parameter*>(Find(std::as_const(parameters), name));
}

QString ExactText(const Rational& value)
{
    const cpp_int numerator = boost::multiprecision::numerator(value);
    const cpp_int denominator = boost::multiprecision::denominator(value);
    const std::optional<unsigned> places = DecimalPlaces(denominator);
    if (!places) {
        return QString::fromStdString(value.str());
    }
    const cpp_int scaled = boost::multiprecision::abs(numerator) *
                           boost::multiprecision::pow(cpp_int(10), *places) / denominator;
    std::string digits = scaled.str();
    if (*places > 0) {
        if (digits.size() <= *places) {
            digits.insert(0, *places + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - *places, 1, '.');
    }
    return QString::fromStdString((numerator < 0 ? "-" : "") + digits);
}

bool RangeIsUsable(const Rational& minimum, const Rational& maximum, const Rational& step)
{
    return minimum < maximum && step > 0 && (maximum - minimum) / step <= kMostPositions;
}

int LastPosition(const Parameter& parameter)
{
    if (!RangeIsUsable(parameter.minimum, parameter.maximum, parameter.step)) {
        return 0;
    }
    const Rational steps = (parameter.maximum - parameter.minimum) / parameter.step;
    return static_cast<int>(boost::multiprecision::numerator(steps) /
                            boost::multiprecision::denominator(steps));
}

Rational ValueAt(const Parameter& parameter, int position)
{
    return parameter.minimum + parameter.step * std::clamp(position, 0, LastPosition(parameter));
}

int PositionOf(const Parameter& parameter, const Rational& value)
{
    if (!RangeIsUsable(parameter.minimum, parameter.maximum, parameter.step)) {
        return 0;
    }
    const Rational steps = (value - parameter.minimum) / parameter.step;
    if (steps <= 0) {
        return 0;
    }
    // Rounded half up: floor(steps + 1/2).
    const Rational shifted = steps + Rational(1, 2);
    const cpp_int nearest =
        boost::multiprecision::numerator(shifted) / boost::multiprecision::denominator(shifted);
    const int last = LastPosition(parameter);
    return nearest >= last ? last : static_cast<int>(nearest);
}

}  // namespace parameters
