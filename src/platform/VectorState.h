// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform seam of the processor's vector state before a hot floating-point loop. glibc's AVX
// string functions may leave the upper halves of the vector registers dirty, and the loops, built
// for SSE, then pay a state transition on every floating-point step. Each platform's build
// compiles one implementation (VectorStateGlibcX86.cpp with glibc on x86-64).
#pragma once

// Clears that state on processors with AVX; elsewhere it does nothing.
void CleanVectorState();
