// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

namespace forms {

QStringList JapaneseFamilies()
{
    return {QStringLiteral("MS UI Gothic"),
#ifdef Q_OS_WIN
            QStringLiteral("Yu Gothic UI"),     QStringLiteral("Meiryo"),
#endif
            QStringLiteral("IPAPGothic"),       QStringLiteral("IPAGothic"),
            QStringLiteral("VL PGothic"),       QStringLiteral("Noto Sans CJK JP")};
}

QFont UiFont(double points)
{
    QFont font;
    font.setFamilies(JapaneseFamilies());
    font.setPointSizeF(points);
    return font;
}

void RegisterFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Century"), QStringLiteral("C059"));
    QFont::insertSubstitution(QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"));
#ifndef Q_OS_WIN
    QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"));
#endif
}

}  // namespace forms
