// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParametricText.h"

#include "ExactNumber.h"

#include <string>

namespace parameters {

namespace {

// The text in ASCII as the reader sees it, by the number rule's reading of each character; nothing
// where it holds a character no parametric text can hold.
std::optional<std::string> Prepare(const QString& text)
{
    std::string out;
    for (const QChar qc : text) {
        const graphs::RuleCharacter read = graphs::AsTheRuleReadsIt(qc);
        const char16_t c = read.c;
        if (read.kind == graphs::RuleCharacter::Kind::Skipped) {
            continue;
        }
        if (read.kind == graphs::RuleCharacter::Kind::Minus) {
            out.push_back('-');
        } else if (c == 0x00B2) {
            out += "^2";
        } else if (c > 0x7f || c == 0) {
            return std::nullopt;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A recursive-descent reader of the grammar in the header. A failure anywhere makes the whole
// text no parametric text.
class Reader {
public:
    Reader(const std::string& s, const Parameters& declared) : s_(s), declared_(declared) {}

    std::optional<ParametricText> read()
    {
        std::optional<Poly> p = expression();
        if (!p || i_ != s_.size() || !name_ || Degree(*p) > 2) {
            return std::nullopt;
        }
        return ParametricText{*name_, *p};
    }

private:
    bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }

    // [sign] term {(+|-) term}
    std::optional<Poly> expression()
    {
        bool negative = false;
        if (at('+') || at('-')) {
            negative = s_[i_++] == '-';
        }
        std::optional<Poly> sum = term();
        if (!sum) {
            return std::nullopt;
        }
        if (negative) {
            *sum = -*sum;
        }
        while (at('+') || at('-')) {
            const bool minus = s_[i_++] == '-';
            const std::optional<Poly> next = term();
            if (!next) {
                return std::nullopt;
            }
            *sum = minus ? *sum - *next : *sum + *next;
        }
        return sum;
    }

    // factor {[*] factor | / factor}; a juxtaposed factor must start with the letter or "(".
    std::optional<Poly> term()
    {
        std::optional<Poly> product = factor();
        while (product) {
            if (at('*')) {
                ++i_;
            } else if (at('/')) {
                ++i_;
                const std::optional<Poly> divisor = factor();
                if (!divisor || Degree(*divisor) != 0) {
                    return std::nullopt;
                }
                const Rational k = 1 / (*divisor)[0];
                for (Rational& c : product->data()) {
                    c *= k;
                }
                continue;
            } else if (!(at('(') || (i_ < s_.size() && IsLetter(s_[i_])))) {
                break;
            }
            const std::optional<Poly> next = factor();
            if (!next) {
                return std::nullopt;
            }
            *product *= *next;
            if (Degree(*product) > 2) {
                return std::nullopt;
            }
        }
        return product;
    }

    // base [^ power], power 0, 1 or 2
    std::optional<Poly> factor()
    {
        std::optional<Poly> base = this->base();
        if (!base || !at('^')) {
            return base;
        }
        ++i_;
        if (i_ >= s_.size() || !IsDigit(s_[i_])) {
            return std::nullopt;
        }
        int power = 0;
        while (i_ < s_.size() && IsDigit(s_[i_])) {
            power = power * 10 + (s_[i_++] - '0');
            if (power > 2) {
                return std::nullopt;
            }
        }
        Poly out = Constant(1);
        for (int k = 0; k < power; ++k) {
            out *= *base;
        }
        return Degree(out) > 2 ? std::nullopt : std::optional<Poly>(out);
    }

    // number | letter | ( expression ), brackets at most kDeepest deep
    std::optional<Poly> base()
    {
        if (at('(')) {
            if (++depth_ > kDeepest) {
                return std::nullopt;
            }
            ++i_;
            std::optional<Poly> inner = expression();
            if (!inner || !at(')')) {
                return std::nullopt;
            }
            ++i_;
            --depth_;
            return inner;
        }
        if (i_ < s_.size() && IsLetter(s_[i_])) {
            const QChar letter = QLatin1Char(s_[i_++]);
            if (Find(declared_, letter) == nullptr || (name_ && *name_ != letter)) {
                return std::nullopt;
            }
            name_ = letter;
            return TheParameter();
        }
        return number();
    }

    // Digits with at most one full stop, then an optional exponent: the number rule's decimal.
    std::optional<Poly> number()
    {
        const std::size_t start = i_;
        bool digits = false;
        while (i_ < s_.size() && IsDigit(s_[i_])) {
            ++i_;
            digits = true;
        }
        if (at('.')) {
            ++i_;
            while (i_ < s_.size() && IsDigit(s_[i_])) {
                ++i_;
                digits = true;
            }
        }
        if (!digits) {
            return std::nullopt;
        }
        if (i_ < s_.size() && (s_[i_] == 'E' || s_[i_] == 'e' || s_[i_] == 'D' || s_[i_] == 'd')) {
            std::size_t j = i_ + 1;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) {
                ++j;
            }
            if (j < s_.size() && IsDigit(s_[j])) {
                while (j < s_.size() && IsDigit(s_[j])) {
                    ++j;
                }
                i_ = j;
            }
        }
        return Constant(graphs::ReadExact(QString::fromStdString(s_.substr(start, i_ - start))));
    }

    // Deeper brackets than any teacher types: such a text is no parametric text, and reading it
    // never runs deep.
    static constexpr int kDeepest = 32;

    const std::string& s_;
    const Parameters& declared_;
    std::size_t i_ = 0;
    int depth_ = 0;
    std::optional<QChar> name_;
};

}  // namespace

std::optional<ParametricText> ReadParametric(const QString& text, const Parameters& declared)
{
    if (declared.empty()) {
        return std::nullopt;
    }
    const std::optional<std::string> prepared = Prepare(text);
    if (!prepared) {
        return std::nullopt;
    }
    return Reader(*prepared, declared).read();
}

QString ReadableText(const QString& text, const Parameters& declared)
{
    const std::optional<ParametricText> parametric = ReadParametric(text, declared);
    if (!parametric) {
        return text;
    }
    const Parameter* parameter = Find(declared, parametric->parameter);
    return ExactText(parametric->polynomial.evaluate(parameter->value));
}

DialogTexts ReadDialogTexts(const QStringList& typed, const Parameters& declared)
{
    DialogTexts out;
    out.typed = typed;
    for (const QString& text : typed) {
        const QString read = ReadableText(text, declared);
        out.parametric = out.parametric || ReadParametric(text, declared).has_value();
        out.read << read;
    }
    return out;
}

}  // namespace parameters
