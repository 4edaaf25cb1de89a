#pragma once

#include <cstdint>
#include <vector>

#include "engine/Types.h"

namespace engine {

// How particles move: pushed by gravity and accelerations, or circling the emitter.
enum class ParticleEmitterMode { GRAVITY, RADIUS };
// Where living particles stay when the emitter moves: in the world, with the emitter's parent, or with the
// emitter itself.
enum class ParticlePositionType { FREE, RELATIVE, GROUPED };

// Every emitter setting; angles and spins in degrees (angles counter-clockwise, 90 = up; spins clockwise like
// node rotation), sizes in design units, times in seconds, colours 0..1.
struct ParticleEmitterSettings {
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    ParticleEmitterMode mode = ParticleEmitterMode::GRAVITY;
    int totalParticles = 0;
    float duration = DURATION_INFINITY;
    float emissionRate = 0;

    Vec2 sourcePosition;
    Vec2 posVar;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    float startSize = 0, startSizeVar = 0;
    float endSize = 0, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor, endColorVar{0, 0, 0, 0};

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;

    // Radius mode.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
};

struct Particle {
    Vec2 pos;       // offset from the spawn point, in the emitter's units
    Vec2 spawnPos;  // where the emitter stood at birth, in the space the position type keeps
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    Vec2 centre;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

// A repeatable random sequence (xorshift), so that headless runs emit the same particles.
class ParticleRandom {
  public:
    explicit ParticleRandom(uint32_t seed = 1) { setSeed(seed); }
    void setSeed(uint32_t seed) { state_ = seed ? seed : 0x6d2b79f5u; }
    float next01();
    float next11() { return next01() * 2.0f - 1.0f; }

  private:
    uint32_t state_;
};

// The simulation of one particle system: emission, ageing and motion, without any drawing.
class ParticleEmitter {
  public:
    ParticleEmitter();

    ParticleEmitterSettings& settings() { return settings_; }
    const ParticleEmitterSettings& settings() const { return settings_; }
    void setTotalParticles(int count);
    void setSeed(uint32_t seed) { random_.setSeed(seed); }

    // One frame: emits while active (new particles spawn at `spawnPos`), then ages and moves every particle.
    void update(float dt, const Vec2& spawnPos);
    // Starts emitting afresh; living particles are dropped.
    void reset();
    // Stops emitting; living particles finish their lives.
    void stop();

    bool isActive() const { return active_; }
    bool isFull() const { return particleCount() >= settings_.totalParticles; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    double elapsed() const { return elapsed_; }

  private:
    void emit(float dt, const Vec2& spawnPos);
    void addParticle(const Vec2& spawnPos);
    void initGravityMotion(Particle& p);
    void initRadiusMotion(Particle& p);
    void advance(Particle& p, float dt) const;
    void advanceGravity(Particle& p, float dt) const;
    void advanceRadius(Particle& p, float dt) const;
    Color4F randomColor(const Color4F& base, const Color4F& variance);

    ParticleEmitterSettings settings_;
    std::vector<Particle> particles_;
    ParticleRandom random_;
    bool active_ = true;
    double elapsed_ = 0;
    double emitCounter_ = 0;
};

}  // namespace engine
