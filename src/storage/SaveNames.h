// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a file name typed into the save dialog, and the path it is saved under.
#pragma once

#include <QString>

enum class SaveName { Accepted, Empty, Refused };

// Whether a typed name may be saved in the dialog's folder: not empty, and without a folder
// separator, ".." or a control character, so that it can only name a file in that folder.
SaveName CheckSaveName(const QString& typed);

// The file name the save writes: ".bmp" appended unless the name ends in exactly ".bmp".
QString WithBmpExtension(const QString& typed);

// The folder path and a file name joined by one platform separator (a root folder already ends
// in one).
QString JoinFolderAndName(const QString& folder, const QString& fileName);
