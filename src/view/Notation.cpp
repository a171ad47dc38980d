// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notation.h"

#include "NumberText.h"
#include "SolidDomain.h"

#include <QStringList>

#include <optional>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

namespace view {

namespace {

using graphs::Integer;
using graphs::Kind;
using graphs::Rational;

// The longest numerator or denominator written as a fraction, and the longest integer written
// in digits; longer ones are written as decimals.
constexpr int kLongestFractionPart = 6;
constexpr int kLongestInteger = 15;

const QString kMinusText = QString(QChar(kMinus));

// Appends a piece, joining plain text to plain text before it.
void Push(MathText& out, const MathPiece& piece)
{
    if (piece.kind == MathPiece::Kind::Text && !out.empty() &&
        out.back().kind == MathPiece::Kind::Text) {
        out.back().text += piece.text;
        return;
    }
    if (piece.kind == MathPiece::Kind::Text && piece.text.isEmpty()) {
        return;
    }
    out.push_back(piece);
}

void PushAll(MathText& out, const MathText& more)
{
    for (const MathPiece& piece : more) {
        Push(out, piece);
    }
}

void PushText(MathText& out, const QString& text) { Push(out, MathPiece::Plain(text)); }

QString Minuses(QString text) { return text.replace(u'-', QChar(kMinus)); }

// A decimal as the program prints it ("-1.5", "1E+20", "2.5E-07"), with the minus sign and the
// exponent raised after "×10".
MathText DecimalNotation(const QString& decimal)
{
    MathText out;
    const qsizetype e = decimal.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e < 0) {
        PushText(out, Minuses(decimal));
        return out;
    }
    QString exponent = decimal.mid(e + 1);
    const bool negative = exponent.startsWith(u'-');
    if (exponent.startsWith(u'+') || negative) {
        exponent.remove(0, 1);
    }
    while (exponent.size() > 1 && exponent.startsWith(u'0')) {
        exponent.remove(0, 1);
    }
    PushText(out, Minuses(decimal.left(e)) + QStringLiteral("×10"));
    Push(out, MathPiece::Raised((negative ? kMinusText : QString()) + exponent));
    return out;
}

// Whether a textbook writes the positive rational with this denominator as a fraction rather
// than as a decimal.
bool WrittenAsFraction(const Integer& denominator)
{
    Integer rest = denominator;
    for (const int factor : {2, 5}) {
        while (rest % factor == 0) {
            rest /= factor;
        }
    }
    return rest != 1 || denominator <= 8;
}

MathText Variable(const char* letter, int power = 1)
{
    MathText out{MathPiece::Italic(QString::fromLatin1(letter))};
    if (power > 1) {
        out.push_back(MathPiece::Raised(QString::number(power)));
    }
    return out;
}

// Appends coefficient x variable to a sum: the sign as the first term's prefix or as " + " and
// " − " between terms; a coefficient of 1 before a variable is left out; nothing for 0.
void AddTerm(MathText& out, const Rational& coefficient, const MathText& variable, bool& first)
{
    if (coefficient == 0) {
        return;
    }
    const bool negative = coefficient < 0;
    if (first) {
        PushText(out, negative ? kMinusText : QString());
    } else {
        PushText(out, negative ? QStringLiteral(" − ") : QStringLiteral(" + "));
    }
    const Rational size = negative ? Rational(-coefficient) : coefficient;
    if (variable.empty() || size != 1) {
        PushAll(out, NumberNotation(size, Sign::Left));
    }
    PushAll(out, variable);
    first = false;
}

Rational Coefficient(const graphs::GraphRecord& record, std::size_t i)
{
    return i < record.coefficients.size() ? record.coefficients[i] : Rational(0);
}

// y = the polynomial with these coefficients, highest power first.
MathText Polynomial(const graphs::GraphRecord& record, int degree)
{
    MathText out = Variable("y");
    PushText(out, QStringLiteral(" = "));
    bool first = true;
    for (int power = degree; power >= 0; --power) {
        const Rational c = Coefficient(record, static_cast<std::size_t>(degree - power));
        AddTerm(out, c, power == 0 ? MathText{} : Variable("x", power), first);
    }
    if (first) {
        PushText(out, QStringLiteral("0"));
    }
    return out;
}

// (letter − centre)², or letter² for the centre 0.
MathText Square(const char* letter, const Rational& centre)
{
    if (centre == 0) {
        return Variable(letter, 2);
    }
    MathText out{MathPiece::Plain(QStringLiteral("("))};
    PushAll(out, Variable(letter));
    PushText(out, centre > 0 ? QStringLiteral(" − ") : QStringLiteral(" + "));
    PushAll(out, NumberNotation(centre, Sign::Left));
    PushText(out, QStringLiteral(")"));
    Push(out, MathPiece::Raised(QStringLiteral("2")));
    return out;
}

// coefficient x square, the coefficient left out where it is 1.
void AddScaled(MathText& out, const Rational& coefficient, const MathText& square)
{
    if (coefficient != 1) {
        PushAll(out, NumberNotation(coefficient));
    }
    PushAll(out, square);
}

// One term of an answer's exact text: "3", "-3", "2√3", "√3", "-√3".
void PushTerm(MathText& out, QString term)
{
    if (term.startsWith(u'-')) {
        PushText(out, kMinusText);
        term.remove(0, 1);
    }
    const qsizetype root = term.indexOf(QStringLiteral("√"));
    if (root < 0) {
        PushText(out, term);
        return;
    }
    PushText(out, term.left(root));
    QString radicand = term.mid(root + 1);
    if (radicand.startsWith(u'(') && radicand.endsWith(u')')) {
        radicand = radicand.mid(1, radicand.size() - 2);
    }
    Push(out, MathPiece::SquareRoot(Minuses(radicand)));
}

// A sum of terms separated by " + " and " - ".
MathText Sum(const QString& text)
{
    MathText out;
    const QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == QLatin1String("+")) {
            PushText(out, QStringLiteral(" + "));
        } else if (token == QLatin1String("-")) {
            PushText(out, QStringLiteral(" − "));
        } else {
            PushTerm(out, token);
        }
    }
    return out;
}

