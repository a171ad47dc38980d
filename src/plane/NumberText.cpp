// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include "ExactNumber.h"

#include <cmath>
#include <cstdio>
#include <string>

double ReadNumber(const QString& text) { return graphs::ReadDouble(text); }

QString PrintForm(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral(" NaN ");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral(" ∞ ") : QStringLiteral("-∞ ");
    }
    const double magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude != 0 && (magnitude >= 1e15 || magnitude < 1e-4)) {
        std::snprintf(buffer, sizeof buffer, "%.14E", magnitude);
        // Trim the mantissa's trailing zeros: "1.50000000000000E-07" -> "1.5E-07".
        std::string text(buffer);
        const auto e = text.find('E');
        std::string mantissa = text.substr(0, e);
        while (!mantissa.empty() && mantissa.back() == '0') {
            mantissa.pop_back();
        }
        if (!mantissa.empty() && mantissa.back() == '.') {
            mantissa.pop_back();
        }
        text = mantissa + text.substr(e);
        std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    } else {
        // In this range %.15G writes plain digits with a zero before the point.
        std::snprintf(buffer, sizeof buffer, "%.15G", magnitude);
    }
    QString out = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    out += QString::fromLatin1(buffer);
    out += QLatin1Char(' ');
    return out;
}
