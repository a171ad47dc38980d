// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "XLabel.h"

Statement XLabel(double h)
{
    return {StatementItem::Text(QStringLiteral("x =")), StatementItem::Number(h)};
}
