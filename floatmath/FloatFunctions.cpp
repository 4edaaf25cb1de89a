// The float functions Box2D's step and the game call (sinf, cosf, sincosf, atan2f, atanf), linked in every
// build in place of the C library's: the browser's C library (musl) rounds about one result in a hundred
// differently from the desktop's (glibc), and a swing then drifts a frame apart. These compute exactly what
// glibc 2.36 computes on x86-64 with FMA, which the level solutions were played on: Arm's polynomial sine
// and cosine (glibc and newlib carry the same code; ours follows newlib's BSD-licensed copy in
// newlib/libm/common) with the fused multiply-adds glibc's FMA build makes, and the Sun fdlibm arctangent
// glibc's generic build compiles. fma() is exact on every platform (hardware or software), so the results
// are the same bits everywhere; tests/engine/FloatFunctionsTest.cpp holds them to the C library's on a
// desktop with FMA.
//
// The sine and cosine (their reduction, polynomials and tables) keep Arm's notice from newlib:
// ====================================================
// Copyright (c) 2018 Arm Ltd.  All rights reserved.
//
// SPDX-License-Identifier: BSD-3-Clause
//
// Redistribution and use in source and binary forms, with or without
// modification, are permitted provided that the following conditions
// are met:
// 1. Redistributions of source code must retain the above copyright
//    notice, this list of conditions and the following disclaimer.
// 2. Redistributions in binary form must reproduce the above copyright
//    notice, this list of conditions and the following disclaimer in the
//    documentation and/or other materials provided with the distribution.
// 3. The name of the company may not be used to endorse or promote
//    products derived from this software without specific prior written
//    permission.
//
// THIS SOFTWARE IS PROVIDED BY ARM LTD ``AS IS'' AND ANY EXPRESS OR IMPLIED
// WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF
// MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED.
// IN NO EVENT SHALL ARM LTD BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL,
// SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED
// TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR
// PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF
// LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING
// NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS
// SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.
// ====================================================
//
// The arctangent keeps fdlibm's notice:
// ====================================================
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
// Developed at SunPro, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice
// is preserved.
// ====================================================
#include <cstdint>
#include <cstring>

