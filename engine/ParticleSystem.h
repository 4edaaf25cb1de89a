/*
 * Puts a particle simulation into the node tree: the node holds a ParticleEmitter, and the
 * emission and motion setters write straight into that emitter's settings. The emitter reads them
 * while it runs, so a change needs no restart: life, size, colour and speed are drawn at birth and
 * show on later particles, while gravity and the mode also steer particles already alive. Texture,
 * blend function and position type stay on the node. A default-built emitter has room for no
 * particles, so a count must come from an init function or setTotalParticles before it can emit.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystemEmitter.h"
#include "engine/PropertyList.h"
#include "engine/Texture2D.h"

namespace engine {

// A node that emits and moves particles (ParticleSystemQuad draws them). It updates every frame while it
// runs; with auto-remove on, it leaves its parent once it has stopped and its last particle has died.
class ParticleSystem : public Node {
  public:
    using Mode = ParticleEmitterMode;
    using PositionType = ParticlePositionType;
    // As the duration, this keeps emission going until it is stopped. The test is an exact
    // compare, so another negative value ends emission in the first update with a positive dt.
    static constexpr float DURATION_INFINITY = ParticleEmitterSettings::DURATION_INFINITY;
    // As the end size, this leaves the size change at zero: a particle keeps the size it was born
    // with and the end-size variance is not used.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE =
        ParticleEmitterSettings::START_SIZE_EQUAL_TO_END_SIZE;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS =
        ParticleEmitterSettings::START_RADIUS_EQUAL_TO_END_RADIUS;

    ParticleSystem();
    ~ParticleSystem() override;

    // Room for `count` particles and the settings of a fresh system; false when count < 1 or too large.
    virtual bool initWithTotalParticles(int count);
    // A particle file through the search path; its texture is looked up beside it first.
    bool initWithFile(const std::string& plistFile);
    // `directory`: where the file lies, for its texture ("" for the search path only).
    bool initWithDictionary(const PlistValue& dict, const std::string& directory);

    void resetSystem();
    void stopSystem();
    // Turns false when emission ends, though particles already born may still be alive;
    // getParticleCount() tells whether some are left.
    bool isActive() const { return emitter_.isActive(); }
    // Also true when the total is 0, and then nothing is emitted.
    bool isFull() const { return emitter_.isFull(); }
    int getParticleCount() const { return emitter_.particleCount(); }
    // Restarts the random sequence (headless runs repeat without it too: each system has a fixed seed).
    void setRandomSeed(uint32_t seed) { emitter_.setSeed(seed); }

    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    // On: additive; off: ordinary alpha blending.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blendFunc_ == BlendFunc::ADDITIVE; }

    void setEmitterMode(Mode mode) { s().mode = mode; }
    Mode getEmitterMode() const { return s().mode; }
    // Goes through the emitter rather than writing the setting, because lowering the count must
    // also drop the surplus living particles. Negative counts become 0.
    void setTotalParticles(int count) { emitter_.setTotalParticles(count); }
    int getTotalParticles() const { return s().totalParticles; }
    void setDuration(float seconds) { s().duration = seconds; }
    float getDuration() const { return s().duration; }
    // At 0 or below no particles are born, yet the duration still runs down.
    void setEmissionRate(float perSecond) { s().emissionRate = perSecond; }
    float getEmissionRate() const { return s().emissionRate; }
    // ParticleEmitter does not read this setting itself; it takes the finished spawn point as an
    // argument to update.
    void setSourcePosition(const Vec2& position) { s().sourcePosition = position; }
    const Vec2& getSourcePosition() const { return s().sourcePosition; }
    // Half the extent of the spawn area: (20, 5) puts births up to 20 units to either side of the
    // spawn point and 5 above or below. In radius mode it shifts the centre of the circle.
    void setPosVar(const Vec2& variance) { s().posVar = variance; }
    const Vec2& getPosVar() const { return s().posVar; }
    void setLife(float seconds) { s().life = seconds; }
    float getLife() const { return s().life; }
    // A life of 2 with a variance of 0.5 gives 1.5 to 2.5 seconds. Results below 0 become 0, and
    // such a particle dies in the same update that created it.
    void setLifeVar(float seconds) { s().lifeVar = seconds; }
    float getLifeVar() const { return s().lifeVar; }
    // The launch direction in gravity mode, the starting place on the circle in radius mode.
    void setAngle(float degrees) { s().angle = degrees; }
    float getAngle() const { return s().angle; }
    void setAngleVar(float degrees) { s().angleVar = degrees; }
    float getAngleVar() const { return s().angleVar; }
    void setStartSize(float size) { s().startSize = size; }
    float getStartSize() const { return s().startSize; }
    void setStartSizeVar(float size) { s().startSizeVar = size; }
    float getStartSizeVar() const { return s().startSizeVar; }
    void setEndSize(float size) { s().endSize = size; }
    float getEndSize() const { return s().endSize; }
    void setEndSizeVar(float size) { s().endSizeVar = size; }
    float getEndSizeVar() const { return s().endSizeVar; }
    void setStartSpin(float degrees) { s().startSpin = degrees; }
    float getStartSpin() const { return s().startSpin; }
    void setStartSpinVar(float degrees) { s().startSpinVar = degrees; }
    float getStartSpinVar() const { return s().startSpinVar; }
    // An angle to arrive at, not a speed: the spin changes evenly over the particle's life, so
    // going from 0 to 720 makes two full turns however long it lives.
    void setEndSpin(float degrees) { s().endSpin = degrees; }
    float getEndSpin() const { return s().endSpin; }
    void setEndSpinVar(float degrees) { s().endSpinVar = degrees; }
    float getEndSpinVar() const { return s().endSpinVar; }
    void setStartColor(const Color4F& color) { s().startColor = color; }
    const Color4F& getStartColor() const { return s().startColor; }
    // The channels vary independently and are held to 0..1, so the hue can shift as well as the
    // brightness.
    void setStartColorVar(const Color4F& color) { s().startColorVar = color; }
    const Color4F& getStartColorVar() const { return s().startColorVar; }
    void setEndColor(const Color4F& color) { s().endColor = color; }
    const Color4F& getEndColor() const { return s().endColor; }
    void setEndColorVar(const Color4F& color) { s().endColorVar = color; }
    const Color4F& getEndColorVar() const { return s().endColorVar; }

    // Gravity mode.
    void setGravity(const Vec2& gravity) { s().gravity = gravity; }
    const Vec2& getGravity() const { return s().gravity; }
    void setSpeed(float speed) { s().speed = speed; }
    float getSpeed() const { return s().speed; }
    // Speeds are not clamped: 50 with a variance of 80 ranges from -30 to 130, and a negative
    // speed sends the particle the opposite way.
    void setSpeedVar(float speed) { s().speedVar = speed; }
    float getSpeedVar() const { return s().speedVar; }
    // Positive values push away from the particle's spawn point, negative ones pull back towards
    // it.
    void setRadialAccel(float accel) { s().radialAccel = accel; }
    float getRadialAccel() const { return s().radialAccel; }
    void setRadialAccelVar(float accel) { s().radialAccelVar = accel; }
    float getRadialAccelVar() const { return s().radialAccelVar; }
    void setTangentialAccel(float accel) { s().tangentialAccel = accel; }
    float getTangentialAccel() const { return s().tangentialAccel; }
    void setTangentialAccelVar(float accel) { s().tangentialAccelVar = accel; }
    float getTangentialAccelVar() const { return s().tangentialAccelVar; }
    // Replaces the start spin with the launch direction; the change computed from start spin to
    // end spin is still added over the life.
    void setRotationIsDir(bool follows) { s().rotationIsDir = follows; }
    bool getRotationIsDir() const { return s().rotationIsDir; }

    // Radius mode.
    void setStartRadius(float radius) { s().startRadius = radius; }
    float getStartRadius() const { return s().startRadius; }
    void setStartRadiusVar(float radius) { s().startRadiusVar = radius; }
    float getStartRadiusVar() const { return s().startRadiusVar; }
    void setEndRadius(float radius) { s().endRadius = radius; }
    float getEndRadius() const { return s().endRadius; }
    void setEndRadiusVar(float radius) { s().endRadiusVar = radius; }
    float getEndRadiusVar() const { return s().endRadiusVar; }
    void setRotatePerSecond(float degrees) { s().rotatePerSecond = degrees; }
    float getRotatePerSecond() const { return s().rotatePerSecond; }
    void setRotatePerSecondVar(float degrees) { s().rotatePerSecondVar = degrees; }
    float getRotatePerSecondVar() const { return s().rotatePerSecondVar; }

    const ParticleEmitter& getEmitter() const { return emitter_; }

    void onEnter() override;
    void update(float dt) override;

  protected:
    // The transform from the space the particles keep their spawn points in to this node's space.
    AffineTransform spawnSpaceToNode(const AffineTransform& nodeToWorld) const;

    ParticleEmitter emitter_;

  private:
    // Returns the emitter's own settings, not a copy, so the setters above act on the running
    // simulation. The const overload serves the getters.
    ParticleEmitterSettings& s() { return emitter_.settings(); }
    const ParticleEmitterSettings& s() const { return emitter_.settings(); }
    Vec2 currentSpawnPoint() const;
    void loadTexture(const std::string& name, const std::string& directory);

    RefPtr<Texture2D> texture_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    PositionType positionType_ = PositionType::FREE;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
