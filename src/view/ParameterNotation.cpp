// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterNotation.h"

#include "FormulaText.h"
#include "Notation.h"
#include "ParametricAnswers.h"
#include "ParametricRecord.h"

#include <QStringList>

namespace view {

std::vector<TermsLabel> TermsLabels(const graphs::GraphRecords& records, const parameters::Parameters& declared)
{
    std::vector<TermsLabel> out;
    for (const graphs::GraphRecord& record : records) {
        const QString letters = parameters::ParametersUsed(record, declared);
        if (letters.isEmpty()) {
            out.emplace_back();
            continue;
        }
        QStringList values;
        for (const QChar letter : letters) {
            values << QString(letter) + QStringLiteral(" = ") +
                          parameters::ExactText(parameters::Find(declared, letter)->value);
        }
        const QString at = QStringLiteral(" (") + values.join(QStringLiteral(", ")) + QStringLiteral(")");
        TermsLabel label;
        if (const std::optional<QString> formula = parameters::FormulaInTerms(record, declared)) {
            const QString domain = parameters::DomainInTerms(record, declared);
            const QString written = domain.isEmpty() ? *formula : *formula + QStringLiteral(" (") + domain + QStringLiteral(")");
            label.text = TermsNotation(written + at, letters);
            label.plain = *formula + at;
        } else {
            label.text = LabelNotation(record);
            Append(label.text, TermsNotation(at, letters));
            label.plain = FormulaText(record) + at;
        }
        out.push_back(std::move(label));
    }
    return out;
}

}  // namespace view
