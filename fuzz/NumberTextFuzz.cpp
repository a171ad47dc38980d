// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader on any text, and the print form read back.
//  - ReadNumber never fails and always gives a finite value.
//  - PrintForm of a finite value is a blank or a minus sign, the digits, one blank; reading it
//    back gives the value to 15 significant digits.

#include "FuzzCheck.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

void CheckPrintForm(double value)
{
    const QString text = PrintForm(value);
    const QByteArray utf8 = text.toUtf8();
    if (!std::isfinite(value)) {
        return;
    }
    FUZZ_CHECK(text.size() >= 3, "PrintForm(%.17g) = \"%s\"", value, utf8.constData());
    FUZZ_CHECK(text.front() == QLatin1Char(std::signbit(value) && value != 0 ? '-' : ' '),
               "PrintForm(%.17g) = \"%s\"", value, utf8.constData());
    FUZZ_CHECK(text.back() == QLatin1Char(' ') && text[text.size() - 2] != QLatin1Char(' '),
               "PrintForm(%.17g) = \"%s\"", value, utf8.constData());
    FUZZ_CHECK(!text.mid(1, text.size() - 2).contains(QLatin1Char(' ')),
               "PrintForm(%.17g) = \"%s\"", value, utf8.constData());
    const double back = ReadNumber(text);
    FUZZ_CHECK(std::fabs(back - value) <= 6e-15 * std::fabs(value) + 1e-320,
               "PrintForm(%.17g) = \"%s\" reads back as %.17g", value, utf8.constData(), back);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           static_cast<qsizetype>(size));
    const double read = ReadNumber(text);
    FUZZ_CHECK(std::isfinite(read), "ReadNumber(\"%s\") = %.17g",
               text.toUtf8().constData(), read);
    CheckPrintForm(read);

    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckPrintForm(raw);
    }
    return 0;
}
