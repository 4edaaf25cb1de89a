/*
 * Simulates particles as plain data. Each update first emits, if active, then ages the list, moves
 * the survivors and removes the dead. addParticle draws a particle's start and end values once and
 * stores the differences as rates per second, so advance merely adds rate times dt. Random numbers
 * come from one sequence per emitter, so the order and number of draws decide what a given seed
 * produces.
 */
#include "engine/ParticleSystemEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Keeps exact multiples of the emission interval (e.g. every third frame at 20 per second) from being lost to
// rounding.
constexpr double kEmitTolerance = 1e-7;

// Each system gets its own seed from one process-wide sequence: repeatable, yet not all alike.
uint32_t nextDefaultSeed() {
    static uint32_t created = 0;
    // Counting up before multiplying makes the first seed nonzero. The product wraps modulo 2^32,
    // which is well defined for unsigned values.
    return 0x9e3779b9u * ++created;
}

float clamp01(float value) {
    return std::min(1.0f, std::max(0.0f, value));
}

}  // namespace

// A xorshift step keeps a nonzero state nonzero, while 0 would stay 0 for good, which is why
// setSeed replaces it. The top 24 bits fit a float exactly, so the result can be 0 but stays below
// 1.
float ParticleRandom::next01() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

ParticleEmitter::ParticleEmitter() : random_(nextDefaultSeed()) {}

void ParticleEmitter::setTotalParticles(int count) {
    settings_.totalParticles = std::max(0, count);
    // Shrinking cuts from the end of the list, whatever the age of the particles there.
    if (particleCount() > settings_.totalParticles) particles_.resize(settings_.totalParticles);
    particles_.reserve(settings_.totalParticles);
}

// The random sequence is left where it is, so a second run differs from the first unless the seed
// is set again.
void ParticleEmitter::reset() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleEmitter::stop() {
    active_ = false;
    elapsed_ = settings_.duration;
    emitCounter_ = 0;
}

void ParticleEmitter::update(float dt, const Vec2& spawnPos) {
    // Emission comes first, so newborn particles are aged and moved by the full dt in this same
    // update.
    if (active_) emit(dt, spawnPos);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put because the particle moved here has not been aged yet.
            p = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleEmitter::emit(float dt, const Vec2& spawnPos) {
    if (settings_.emissionRate > 0) {
        double interval = 1.0 / settings_.emissionRate;
        // Time does not build up while the system is full; otherwise a burst would follow as soon
        // as particles died.
        if (!isFull()) emitCounter_ += dt;
        while (!isFull() && emitCounter_ >= interval - kEmitTolerance) {
            addParticle(spawnPos);
            // Subtracting keeps the remainder for the next frame: at 40 per second and a dt of
            // 0.06, two particles are born and 0.01 s carries over.
            emitCounter_ -= interval;
        }
    }
    // The time check follows the emission, so the frame that passes the duration still emits.
    elapsed_ += dt;
    if (settings_.duration != ParticleEmitterSettings::DURATION_INFINITY &&
        elapsed_ > settings_.duration + kEmitTolerance) {
        stop();
    }
}

Color4F ParticleEmitter::randomColor(const Color4F& base, const Color4F& variance) {
    float r = clamp01(base.r + variance.r * random_.next11());
    float g = clamp01(base.g + variance.g * random_.next11());
    float b = clamp01(base.b + variance.b * random_.next11());
    float a = clamp01(base.a + variance.a * random_.next11());
    return {r, g, b, a};
}

void ParticleEmitter::addParticle(const Vec2& spawnPos) {
    const ParticleEmitterSettings& s = settings_;
    Particle p;
    p.spawnPos = spawnPos;
    p.pos = Vec2(s.posVar.x * random_.next11(), s.posVar.y * random_.next11());
    p.timeToLive = std::max(0.0f, s.life + s.lifeVar * random_.next11());
    // The floor keeps the divisions below finite when the lifetime is 0.
    float life = std::max(p.timeToLive, 1e-6f);

    p.color = randomColor(s.startColor, s.startColorVar);
    Color4F end = randomColor(s.endColor, s.endColorVar);
    // Change per second: red going from 1 to 0 over 2 seconds is stored as -0.5.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.0f, s.startSize + s.startSizeVar * random_.next11());
    if (s.endSize != ParticleEmitterSettings::START_SIZE_EQUAL_TO_END_SIZE) {
        float endSize = std::max(0.0f, s.endSize + s.endSizeVar * random_.next11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = s.startSpin + s.startSpinVar * random_.next11();
    float endSpin = s.endSpin + s.endSpinVar * random_.next11();
    p.deltaRotation = (endSpin - p.rotation) / life;

    if (s.mode == ParticleEmitterMode::GRAVITY) {
        initGravityMotion(p);
    } else {
        initRadiusMotion(p);
    }
    particles_.push_back(p);
}

void ParticleEmitter::initGravityMotion(Particle& p) {
    const ParticleEmitterSettings& s = settings_;
    float angle = (s.angle + s.angleVar * random_.next11()) * kDegreesToRadians;
    float speed = s.speed + s.speedVar * random_.next11();
    p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = s.radialAccel + s.radialAccelVar * random_.next11();
    p.tangentialAccel = s.tangentialAccel + s.tangentialAccelVar * random_.next11();
    // atan2 counts counter-clockwise and rotation clockwise, hence the minus: a launch straight up
    // is 90 degrees and gives -90. This is set at birth; advanceGravity later bends the path
    // without turning the particle.
    if (s.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegreesToRadians;
}

void ParticleEmitter::initRadiusMotion(Particle& p) {
    const ParticleEmitterSettings& s = settings_;
    float life = std::max(p.timeToLive, 1e-6f);
    p.centre = p.pos;
    p.radius = s.startRadius + s.startRadiusVar * random_.next11();
    if (s.endRadius != ParticleEmitterSettings::START_RADIUS_EQUAL_TO_END_RADIUS) {
        float endRadius = s.endRadius + s.endRadiusVar * random_.next11();
        p.deltaRadius = (endRadius - p.radius) / life;
    }
    p.angle = (s.angle + s.angleVar * random_.next11()) * kDegreesToRadians;
    // Despite the field's name the stored rate is in radians per second, as advanceRadius adds it
    // to p.angle, which is in radians too.
    p.degreesPerSecond = (s.rotatePerSecond + s.rotatePerSecondVar * random_.next11()) * kDegreesToRadians;
    p.pos = p.centre + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
}

void ParticleEmitter::advance(Particle& p, float dt) const {
    // The mode comes from the settings, not from the particle, so a change applies to living
    // particles at once.
    if (settings_.mode == ParticleEmitterMode::GRAVITY) {
        advanceGravity(p, dt);
    } else {
        advanceRadius(p, dt);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleEmitter::advanceGravity(Particle& p, float dt) const {
    Vec2 radial = p.pos.getNormalized();
    // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
    Vec2 tangential(-radial.y, radial.x);
    Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + settings_.gravity;
    // The velocity is updated before the position, so this frame's acceleration already counts in
    // this frame's move.
    p.dir += accel * dt;
    p.pos += p.dir * dt;
}

void ParticleEmitter::advanceRadius(Particle& p, float dt) const {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // Recomputed from centre, angle and radius instead of added to, so rounding errors in the
    // position do not pile up.
    p.pos = p.centre + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
}

}  // namespace engine
