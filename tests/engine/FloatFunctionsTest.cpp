// The float functions every build links (floatmath/) give the C library's results bit for bit where the
// level solutions were made: glibc on x86-64 with FMA. The browser build computes the same functions, so a
// solution plays alike in both.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using Unary = float (*)(float);
using Binary = float (*)(float, float);

uint32_t bitsOf(float f) {
    uint32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

float fromBits(uint32_t i) {
    float f;
    std::memcpy(&f, &i, sizeof f);
    return f;
}

// Same bits, or both not a number.
bool same(float a, float b) {
    return bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b));
}

// The C library's own definition, behind the one this program links.
template <typename Function>
Function libraryFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// A fixed mix of the angles a level turns through, far ones and arbitrary bit patterns.
struct Samples {
    uint64_t state = 88172645463325252ull;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return uint32_t(state);
    }
    float in(float low, float high) { return low + (high - low) * float(next() / 4294967296.0); }
    float any(long i) {
        switch (i % 4) {
            case 0:
                return in(-1, 1);
            case 1:
                return in(-130, 130);
            case 2:
                return in(-1e6f, 1e6f);
            default:
                return fromBits(next());
        }
    }
};

constexpr long SAMPLES = 2000000;
const float INF = std::numeric_limits<float>::infinity();
const float EDGES[] = {
    0.0f,    -0.0f,    1.0f,       -1.0f,  INF,     -INF,  std::numeric_limits<float>::quiet_NaN(),
    1e-40f,  0x1p-12f, 0.7853982f, 120.0f, -120.0f, 1e30f, 3.4e38f,
    -3.4e38f};

class FloatFunctions : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!__builtin_cpu_supports("fma")) GTEST_SKIP() << "no FMA here: the C library takes another path";
    }
};

TEST_F(FloatFunctions, SineCosineAndArctangentAreTheCLibrarys) {
    struct Case {
        const char* name;
        Unary ours;
    };
    for (const Case& c : {Case{"sinf", sinf}, Case{"cosf", cosf}, Case{"atanf", atanf}}) {
        Unary library = libraryFunction<Unary>(c.name);
        ASSERT_NE(library, nullptr) << c.name;
        ASSERT_NE(library, c.ours) << c.name << " is not replaced";
        for (float x : EDGES) EXPECT_TRUE(same(c.ours(x), library(x))) << c.name << "(" << x << ")";
        Samples samples;
        long differ = 0;
        for (long i = 0; i < SAMPLES; ++i) {
            float x = samples.any(i);
            if (!same(c.ours(x), library(x))) ++differ;
        }
        EXPECT_EQ(differ, 0) << c.name << " differs in " << differ << " of " << SAMPLES;
    }
}

TEST_F(FloatFunctions, SinCosAndAtan2AreTheCLibrarys) {
    using SinCos = void (*)(float, float*, float*);
    SinCos librarySinCos = libraryFunction<SinCos>("sincosf");
    Binary libraryAtan2 = libraryFunction<Binary>("atan2f");
    ASSERT_NE(librarySinCos, nullptr);
    ASSERT_NE(libraryAtan2, nullptr);
    for (float y : EDGES) {
        for (float x : EDGES) EXPECT_TRUE(same(atan2f(y, x), libraryAtan2(y, x))) << y << ", " << x;
    }
    Samples samples;
    long differ = 0;
    for (long i = 0; i < SAMPLES; ++i) {
        float a = samples.any(i), b = samples.in(-50, 50);
        float s1, c1, s2, c2;
        sincosf(a, &s1, &c1);
        librarySinCos(a, &s2, &c2);
        if (!same(s1, s2) || !same(c1, c2) || !same(atan2f(b, a), libraryAtan2(b, a))) ++differ;
    }
    EXPECT_EQ(differ, 0) << "of " << SAMPLES;
}

}  // namespace
