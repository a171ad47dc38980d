// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mathematics as a textbook sets it, as a list of pieces: plain text, a variable (in italics), a
// superscript, a stacked fraction and a square root with its bar. The pieces say what is
// written; the paper renderer lays them out and paints them.
#pragma once

#include <QString>

#include <vector>

namespace view {

struct MathPiece;
using MathText = std::vector<MathPiece>;

struct MathPiece {
    enum class Kind {
        Text,         // upright characters: digits, signs, brackets, "≦"
        Variable,     // a letter in italics: x, y
        Superscript,  // raised and smaller: the 2 of x²
        Fraction,     // `over` stacked above a bar above `under`
        Root,         // √ with a bar over `text`, the radicand
    };
    Kind kind = Kind::Text;
    QString text;
    MathText over;
    MathText under;

    static MathPiece Plain(const QString& text) { return {Kind::Text, text, {}, {}}; }
    static MathPiece Italic(const QString& text) { return {Kind::Variable, text, {}, {}}; }
    static MathPiece Raised(const QString& text) { return {Kind::Superscript, text, {}, {}}; }
    static MathPiece Stacked(MathText over, MathText under)
    {
        return {Kind::Fraction, QString(), std::move(over), std::move(under)};
    }
    static MathPiece SquareRoot(const QString& radicand) { return {Kind::Root, radicand, {}, {}}; }

    friend bool operator==(const MathPiece&, const MathPiece&) = default;
};

// The minus sign of mathematics, U+2212.
inline constexpr char16_t kMinus = u'\u2212';

// The text as one line of characters, for a tool tip or a screen reader: superscript digits as
// "²", "³" (other exponents after "^"), a fraction as "a/b" (bracketed where a side has more
// than one term), a root as "√n".
QString PlainText(const MathText& text);

// Appends `more` to `text`.
void Append(MathText& text, const MathText& more);

}  // namespace view
