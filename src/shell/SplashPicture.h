// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window's decorative background: a coordinate plane with a few coloured curves,
// 400 x 500 pixels, drawn when the program starts.
#pragma once

#include <QImage>

QImage SplashPicture();
