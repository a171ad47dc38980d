// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that hold a declared parameter: a coefficient or bound box may hold a polynomial of
// degree 2 at most in one parameter, with rational coefficients ("a", "-2a", "a+1", "-a/2",
// "(a-1)/2", "2-a", "a^2", "a²", "-a^2+1"). Every other text reads by the program's number rule,
// exactly as it did before any parameter was declared.
#pragma once

#include "Parameter.h"
#include "Symbolic.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace parameters {

struct ParametricText {
    QChar parameter;
    Poly polynomial;
};

// The reading of a text as a polynomial in a declared parameter:
//  - Blanks, tabs and line feeds are skipped; the full-width forms of ASCII read as ASCII (NFKC),
//    U+2212, the dashes U+2010-2015 and U+30FC as a minus sign and "²" as "^2", as in the number
//    rule.
//  - Numbers are the number rule's decimals ("2", "0.5", "1E2"), read exactly; the parameter is
//    one of the declared letters. A number or a bracket followed by the letter or a bracket
//    multiplies it ("2a", "3(a-1)"), as does "*"; "/" divides by a non-zero constant; "^" raises
//    to the power 0, 1 or 2; "+" and "-" add and subtract, and one sign may lead; brackets go 32
//    deep at most.
//  - The text must name exactly one declared parameter and nothing else, and be of degree 2 at
//    most in it; otherwise it is no parametric text and reads by the number rule.
std::optional<ParametricText> ReadParametric(const QString& text, const Parameters& declared);

// The text as the plotters read it: a parametric text becomes its value at the parameter's
// value, written so that the number rule reads exactly that value (ExactText); any other text
// stays as it is.
QString ReadableText(const QString& text, const Parameters& declared);

// A dialog's texts as typed and as the plotters read them.
struct DialogTexts {
    QStringList typed;
    QStringList read;
    bool parametric = false;  // some text holds a parameter
};
DialogTexts ReadDialogTexts(const QStringList& typed, const Parameters& declared);

}  // namespace parameters
