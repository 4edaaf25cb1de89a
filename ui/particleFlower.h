#pragma once

#include "engine/ParticleSystemQuad.h"

// The short burst of stars where a reward is taken.
class particleFlower : public engine::ParticleSystemQuad {
  public:
    // nullptr when the system cannot hold `totalParticles`.
    static particleFlower* create(int totalParticles);
    bool initWithTotalParticles(int totalParticles) override;
};