namespace {

// Inlined into each processor's clone of the functions below, so that they take its instructions.
#define INLINED inline __attribute__((always_inline))

INLINED double fused(double a, double b, double c) {
    return __builtin_fma(a, b, c);
}

INLINED uint32_t asuint(float f) {
    uint32_t i;
    std::memcpy(&i, &f, 4);
    return i;
}

INLINED float asfloat(uint32_t i) {
    float f;
    std::memcpy(&f, &i, 4);
    return f;
}

float infinity() {
    return asfloat(0x7f800000u);
}

// Sine and cosine: polynomials on [-pi/4, pi/4] after a reduction by multiples of pi/2.
struct SinCosTable {
    double sign[4];             // the sine's sign in quadrants 0..3
    double hpi_inv;             // 2 / pi * 2^24
    double hpi;                 // pi / 2
    double c0, c1, c2, c3, c4;  // the cosine polynomial
    double s1, s2, s3;          // the sine polynomial
};

// The second entry computes -cos(x), which negates the cosine for free.
const SinCosTable TABLE[2] = {{{1.0, -1.0, -1.0, 1.0},
                               0x1.45F306DC9C883p+23,
                               0x1.921FB54442D18p0,
                               0x1p0,
                               -0x1.ffffffd0c621cp-2,
                               0x1.55553e1068f19p-5,
                               -0x1.6c087e89a359dp-10,
                               0x1.99343027bf8c3p-16,
                               -0x1.555545995a603p-3,
                               0x1.1107605230bc4p-7,
                               -0x1.994eb3774cf24p-13},
                              {{1.0, -1.0, -1.0, 1.0},
                               0x1.45F306DC9C883p+23,
                               0x1.921FB54442D18p0,
                               -0x1p0,
                               0x1.ffffffd0c621cp-2,
                               -0x1.55553e1068f19p-5,
                               0x1.6c087e89a359dp-10,
                               -0x1.99343027bf8c3p-16,
                               -0x1.555545995a603p-3,
                               0x1.1107605230bc4p-7,
                               -0x1.994eb3774cf24p-13}};

// 4/pi to 192 bits, only 8 new bits an entry so that no read is unaligned.
const uint32_t INV_PIO4[24] = {0xa2,       0xa2f9,     0xa2f983,   0xa2f9836e, 0xf9836e4e, 0x836e4e44,
                               0x6e4e4415, 0x4e441529, 0x441529fc, 0x1529fc27, 0x29fc2757, 0xfc2757d1,
                               0x2757d1f5, 0x57d1f534, 0xd1f534dd, 0xf534ddc0, 0x34ddc0db, 0xddc0db62,
                               0xc0db6295, 0xdb629599, 0x6295993c, 0x95993c43, 0x993c4390, 0x3c439041};

const double PI63 = 0x1.921FB54442D18p-62;  // 2 pi / 2^64
const double PIO4 = 0x1.921FB54442D18p-1;   // pi / 4, compared by its float's top bits

// The top 12 bits of a float without its sign.
INLINED uint32_t abstop12(float x) {
    return (asuint(x) >> 20) & 0x7ff;
}

// |x| <= 120: one multiply-subtract (pi/2 as a double holds 55 bits, the worst cancellation is at 6 pi/4).
// hpi_inv carries 2^24 so that the quadrant lands in bits 24..31, rounded without truncating below zero.
INLINED double reduceFast(double x, const SinCosTable* p, int* quadrant) {
    double r = x * p->hpi_inv;
    int n = (int32_t(r) + 0x800000) >> 24;
    *quadrant = n;
    return fused(-double(n), p->hpi, x);
}

// Larger x (its sign ignored): a 32x96-bit product with 4/pi gives the exact 2.62 fixed-point remainder,
// and at most 29 leading zeros leave the double 33 good bits.
INLINED double reduceLarge(uint32_t xi, int* quadrant) {
    const uint32_t* arr = &INV_PIO4[(xi >> 26) & 15];
    int shift = (xi >> 23) & 7;
    xi = (xi & 0xffffff) | 0x800000;
    xi <<= shift;
    uint64_t res0 = xi * arr[0];
    uint64_t res1 = uint64_t(xi) * arr[4];
    uint64_t res2 = uint64_t(xi) * arr[8];
    res0 = (res2 >> 32) | (res0 << 32);
    res0 += res1;
    uint64_t n = (res0 + (1ULL << 61)) >> 62;
    res0 -= n << 62;
    *quadrant = int(n);
    return double(int64_t(res0)) * PI63;
}

// The sine polynomial for even quadrants, the cosine one for odd.
INLINED float polynomial(double x, double x2, const SinCosTable* p, int n) {
    if ((n & 1) == 0) {
        double x3 = x * x2;
        double s1 = fused(x2, p->s3, p->s2);
        double x7 = x3 * x2;
        double s = fused(x3, p->s1, x);
        return float(fused(x7, s1, s));
    }
    double x4 = x2 * x2;
    double c2 = fused(x2, p->c4, p->c3);
    double c1 = fused(x2, p->c1, p->c0);
    double x6 = x4 * x2;
    double c = fused(x4, p->c2, c1);
    return float(fused(x6, c2, c));
}

// A sine or cosine comes from a reduced argument: x in [-pi/4, pi/4], the quadrant n, and the table to use.
struct Reduced {
    double x;
    int n;
    const SinCosTable* p;
};

// false when y is tiny, infinite or NaN (the caller's cases).
INLINED bool reduce(float y, Reduced* r) {
    r->x = y;
    r->n = 0;
    r->p = &TABLE[0];
    if (abstop12(y) < abstop12(PIO4)) return abstop12(y) >= abstop12(0x1p-12f);
    if (abstop12(y) < abstop12(120.0f)) {
        r->x = reduceFast(r->x, r->p, &r->n);
        r->x *= r->p->sign[r->n & 3];
        if (r->n & 2) r->p = &TABLE[1];
        return true;
    }
    if (abstop12(y) < abstop12(infinity())) {
        uint32_t xi = asuint(y);
        int sign = int(xi >> 31);
        r->x = reduceLarge(xi, &r->n) * r->p->sign[(r->n + sign) & 3];
        if ((r->n + sign) & 2) r->p = &TABLE[1];
        return true;
    }
    return false;
}

// Box2D turns every body every step: where the processor has fused multiply-adds they are used in place,
// not through a call to fma() each (the same exact results either way).
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define WITH_FMA_CLONE __attribute__((target_clones("fma", "default")))
#else
#define WITH_FMA_CLONE
#endif

// sin(y) with cosine 0, cos(y) with cosine 1.
WITH_FMA_CLONE float sineOrCosine(float y, int cosine) {
    Reduced r;
    if (!reduce(y, &r)) {
        if (abstop12(y) < abstop12(PIO4)) return cosine ? 1.0f : y;
        return (y - y) / (y - y);
    }
    return polynomial(r.x, r.x * r.x, r.p, r.n ^ cosine);
}

// Both from one reduction.
WITH_FMA_CLONE void sineAndCosine(float y, float* sine, float* cosine) {
    Reduced r;
    if (!reduce(y, &r)) {
        const bool small = abstop12(y) < abstop12(PIO4);
        *sine = small ? y : y - y;
        *cosine = small ? 1.0f : *sine;
        return;
    }
    const double x2 = r.x * r.x;
    *sine = polynomial(r.x, x2, r.p, r.n);
    *cosine = polynomial(r.x, x2, r.p, r.n ^ 1);
}

const float ATAN_HI[] = {4.6364760399e-01f, 7.8539812565e-01f, 9.8279368877e-01f, 1.5707962513e+00f};
const float ATAN_LO[] = {5.0121582440e-09f, 3.7748947079e-08f, 3.4473217170e-08f, 7.5497894159e-08f};
const float AT[] = {3.3333334327e-01f, -2.0000000298e-01f, 1.4285714924e-01f, -1.1111110449e-01f,
                    9.0908870101e-02f, -7.6918758452e-02f, 6.6610731184e-02f, -5.8335702866e-02f,
                    4.9768779427e-02f, -3.6531571299e-02f, 1.6285819933e-02f};
const float TINY = 1.0e-30f, PI_O_4 = 7.8539818525e-01f, PI_O_2 = 1.5707963705e+00f, PI = 3.1415927410e+00f,
            PI_LO = -8.7422776573e-08f;

// atan(x) for |x| reduced to [0, 7/16) around atan(0.5), atan(1), atan(1.5) or atan(inf).
float arctangent(float x) {
    int32_t hx = int32_t(asuint(x));
    int32_t ix = hx & 0x7fffffff;
    int id;
    if (ix >= 0x4c000000) {
        if (ix > 0x7f800000) return x + x;
        return hx > 0 ? ATAN_HI[3] + ATAN_LO[3] : -ATAN_HI[3] - ATAN_LO[3];
    }
    if (ix < 0x3ee00000) {
        if (ix < 0x31000000) return x;
        id = -1;
    } else {
        x = __builtin_fabsf(x);
        if (ix < 0x3f980000) {
            if (ix < 0x3f300000) {
                id = 0;
                x = (2.0f * x - 1.0f) / (2.0f + x);
            } else {
                id = 1;
                x = (x - 1.0f) / (x + 1.0f);
            }
        } else if (ix < 0x401c0000) {
            id = 2;
            x = (x - 1.5f) / (1.0f + 1.5f * x);
        } else {
            id = 3;
            x = -1.0f / x;
        }
    }
    float z = x * x;
    float w = z * z;
    float s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
    float s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
    if (id < 0) return x - x * (s1 + s2);
    z = ATAN_HI[id] - ((x * (s1 + s2) - ATAN_LO[id]) - x);
    return hx < 0 ? -z : z;
}

// atan2 where x or y is zero or infinite; m is 2 * sign(x) + sign(y).
float arctangentAtEdge(int32_t ix, int32_t iy, int m, float y) {
    if (iy == 0) {
        if (m < 2) return y;
        return m == 2 ? PI + TINY : -PI - TINY;
    }
    if (ix == 0) return (m & 1) ? -PI_O_2 - TINY : PI_O_2 + TINY;
    if (ix == 0x7f800000 && iy == 0x7f800000) {
        const float corner[] = {PI_O_4 + TINY, -PI_O_4 - TINY, 3.0f * PI_O_4 + TINY, -3.0f * PI_O_4 - TINY};
        return corner[m];
    }
    if (ix == 0x7f800000) {
        const float side[] = {0.0f, -0.0f, PI + TINY, -PI - TINY};
        return side[m];
    }
    return (m & 1) ? -PI_O_2 - TINY : PI_O_2 + TINY;
}

}  // namespace