// The digits (and one point) that start at i; empty where none do.
QString DigitsAt(const QString& text, qsizetype i)
{
    qsizetype end = i;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.')) {
        ++end;
    }
    return text.mid(i, end - i);
}

// The integers p and q of a fraction "p/q" at i, and the length it takes; nothing where none is.
std::optional<std::pair<Rational, qsizetype>> FractionAt(const QString& text, qsizetype i)
{
    const QString over = DigitsAt(text, i);
    if (over.isEmpty() || over.contains(u'.') || i + over.size() >= text.size() ||
        text[i + over.size()] != u'/') {
        return std::nullopt;
    }
    const QString under = DigitsAt(text, i + over.size() + 1);
    if (under.isEmpty() || under.contains(u'.') || under.toStdString().find_first_not_of('0') == std::string::npos) {
        return std::nullopt;
    }
    return std::pair{Rational(Integer(over.toStdString()), Integer(under.toStdString())),
                     over.size() + 1 + under.size()};
}

}  // namespace

MathText TermsNotation(const QString& text, const QString& letters)
{
    MathText out;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'x' || c == u'y' || letters.contains(c)) {
            Push(out, MathPiece::Italic(QString(c)));
            ++i;
        } else if (c == u'^' && !DigitsAt(text, i + 1).isEmpty()) {
            const QString power = DigitsAt(text, i + 1);
            Push(out, MathPiece::Raised(power));
            i += 1 + power.size();
        } else if (c == u'-') {
            PushText(out, kMinusText);
            ++i;
        } else if (c == u'(' && FractionAt(text, i + 1) &&
                   i + 1 + FractionAt(text, i + 1)->second < text.size() &&
                   text[i + 1 + FractionAt(text, i + 1)->second] == u')') {
            // "(1/2)a": a stacked fraction needs no brackets.
            const auto fraction = *FractionAt(text, i + 1);
            PushAll(out, NumberNotation(fraction.first, Sign::Left));
            i += fraction.second + 2;
        } else if (const auto fraction = FractionAt(text, i)) {
            PushAll(out, NumberNotation(fraction->first, Sign::Left));
            i += fraction->second;
        } else {
            PushText(out, QString(c));
            ++i;
        }
    }
    return out;
}

MathText NumberNotation(const Rational& value, Sign sign)
{
    MathText out;
    if (value < 0 && sign == Sign::Written) {
        PushText(out, kMinusText);
    }
    const Rational size = value < 0 ? Rational(-value) : value;
    const Integer top = numerator(size);
    const Integer bottom = denominator(size);
    const QString topText = QString::fromStdString(top.str());
    const QString bottomText = QString::fromStdString(bottom.str());
    if (bottom == 1 && topText.size() <= kLongestInteger) {
        PushText(out, topText);
    } else if (bottom != 1 && WrittenAsFraction(bottom) && topText.size() <= kLongestFractionPart &&
               bottomText.size() <= kLongestFractionPart) {
        Push(out, MathPiece::Stacked({MathPiece::Plain(topText)}, {MathPiece::Plain(bottomText)}));
    } else {
        PushAll(out, DecimalNotation(PrintForm(size.convert_to<double>()).trimmed()));
    }
    return out;
}

