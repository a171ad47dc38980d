// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula labels of the three polynomials, fed with coefficients read from text the way the
// dialogs read their boxes ("a;b;c;d", each field by the number reader). Whatever the label looks
// like, it must state the same polynomial: parsed back, every coefficient matches the one given to
// 15 significant digits. The cubic with a = 0 is labelled as the quadratic of the rest.

#include "DiLabel.h"
#include "FuzzCheck.h"
#include "MonoLabel.h"
#include "NumberText.h"
#include "TriLabel.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using Coefficients = std::array<double, 4>;  // by power: x^0, x^1, x^2, x^3

bool IsNumberChar(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('E');
}

// Parses "y =" followed by terms like "- 2.5x^3 + x^2 - 3x + 1E+20" (blanks anywhere) into the
// coefficients by power; false if the text is not of that shape.
bool ParseLabel(const QString& label, Coefficients& out)
{
    out = {0, 0, 0, 0};
    QString s = label;
    s.remove(QLatin1Char(' '));
    if (!s.startsWith(QLatin1String("y="))) {
        return false;
    }
    qsizetype i = 2;
    bool first = true;
    while (i < s.size()) {
        double sign = 1;
        if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')) {
            sign = s[i] == QLatin1Char('-') ? -1 : 1;
            ++i;
        } else if (!first) {
            return false;
        }
        const qsizetype start = i;
        while (i < s.size() && (IsNumberChar(s[i]) ||
                                ((s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')) &&
                                 s[i - 1] == QLatin1Char('E')))) {
            ++i;
        }
        double coef = start == i ? 1 : ReadNumber(s.mid(start, i - start));
        int power = 0;
        if (i < s.size() && s[i] == QLatin1Char('x')) {
            power = 1;
            ++i;
            if (s.mid(i, 2) == QLatin1String("^2") || s.mid(i, 2) == QLatin1String("^3")) {
                power = s[i + 1].digitValue();
                i += 2;
            }
        } else if (start == i) {
            return false;
        }
        out[static_cast<std::size_t>(power)] += sign * coef;
        first = false;
    }
    return !first;
}

bool Close(double got, double want)
{
    return std::fabs(got - want) <= 6e-15 * std::fabs(want) + 1e-300;
}

void CheckLabel(const char* what, const Statement& label, const Coefficients& want)
{
    const QByteArray text = StatementText(label).toUtf8();
    for (const StatementItem& item : label) {
        FUZZ_CHECK(item.kind == StatementItem::Kind::Text || std::isfinite(item.number),
                   "%s: \"%s\" has a number item %g", what, text.constData(), item.number);
    }
    Coefficients got;
    FUZZ_CHECK(ParseLabel(StatementText(label), got), "%s: \"%s\" is no polynomial", what,
               text.constData());
    for (std::size_t p = 0; p < want.size(); ++p) {
        FUZZ_CHECK(Close(got[p], want[p]), "%s: \"%s\" states %.17g for x^%zu, not %.17g", what,
                   text.constData(), got[p], p, want[p]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList fields = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                                 static_cast<qsizetype>(size))
                                   .split(QLatin1Char(';'));
    std::array<double, 4> v{0, 0, 0, 0};
    for (qsizetype i = 0; i < fields.size() && i < 4; ++i) {
        v[static_cast<std::size_t>(i)] = ReadNumber(fields[i]);
    }
    const auto [a, b, c, d] = v;

    CheckLabel("MonoFunctionLabel", MonoFunctionLabel(a, b), {b, a, 0, 0});
    const Statement di = DiFunctionLabel(a, b, c);
    CheckLabel("DiFunctionLabel", di, {c, b, a, 0});
    for (const StatementItem& item : di) {
        FUZZ_CHECK(item.kind == StatementItem::Kind::Text || item.number >= 0,
                   "DiFunctionLabel(%.17g, %.17g, %.17g) has the number item %.17g", a, b, c,
                   item.number);
    }
    CheckLabel("TriFunctionLabel", TriFunctionLabel(a, b, c, d), {d, c, b, a});
    FUZZ_CHECK(StatementText(TriFunctionLabel(0, b, c, d)) == StatementText(DiFunctionLabel(b, c, d)),
               "TriFunctionLabel(0, %.17g, %.17g, %.17g) is not the quadratic label", b, c, d);
    return 0;
}
