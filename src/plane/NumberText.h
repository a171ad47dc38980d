// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in text: how a text box's text is read as a number, and the print form in which a
// number item of a text statement is written.
#pragma once

#include <QString>

// The value of a text box: the number written at the start of its text, by the program's one
// number-reading rule (graphs::ReadDouble, which says it in full; graphs::ReadExact gives the same
// reading as an exact rational).
//  - Blanks, tabs and line feeds anywhere in the text are skipped; full-width digits, signs and
//    full stop, as the Japanese input method types them, read as their ASCII forms, and U+2212,
//    the dashes U+2010-2015 and U+30FC as a minus sign where a sign may stand.
//  - Then an optional sign, digits with at most one full stop and an optional exponent (E or D),
//    read up to the first character that does not fit: "1.2.3" is 1.2, "3abc" is 3, "1E" is 1.
//  - "&H" and "&O" introduce a hexadecimal or octal integer.
//  - A text that is exactly a fraction with a non-zero denominator reads as the quotient: "1/2"
//    is 0.5, while "1/0" is 1.
//  - Anything else, the empty text and a lone sign included, is 0; a value beyond the range of a
//    64-bit real reads as the largest finite value with its sign, one too small as 0.
// Never fails and never reads past the text.
double ReadNumber(const QString& text);

// The print form of a number item: a blank for a value that is zero or positive, a minus sign for
// a negative one, the digits of the absolute value, then one blank.
//  - Integral values up to 15 digits are written without a point: " 3 ", "-2 ", " 0 ".
//  - Other values with up to 15 significant digits and a zero before the point: " 0.5 ", "-0.25 ".
//  - Exponent form (mantissa, "E", sign, at least two digits) only where plain digits cannot show
//    the value in 15 significant places: magnitudes from 1E+15 up and below 1E-04 (" 1E+20 ",
//    " 1.5E-07 ").
//  - Infinite values print as the sign and "∞", a value that is not a number as " NaN ".
QString PrintForm(double value);
