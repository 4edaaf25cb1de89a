#pragma once

#include <string>

#include "engine/ParticleSystemEmitter.h"
#include "engine/PropertyList.h"
#include "engine/Types.h"

namespace engine {

// What a particle file (Apple XML plist, the usual particle-designer keys) says about one system.
struct ParticleFileContents {
    ParticleEmitterSettings settings;
    ParticlePositionType positionType = ParticlePositionType::FREE;
    Vec2 emitterPosition;  // sourcePositionx/y: where the system stands
    BlendFunc blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string textureFileName;
};

// Maps the dictionary's keys onto settings; false when it is not a dictionary or has no maxParticles.
bool readParticleDictionary(const PlistValue& dict, ParticleFileContents* contents);
// BlendFunc for a pair of GL blend factors (GL_ONE = 1, GL_SRC_ALPHA = 0x302, ...).
BlendFunc blendFuncForGLFactors(int source, int destination);

}  // namespace engine
