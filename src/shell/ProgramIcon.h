// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, compiled into the program as the resource ":/kurvio.png".
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap ProgramPixmap();
QIcon ProgramIcon();
