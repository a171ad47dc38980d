// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// glibc on x86-64: vzeroupper, which exists only on processors with AVX (and an operating system
// that keeps their state), so the processor is asked once, at start.
#include "VectorState.h"

#include <immintrin.h>

namespace {

bool HasAvx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

const bool kHasAvx = HasAvx();

__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

}  // namespace

void CleanVectorState()
{
    if (kHasAvx) {
        ZeroUpper();
    }
}
