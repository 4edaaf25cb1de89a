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
    static void writeQuad(V3F_C4B_T2F* vertex, const Particle& particle, const Vec2& centre,
                          const Color4F& tint);
    void makeRoom(size_t quads);

    // Kept between frames: the vertices are written over, the indices never change.
    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
