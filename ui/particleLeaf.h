#pragma once

#include "engine/ParticleSystemQuad.h"

// Leaves drifting down across the whole window for as long as the level runs.
class particleLeaf : public engine::ParticleSystemQuad {
  public:
    // nullptr when the system cannot hold `totalParticles`.
    static particleLeaf* create(int totalParticles);
    bool initWithTotalParticles(int totalParticles) override;
};
