// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fonts: the Japanese UI font with its stand-ins, and the stand-ins of the title
// lines. Used by the windows, the canvas and the paper output alike; needs no widget.
#pragma once

#include <QFont>
#include <QStringList>

namespace forms {

// "MS UI Gothic", then what stands in for it where it is missing: on Windows the system's later
// Japanese UI fonts ("Yu Gothic UI", "Meiryo"), then the free fonts that Linux installs.
QStringList JapaneseFamilies();

// "MS UI Gothic" at the given size in points, with the installed Japanese stand-ins after it.
QFont UiFont(double points);

// Registers the stand-ins for the title-line fonts ("Century", "Bookman Old Style"); call once
// after the application object exists.
void RegisterFontSubstitutes();

}  // namespace forms
