// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one number-reading rule for text boxes, giving both the 64-bit real that the
// plotters draw with and the exact rational that the graph records keep. Both come from the same
// reading of the text, so they can never disagree on what was typed.
#pragma once

#include "GraphRecord.h"

#include <QString>

namespace graphs {

// The rule, for both results:
//  - Blanks, tabs and line feeds anywhere in the text are skipped.
//  - The full-width forms of ASCII (U+FF01-FF5E, as the Japanese input method types digits,
//    signs, the full stop, letters and the slash) read as their ASCII characters (NFKC).
//  - Where a sign may stand (before the digits, after the exponent letter), U+2212, the dashes
//    U+2010-2015 and U+30FC read as a minus sign: "ー２" is -2.
//  - Then an optional sign, ASCII digits with at most one full stop (whatever the locale) and an
//    optional exponent (E or D in either case, optional sign, digits), read up to the first
//    character that does not fit: "1.2.3" is 1.2, "3abc" is 3, "1E" is 1.
//  - "&H" and "&O" (either case) introduce a non-negative hexadecimal or octal integer; "&H" with
//    no digit is 0.
//  - A text that is exactly a fraction, a number, "/" and a number with a non-zero value and
//    nothing else, reads as their quotient: "-2/3", "1 / 2". "1/0" and "1/2x" read as 1.
//  - Anything else, the empty text and a lone sign included, is 0.
//  - A value beyond the range of a 64-bit real reads as the largest finite value with its sign
//    ("1E999" is 1.7976931348623157E+308); one too small to represent reads as 0.
// Never fails and never reads past the text.
double ReadDouble(const QString& text);

// One character as the rule sees it: skipped (a blank, a tab, a line feed), a minus sign where a
// sign may stand (U+2212, the dashes U+2010-2015, U+30FC), or the character itself, the
// full-width forms of ASCII as their ASCII characters.
struct RuleCharacter {
    enum class Kind { Skipped, Minus, Plain };
    Kind kind = Kind::Plain;
    char16_t c = 0;
};
RuleCharacter AsTheRuleReadsIt(QChar character);

// The same reading, exact: "0.1" is 1/10 and "1/3" is 1/3, not the nearest reals. Where the rule
// gives the largest finite value or 0 because the number is beyond the range of a 64-bit real,
// the exact value is that real too, and a mantissa of more than 100 significant digits is taken
// as the real it reads as, so that the value always means what the draw drew and stays small
// enough to compute with.
Rational ReadExact(const QString& text);

}  // namespace graphs
