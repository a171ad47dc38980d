// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveNames.h"

#include <QDir>

#include <algorithm>

namespace {
const QString kBmp = QStringLiteral(".bmp");
}  // namespace

SaveName CheckSaveName(const QString& typed)
{
    if (typed.isEmpty()) {
        return SaveName::Empty;
    }
    const bool control = std::any_of(typed.begin(), typed.end(),
                                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (control || typed.contains(u'/') || typed.contains(u'\\') ||
        typed.contains(QStringLiteral(".."))) {
        return SaveName::Refused;
    }
    return SaveName::Accepted;
}

QString WithBmpExtension(const QString& typed)
{
    return typed.endsWith(kBmp, Qt::CaseSensitive) ? typed : typed + kBmp;
}

QString JoinFolderAndName(const QString& folder, const QString& fileName)
{
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator())) {
        path += QDir::separator();
    }
    return path + fileName;
}
