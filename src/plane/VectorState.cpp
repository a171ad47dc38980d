// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VectorState.h"

#include <cstddef>

#if defined(__x86_64__) && defined(__GLIBC__) && defined(__GNUC__)

#include <immintrin.h>

namespace {

// vzeroupper exists only on processors with AVX (and an operating system that keeps its state),
// so the processor is asked once, at start.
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

#else

void CleanVectorState() {}

#endif
