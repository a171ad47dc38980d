// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MathText.h"

namespace view {

namespace {

QString SuperscriptDigits(const QString& text)
{
    static const QString kDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (const QChar c : text) {
        if (c.isDigit()) {
            out += kDigits[c.digitValue()];
        } else if (c == QChar(kMinus) || c == u'-') {
            out += QChar(0x207B);
        } else {
            return QStringLiteral("^") + text;
        }
    }
    return out;
}

// A side of a fraction, bracketed where it has a sign inside it.
QString Side(const MathText& side)
{
    const QString text = PlainText(side);
    const bool compound = text.contains(u' ');
    return compound ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

}  // namespace

QString PlainText(const MathText& text)
{
    QString out;
    for (const MathPiece& piece : text) {
        switch (piece.kind) {
        case MathPiece::Kind::Text:
        case MathPiece::Kind::Variable:
            out += piece.text;
            break;
        case MathPiece::Kind::Superscript:
            out += SuperscriptDigits(piece.text);
            break;
        case MathPiece::Kind::Fraction:
            out += Side(piece.over) + QStringLiteral("/") + Side(piece.under);
            break;
        case MathPiece::Kind::Root:
            out += QStringLiteral("√") + piece.text;
            break;
        }
    }
    return out;
}

void Append(MathText& text, const MathText& more)
{
    text.insert(text.end(), more.begin(), more.end());
}

}  // namespace view
