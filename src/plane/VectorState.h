// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The processor's vector state before a hot floating-point loop. The C library's AVX string
// functions may leave the upper halves of the vector registers dirty, and the loops, built for
// SSE, then pay a state transition on every floating-point step; calling this first clears that
// state on processors with AVX. Elsewhere, and where the C library does not cause it, it does
// nothing.
#pragma once

void CleanVectorState();