MathText FormulaNotation(const graphs::GraphRecord& record)
{
    switch (record.kind) {
    case Kind::Linear:
        return Polynomial(record, 1);
    case Kind::Quadratic:
        return Polynomial(record, 2);
    case Kind::Cubic:
        return Polynomial(record, 3);
    case Kind::VerticalLine: {
        MathText out = Variable("x");
        PushText(out, QStringLiteral(" = "));
        PushAll(out, NumberNotation(Coefficient(record, 0)));
        return out;
    }
    case Kind::Circle: {
        const Rational r = Coefficient(record, 0);
        MathText out = Square("x", Coefficient(record, 1));
        PushText(out, QStringLiteral(" + "));
        PushAll(out, Square("y", Coefficient(record, 2)));
        PushText(out, QStringLiteral(" = "));
        PushAll(out, NumberNotation(r * r));
        return out;
    }
    case Kind::Ellipse: {
        // As its label writes it: b²(x − p)² + a²(y − q)² = a²b², a across and b up.
        const Rational across = Coefficient(record, 0);
        const Rational up = Coefficient(record, 1);
        MathText out;
        AddScaled(out, up * up, Square("x", Coefficient(record, 2)));
        PushText(out, QStringLiteral(" + "));
        AddScaled(out, across * across, Square("y", Coefficient(record, 3)));
        PushText(out, QStringLiteral(" = "));
        PushAll(out, NumberNotation(across * across * up * up));
        return out;
    }
    }
    return {};
}

MathText DomainNotation(const graphs::GraphRecord& record)
{
    const std::optional<graphs::Interval> solid = graphs::SolidDomain(record);
    if (!solid || solid->empty || (!solid->low && !solid->high)) {
        return {};
    }
    const auto relation = [](bool closed) {
        return closed ? QStringLiteral(" ≦ ") : QStringLiteral(" < ");
    };
    MathText out{MathPiece::Plain(QStringLiteral("("))};
    if (solid->low && solid->high && *solid->low == *solid->high) {
        PushAll(out, Variable("x"));
        PushText(out, QStringLiteral(" = "));
        PushAll(out, NumberNotation(*solid->low));
    } else if (solid->low && solid->high) {
        PushAll(out, NumberNotation(*solid->low));
        PushText(out, relation(solid->lowClosed));
        PushAll(out, Variable("x"));
        PushText(out, relation(solid->highClosed));
        PushAll(out, NumberNotation(*solid->high));
    } else if (solid->low) {
        PushAll(out, Variable("x"));
        PushText(out, solid->lowClosed ? QStringLiteral(" ≧ ") : QStringLiteral(" > "));
        PushAll(out, NumberNotation(*solid->low));
    } else {
        PushAll(out, Variable("x"));
        PushText(out, relation(solid->highClosed));
        PushAll(out, NumberNotation(*solid->high));
    }
    PushText(out, QStringLiteral(")"));
    return out;
}

MathText LabelNotation(const graphs::GraphRecord& record)
{
    MathText out = FormulaNotation(record);
    const MathText domain = DomainNotation(record);
    if (!domain.empty()) {
        PushText(out, QStringLiteral(" "));
        PushAll(out, domain);
    }
    return out;
}

MathText ValueNotation(const QString& text)
{
    if (text.startsWith(QStringLiteral("≈"))) {
        MathText out{MathPiece::Plain(QStringLiteral("≈"))};
        PushAll(out, DecimalNotation(text.mid(1)));
        return out;
    }
    // The last "/" outside brackets divides the whole.
    int depth = 0;
    qsizetype slash = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(') {
            ++depth;
        } else if (text[i] == u')') {
            --depth;
        } else if (text[i] == u'/' && depth == 0) {
            slash = i;
        }
    }
    if (slash < 0) {
        return Sum(text);
    }
    QString over = text.left(slash);
    MathText out;
    if (over.startsWith(u'-')) {
        PushText(out, kMinusText);
        over.remove(0, 1);
    }
    if (over.startsWith(u'(') && over.endsWith(u')')) {
        over = over.mid(1, over.size() - 2);
    }
    Push(out, MathPiece::Stacked(Sum(over), Sum(text.mid(slash + 1))));
    return out;
}

MathText CoordinatesNotation(const QString& coordinates)
{
    const QString text = coordinates.trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')')) {
        // The ", " outside brackets that parts the two coordinates.
        int depth = 0;
        for (qsizetype i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == u'(') {
                ++depth;
            } else if (text[i] == u')') {
                --depth;
            } else if (depth == 0 && text[i] == u',') {
                graphs::FactPoint point;
                point.xText = text.mid(1, i - 1).trimmed();
                point.yText = text.mid(i + 1, text.size() - i - 2).trimmed();
                return PointNotation(point);
            }
        }
    }
    return {MathPiece::Plain(Minuses(text))};
}

MathText PointNotation(const graphs::FactPoint& point)
{
    MathText out{MathPiece::Plain(QStringLiteral("("))};
    PushAll(out, ValueNotation(point.xText));
    PushText(out, QStringLiteral(", "));
    PushAll(out, ValueNotation(point.yText));
    PushText(out, QStringLiteral(")"));
    return out;
}

}  // namespace view