extern "C" {

float sinf(float x) {
    return sineOrCosine(x, 0);
}

float cosf(float x) {
    return sineOrCosine(x, 1);
}

void sincosf(float x, float* sine, float* cosine) {
    sineAndCosine(x, sine, cosine);
}

float atanf(float x) {
    return arctangent(x);
}

float atan2f(float y, float x) {
    int32_t hx = int32_t(asuint(x));
    int32_t ix = hx & 0x7fffffff;
    int32_t hy = int32_t(asuint(y));
    int32_t iy = hy & 0x7fffffff;
    if (ix > 0x7f800000 || iy > 0x7f800000) return x + y;
    if (hx == 0x3f800000) return arctangent(y);
    int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);
    if (iy == 0 || ix == 0 || ix == 0x7f800000 || iy == 0x7f800000) return arctangentAtEdge(ix, iy, m, y);
    int32_t k = (iy - ix) >> 23;
    float z;
    if (k > 60) {
        z = PI_O_2 + 0.5f * PI_LO;
    } else if (hx < 0 && k < -60) {
        z = 0.0f;
    } else {
        z = arctangent(__builtin_fabsf(y / x));
    }
    switch (m) {
        case 0:
            return z;
        case 1:
            return asfloat(asuint(z) ^ 0x80000000u);
        case 2:
            return PI - (z - PI_LO);
        default:
            return (z - PI_LO) - PI;
    }
}

}  // extern "C"
