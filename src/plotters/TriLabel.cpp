// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TriLabel.h"

#include "DiLabel.h"

#include <cmath>

namespace {

// The label as it is built: words, which are joined by single blanks into one text item, and
// numbers, each one number item.
class Words {
public:
    void word(const char* text)
    {
        if (!pending_.isEmpty()) {
            pending_ += QLatin1Char(' ');
        }
        pending_ += QLatin1String(text);
    }

    void number(double value)
    {
        flush();
        items_.push_back(StatementItem::Number(value));
    }

    Statement take()
    {
        flush();
        return std::move(items_);
    }

private:
    void flush()
    {
        if (!pending_.isEmpty()) {
            items_.push_back(StatementItem::Text(pending_));
            pending_.clear();
        }
    }

    QString pending_;
    Statement items_;
};

bool OtherPositive(double k) { return k > 0 && k != 1; }
bool OtherNegative(double k) { return k < 0 && k != -1; }

// A term k x^n after the first: nothing for 0, the sign word, the magnitude unless it is 1, the
// power of x.
void LaterTerm(Words& words, double k, const char* power)
{
    if (k == 0) {
        return;
    }
    words.word(k > 0 ? "+" : "-");
    if (k != 1 && k != -1) {
        words.number(std::fabs(k));
    }
    words.word(power);
}

void LaterConstant(Words& words, double d)
{
    if (d == 0) {
        return;
    }
    words.word(d > 0 ? "+" : "-");
    words.number(std::fabs(d));
}

}  // namespace

Statement TriFunctionLabel(double a, double b, double c, double d)
{
    if (a == 0) {
        return DiFunctionLabel(b, c, d);
    }
    Words words;
    words.word("y");
    words.word("=");
    if (a == -1) {
        words.word("-");
    } else if (a != 1) {
        words.number(a);
    }
    words.word("x^3");
    LaterTerm(words, b, "x^2");
    LaterTerm(words, c, "x");
    LaterConstant(words, d);
    Statement items = words.take();
    if (OtherPositive(a) && b == 1 && OtherNegative(c) && d > 0) {
        // The extra blank of this one case: "y =", a, " x^3 + x^2 -", abs(c), "x +", d.
        items[2].text.prepend(QLatin1Char(' '));
    }
    return items;
}
