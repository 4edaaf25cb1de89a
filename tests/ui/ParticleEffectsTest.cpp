/*
 * Checks the two particle effects, the star burst and the falling leaves, first by their settings
 * and then by how they behave over time. The settings test creates each effect without a scene and
 * compares it with a table row. The behaviour tests put the effect on a running scene, because
 * particles are emitted and age only as frames pass, and then count the live ones. Start values
 * are random within their variances, so those checks use ranges worked out from the rate and
 * lifetime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UiFixture.h"
#include "engine/TextureCache.h"
#include "ui/particleFlower.h"
#include "ui/particleLeaf.h"

namespace {

using engine::Color4F;
using engine::ParticleSystem;
using engine::Vec2;

class ParticleEffectsTest : public UiTest {
  protected:
    // The effect on a running scene, so that it updates every frame.
    template <class Effect>
    Effect* run(Effect* effect) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(effect);
        show(scene);
        return effect;
    }
};

// The table below fills this by position, so the order of the fields matters: swapping two floats
// still compiles and compares the wrong settings. The variance of the end size has no field
// because it is 0 for both effects.
struct Expected {
    float duration;
    Vec2 gravity;
    float radialAccel, radialAccelVar, tangentialAccel, tangentialAccelVar;
    float angle, angleVar, speed, speedVar;
    Vec2 posVar;
    float life, lifeVar;
    float startSize, startSizeVar, endSize;
    float startSpin, startSpinVar, endSpin, endSpinVar;
    float emissionRate;
    Color4F startColor, startColorVar, endColor, endColorVar;
    const char* texture;
};

// Compares channel by channel, which allows for float rounding and lets a failure name the channel
// that differs.
void expectColor(const Color4F& actual, const Color4F& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

void expectSettings(const ParticleSystem& p, const Expected& e) {
    EXPECT_EQ(p.getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(p.getDuration(), e.duration);
    EXPECT_EQ(p.getGravity(), e.gravity);
    EXPECT_FLOAT_EQ(p.getRadialAccel(), e.radialAccel);
    EXPECT_FLOAT_EQ(p.getRadialAccelVar(), e.radialAccelVar);
    EXPECT_FLOAT_EQ(p.getTangentialAccel(), e.tangentialAccel);
    EXPECT_FLOAT_EQ(p.getTangentialAccelVar(), e.tangentialAccelVar);
    EXPECT_FLOAT_EQ(p.getAngle(), e.angle);
    EXPECT_FLOAT_EQ(p.getAngleVar(), e.angleVar);
    EXPECT_FLOAT_EQ(p.getSpeed(), e.speed);
    EXPECT_FLOAT_EQ(p.getSpeedVar(), e.speedVar);
    // Both effects start at the middle of the 640 x 960 window; a caller that wants one elsewhere
    // moves it after creation.
    EXPECT_EQ(p.getPosition(), Vec2(320, 480));
    EXPECT_EQ(p.getPosVar(), e.posVar);
    EXPECT_FLOAT_EQ(p.getLife(), e.life);
    EXPECT_FLOAT_EQ(p.getLifeVar(), e.lifeVar);
    EXPECT_FLOAT_EQ(p.getStartSize(), e.startSize);
    EXPECT_FLOAT_EQ(p.getStartSizeVar(), e.startSizeVar);
    EXPECT_FLOAT_EQ(p.getEndSize(), e.endSize);
    EXPECT_FLOAT_EQ(p.getEndSizeVar(), 0);
    EXPECT_FLOAT_EQ(p.getStartSpin(), e.startSpin);
    EXPECT_FLOAT_EQ(p.getStartSpinVar(), e.startSpinVar);
    EXPECT_FLOAT_EQ(p.getEndSpin(), e.endSpin);
    EXPECT_FLOAT_EQ(p.getEndSpinVar(), e.endSpinVar);
    EXPECT_FLOAT_EQ(p.getEmissionRate(), e.emissionRate);
    expectColor(p.getStartColor(), e.startColor);
    expectColor(p.getStartColorVar(), e.startColorVar);
    expectColor(p.getEndColor(), e.endColor);
    expectColor(p.getEndColorVar(), e.endColorVar);
    // The cache hands out one texture per file, so comparing pointers is enough to identify the
    // image. The null check after it is needed because two failed loads would also compare equal.
    EXPECT_EQ(p.getTexture(), engine::TextureCache::getInstance()->addImage(e.texture));
    EXPECT_NE(p.getTexture(), nullptr);
    EXPECT_TRUE(p.getBlendFunc() == engine::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_FALSE(p.isBlendAdditive());
}

TEST_F(ParticleEffectsTest, EverySettingOfBothEffects) {
    const struct {
        // The two create functions return different classes; wrapping them lets one loop handle
        // both through the common base.
        std::function<ParticleSystem*(int)> create;
        int particles;
        Expected expected;
    } cases[] = {
        {[](int n) { return particleFlower::create(n); },
         20,
         {0.5f,
          Vec2(0, 0),
          -60,
          0,
          15,
          0,
          90,
          360,
          160,
          20,
          Vec2(0, 0),
          1.0f,
          0.5f,
          60,
          20,
          30,
          0,
          0,
          0,
          0,
          20,
          Color4F(1, 1, 1, 1),
          Color4F(0.5f, 0.5f, 0.5f, 1),
          Color4F(1, 1, 1, 0.2f),
          Color4F(0.1f, 0.1f, 0.1f, 0.2f),
          "stars.png"}},
        {[](int n) { return particleLeaf::create(n); },
         10,
         {-1,
          Vec2(10, 0),
          0,
          0,
          36,
          36,
          270,
          0,
          25,
          5,
          Vec2(320, 16),
          10,
          1.5f,
          60,
          40,
          60,
          180,
          0,
          90,
          300,
          1,
          Color4F(0.6f, 1, 0, 1),
          Color4F(0, 0, 0, 0),
          Color4F(1, 0.4f, 0, 1),
          Color4F(0, 0, 0, 0),
          "leaf.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.texture);
        ParticleSystem* effect = c.create(c.particles);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getTotalParticles(), c.particles);
        expectSettings(*effect, c.expected);
    }
}

// A count of zero or less gives a null pointer instead of an empty effect, so callers with a
// computed count have to check the result.
TEST_F(ParticleEffectsTest, NoEffectWhenTheSystemCannotHoldTheParticles) {
    EXPECT_EQ(particleFlower::create(0), nullptr);
    EXPECT_EQ(particleLeaf::create(-1), nullptr);
}

// 20 a second for half a second: about ten stars, then the burst stops; a restart repeats it.
TEST_F(ParticleEffectsTest, FlowerBurstsOnceAndAgainWhenRestarted) {
    particleFlower* flower = run(particleFlower::create(20));
    for (int burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE(burst);
        // At 20 a second, half a second yields 10 stars. The range of 9 to 11 allows for an
        // emission falling on either side of the last frame.
        seconds(0.5f);
        EXPECT_GE(flower->getParticleCount(), 9);
        EXPECT_LE(flower->getParticleCount(), 11);
        // Two more frames carry the effect safely past its duration of 0.5 s, after which it must
        // report itself inactive.
        frames(2);
        EXPECT_FALSE(flower->isActive());
        const int emitted = flower->getParticleCount();
        seconds(0.4f);
        EXPECT_LE(flower->getParticleCount(), emitted);
        // A star lives 1.5 s at most, so one born at the very end of the burst is gone by about
        // 2.0 s. This wait ends at about 2.13 s, when none may be left.
        seconds(1.2f);
        EXPECT_EQ(flower->getParticleCount(), 0);
        // The restart reuses the same object and prepares the second pass of the loop, which must
        // produce the same counts as the first.
        flower->resetSystem();
        EXPECT_TRUE(flower->isActive());
    }
}

// One leaf a second for as long as the level runs, from anywhere across the window's width.
TEST_F(ParticleEffectsTest, LeavesFallOneASecondForEver) {
    particleLeaf* leaves = run(particleLeaf::create(10));
    // The effect is moved to the top edge. With x at 320 and a spread of 320 either way, leaves
    // can start anywhere from 0 to 640.
    leaves->setPosition(320, 960);
    // The extra 0.05 s puts the check clearly after the fifth leaf and well before the sixth. None
    // has died yet, as the shortest life is 8.5 s.
    seconds(5.05f);
    EXPECT_EQ(leaves->getParticleCount(), 5);
    // Each bound starts at the opposite edge of the window, so the first leaf sampled replaces
    // both.
    float lowest = 640, highest = 0;
    for (int second = 0; second < 120; ++second) {
        seconds(1);
        for (const engine::Particle& leaf : leaves->getEmitter().particles()) {
            const float x = leaf.spawnPos.x + leaf.pos.x;
            // Lives run from 8.5 to 11.5 s. A leaf with more than about 10.48 s left is therefore
            // at most about a second old and still near the x where it started. Older leaves have
            // drifted and would blur the measured spread.
            if (leaf.timeToLive > 10.5f - 1.0f / 60) {
                lowest = std::min(lowest, x);
                highest = std::max(highest, x);
            }
            EXPECT_LE(leaf.timeToLive, 11.5f);
        }
    }
    EXPECT_TRUE(leaves->isActive());
    EXPECT_GE(leaves->getParticleCount(), 5);
    // The effect was created for 10 particles, which caps the count however long it runs.
    EXPECT_LE(leaves->getParticleCount(), 10);
    // Starting points are random, so the test asks only that some leaf began in the left quarter
    // of the window and some in the right quarter.
    EXPECT_LT(lowest, 160);
    EXPECT_GT(highest, 480);
}

}  // namespace
