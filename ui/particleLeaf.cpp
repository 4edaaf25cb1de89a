/*
 * Sets up an endless fall of spinning leaves that turn from green to orange as they age, using the
 * same create and initialise pair as a burst effect would.
 */
#include "ui/particleLeaf.h"

#include "engine/Director.h"
#include "engine/TextureCache.h"

particleLeaf* particleLeaf::create(int totalParticles) {
    return engine::createWith<particleLeaf>(
        [&](particleLeaf* leaf) { return leaf->initWithTotalParticles(totalParticles); });
}

bool particleLeaf::initWithTotalParticles(int totalParticles) {
    if (!engine::ParticleSystemQuad::initWithTotalParticles(totalParticles)) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setEmitterMode(Mode::GRAVITY);
    setDuration(DURATION_INFINITY);
    // A sideways pull that bends the downward path to the right, like a light wind.
    setGravity(engine::Vec2(10, 0));
    setRadialAccel(0);
    setRadialAccelVar(0);
    setTangentialAccel(36);
    setTangentialAccelVar(36);
    setAngle(270);
    setAngleVar(0);
    setPosition(0.5f * win.width, 0.5f * win.height);
    // Half the width either way covers the full window: at 800 wide, leaves start anywhere from x
    // 0 to 800.
    setPosVar(engine::Vec2(0.5f * win.width, 16));
    setLife(10);
    setLifeVar(1.5f);
    setSpeed(25);
    setSpeedVar(5);
    setStartSize(60);
    setStartSizeVar(40);
    setEndSize(60);
    setStartSpin(180);
    setStartSpinVar(0);
    setEndSpin(90);
    setEndSpinVar(300);
    // Spreads the births over one lifetime: 20 particles living 10 seconds give 2 new leaves a
    // second, which keeps the number in the air steady.
    setEmissionRate(getTotalParticles() / getLife());
    setStartColor(engine::Color4F(0.6f, 1, 0, 1));
    setStartColorVar(engine::Color4F(0, 0, 0, 0));
    setEndColor(engine::Color4F(1, 0.4f, 0, 1));
    setEndColorVar(engine::Color4F(0, 0, 0, 0));
    setTexture(engine::TextureCache::getInstance()->addImage("leaf.png"));
    setBlendAdditive(false);
    return true;
}
