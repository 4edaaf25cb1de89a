/*
 * Sets up a half-second burst of star particles that fly out in all directions and fade, through a
 * create call that runs the initialiser on a new object.
 */
#include "ui/particleFlower.h"

#include "engine/Director.h"
#include "engine/TextureCache.h"

particleFlower* particleFlower::create(int totalParticles) {
    return engine::createWith<particleFlower>(
        [&](particleFlower* flower) { return flower->initWithTotalParticles(totalParticles); });
}

bool particleFlower::initWithTotalParticles(int totalParticles) {
    // Comes first, since the emission rate below is worked out from the particle count it sets.
    if (!engine::ParticleSystemQuad::initWithTotalParticles(totalParticles)) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setEmitterMode(Mode::GRAVITY);
    setDuration(0.5f);
    setGravity(engine::Vec2(0, 0));
    // Pulls the stars back towards the centre, so they slow down as they spread.
    setRadialAccel(-60);
    setRadialAccelVar(0);
    setTangentialAccel(15);
    setTangentialAccelVar(0);
    setAngle(90);
    setAngleVar(360);
    setPosition(0.5f * win.width, 0.5f * win.height);
    setPosVar(engine::Vec2(0, 0));
    setLife(1.0f);
    setLifeVar(0.5f);
    setSpeed(160);
    setSpeedVar(20);
    setStartSize(60);
    setStartSizeVar(20);
    setEndSize(30);
    // Must follow setLife. With 50 particles and a life of 1 second the rate is 50 a second, so
    // the half-second burst emits about 25.
    setEmissionRate(getTotalParticles() / getLife());
    setStartColor(engine::Color4F(1, 1, 1, 1));
    setStartColorVar(engine::Color4F(0.5f, 0.5f, 0.5f, 1));
    setEndColor(engine::Color4F(1, 1, 1, 0.2f));
    setEndColorVar(engine::Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    setTexture(engine::TextureCache::getInstance()->addImage("stars.png"));
    setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    return true;
}
