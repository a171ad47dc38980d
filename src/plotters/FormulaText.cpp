// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormulaText.h"

#include "CircleLabel.h"
#include "DiLabel.h"
#include "EllipseLabel.h"
#include "MonoLabel.h"
#include "NumberText.h"
#include "TriLabel.h"
#include "XLabel.h"

#include <QRegularExpression>

namespace {

// Whether the item joins the one before it without a blank.
bool JoinsPrevious(const QString& previous, bool previousIsNumber, const QString& next)
{
    if (previous.endsWith(QLatin1Char('(')) || next.startsWith(QLatin1Char(')')) ||
        next.startsWith(QLatin1Char('^')) || previous.endsWith(QLatin1Char('^'))) {
        return true;
    }
    // A coefficient and the power or bracket it multiplies.
    return previousIsNumber && !next.isEmpty() &&
           (next.front().isLetter() || next.front() == QLatin1Char('('));
}

}  // namespace

QString FormulaLine(const Statement& statement)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression power(QStringLiteral("\\s*\\^\\s*"));
    QString out;
    QString previous;
    bool previousIsNumber = false;
    for (const StatementItem& item : statement) {
        const bool isNumber = item.kind == StatementItem::Kind::Number;
        QString text = isNumber ? PrintForm(item.number).trimmed() : item.text;
        text = text.replace(blanks, QStringLiteral(" ")).replace(power, QStringLiteral("^")).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        if (!out.isEmpty() && !JoinsPrevious(previous, previousIsNumber, text)) {
            out += QLatin1Char(' ');
        }
        out += text;
        previous = text;
        previousIsNumber = isNumber;
    }
    return out;
}

Statement FormulaLabel(const graphs::GraphRecord& record)
{
    const auto c = [&record](std::size_t i) {
        return i < record.coefficients.size() ? record.coefficients[i].convert_to<double>() : 0.0;
    };
    using graphs::Kind;
    switch (record.kind) {
    case Kind::Linear:
        return MonoFunctionLabel(c(0), c(1));
    case Kind::Quadratic:
        return DiFunctionLabel(c(0), c(1), c(2));
    case Kind::Cubic:
        return TriFunctionLabel(c(0), c(1), c(2), c(3));
    case Kind::VerticalLine:
        return XLabel(c(0));
    case Kind::Circle:
        return CircleLabel(c(1), c(2), c(0));
    case Kind::Ellipse:
        // The label's yoko is the semi-axis along y, its tate the one along x.
        return EllipseLabel(c(1), c(0), c(2), c(3));
    }
    return {};
}

QString FormulaText(const graphs::GraphRecord& record)
{
    return FormulaLine(FormulaLabel(record));
}
