// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ticks.h"

#include <cmath>

namespace view {

namespace {

// The decimals a step needs: 0 for 1, 2, 5 and above, 1 for 0.1 to 0.5, ...
int Decimals(double step)
{
    const double digits = -std::floor(std::log10(step) + 1e-9);
    return digits > 0 ? static_cast<int>(digits) : 0;
}

}  // namespace

double TickStep(double devicePerUnit, double minSpacing)
{
    if (!(devicePerUnit > 0) || !std::isfinite(devicePerUnit) || !(minSpacing > 0)) {
        return 1;
    }
    const double least = minSpacing / devicePerUnit;
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            if (mantissa * power >= least * (1 - 1e-12)) {
                return mantissa * power;
            }
        }
        power *= 10;
    }
}

double NextTickStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    if (mantissa < 1.5) {
        return 2 * power;
    }
    if (mantissa < 3.5) {
        return 5 * power;
    }
    return 10 * power;
}

std::vector<double> TickValues(double low, double high, double step, int maxCount)
{
    std::vector<double> values;
    if (!(step > 0) || !(low <= high) || !std::isfinite(low) || !std::isfinite(high)) {
        return values;
    }
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    if (!(last - first < maxCount)) {
        return values;
    }
    for (double k = first; k <= last; ++k) {
        values.push_back(k * step);
    }
    return values;
}

QString TickNumber(double value, double step)
{
    const int decimals = Decimals(step);
    QString text = QString::number(std::fabs(value), 'f', decimals);
    // 1.5 and 2, not 2.0.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    if (text.toDouble() == 0) {
        return QStringLiteral("0");
    }
    return value < 0 ? QChar(0x2212) + text : text;
}

}  // namespace view
