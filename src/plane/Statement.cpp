// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Statement.h"

#include "Canvas.h"
#include "NumberText.h"

namespace {
constexpr int kWhite = 15;
}

QString StatementText(const Statement& statement)
{
    QString out;
    for (const StatementItem& item : statement) {
        out += item.kind == StatementItem::Kind::Text ? item.text : PrintForm(item.number);
    }
    return out;
}

void WriteStatement(Canvas& canvas, double x, double y, const Statement& statement)
{
    canvas.pset(x, y, kWhite);
    canvas.print(StatementText(statement));
}
