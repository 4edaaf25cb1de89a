#pragma once

#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"

namespace engine {

// Draws each particle as a square textured quad of its size, spin and colour.
class ParticleSystemQuad : public ParticleSystem {
  public:
    // A particle file (Apple XML plist); nullptr when it cannot be read.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int count);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    void appendQuad(const Particle& particle, const Vec2& centre, const Color4F& tint);
    void flush(Renderer* renderer, const AffineTransform& nodeToWorld);

    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
