// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The declared parameters as JSON, for the recovery copy: an array with one object per parameter,
// its letter, and its value and slider range as exact "p/q" texts. Reading trusts nothing: a
// letter that no parameter may have or that comes twice, a value that is no rational or a range
// the slider cannot use refuses the whole.
#pragma once

#include "Parameter.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

QByteArray ParametersJson(const parameters::Parameters& declared);
std::optional<parameters::Parameters> ParametersFromJson(QByteArrayView json);
