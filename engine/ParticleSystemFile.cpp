/*
 * Turns a parsed property list into emitter settings plus the position type, place, blend mode and
 * texture name kept beside them. Two tables pair file keys with member pointers, so plain floats
 * and colours are filled by loops, while fields that need a choice or a calculation are set one at
 * a time. Table fields keep their present value when the key is missing; the vectors read by
 * readVec2 fall to 0 instead. The emission rate depends on the particle count and lifespan, so
 * those two must be read first.
 */
#include "engine/ParticleSystemFile.h"

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kGLZero = 0;
constexpr int kGLOne = 1;
constexpr int kGLSrcAlpha = 0x302;
constexpr int kGLOneMinusSrcAlpha = 0x303;

using S = ParticleEmitterSettings;

// The pointer to member lets one loop read and write any float setting. A new float key needs only
// a new table row.
struct FloatKey {
    const char* key;
    float S::*field;
};

// File names and field names differ in places: maxRadius fills startRadius and minRadius fills
// endRadius.
const FloatKey kFloatKeys[] = {
    {"duration", &S::duration},
    {"particleLifespan", &S::life},
    {"particleLifespanVariance", &S::lifeVar},
    {"angle", &S::angle},
    {"angleVariance", &S::angleVar},
    {"startParticleSize", &S::startSize},
    {"startParticleSizeVariance", &S::startSizeVar},
    {"finishParticleSize", &S::endSize},
    {"finishParticleSizeVariance", &S::endSizeVar},
    {"rotationStart", &S::startSpin},
    {"rotationStartVariance", &S::startSpinVar},
    {"rotationEnd", &S::endSpin},
    {"rotationEndVariance", &S::endSpinVar},
    {"speed", &S::speed},
    {"speedVariance", &S::speedVar},
    {"radialAcceleration", &S::radialAccel},
    {"radialAccelVariance", &S::radialAccelVar},
    {"tangentialAcceleration", &S::tangentialAccel},
    {"tangentialAccelVariance", &S::tangentialAccelVar},
    {"maxRadius", &S::startRadius},
    {"maxRadiusVariance", &S::startRadiusVar},
    {"minRadius", &S::endRadius},
    {"minRadiusVariance", &S::endRadiusVar},
    {"rotatePerSecond", &S::rotatePerSecond},
    {"rotatePerSecondVariance", &S::rotatePerSecondVar},
};

// The prefix is not a full key: readColor adds the channel name, so "startColor" is looked up as
// startColorRed, startColorGreen, startColorBlue and startColorAlpha.
struct ColorKey {
    const char* prefix;
    Color4F S::*field;
};

const ColorKey kColorKeys[] = {
    {"startColor", &S::startColor},
    {"startColorVariance", &S::startColorVar},
    {"finishColor", &S::endColor},
    {"finishColorVariance", &S::endColorVar},
};

// Channels fall back separately: a file with only startColorRed changes red and leaves the other
// three as they were.
Color4F readColor(const PlistValue& dict, const std::string& prefix, const Color4F& fallback) {
    return {dict[prefix + "Red"].asFloat(fallback.r), dict[prefix + "Green"].asFloat(fallback.g),
            dict[prefix + "Blue"].asFloat(fallback.b), dict[prefix + "Alpha"].asFloat(fallback.a)};
}

Vec2 readVec2(const PlistValue& dict, const std::string& prefix) {
    return {dict[prefix + "x"].asFloat(), dict[prefix + "y"].asFloat()};
}

// A missing or unknown number ends in the default branch, as 0 does.
ParticlePositionType readPositionType(const PlistValue& value) {
    switch (value.asInt(0)) {
        case 1:
            return ParticlePositionType::RELATIVE;
        case 2:
            return ParticlePositionType::GROUPED;
        default:
            return ParticlePositionType::FREE;
    }
}

}  // namespace

// The destination decides first, so 1/1 and 0x302/1 both give ADDITIVE. With destination 0x303 the
// source picks the kind of alpha: 0x302 is non-premultiplied, anything else premultiplied. A pair
// such as 0x302/0 matches nothing, is logged and drawn as premultiplied alpha.
BlendFunc blendFuncForGLFactors(int source, int destination) {
    if (destination == kGLOne) return BlendFunc::ADDITIVE;
    if (destination == kGLOneMinusSrcAlpha) {
        return source == kGLSrcAlpha ? BlendFunc::ALPHA_NON_PREMULTIPLIED : BlendFunc::ALPHA_PREMULTIPLIED;
    }
    if (source == kGLOne && destination == kGLZero) return BlendFunc::DISABLE;
    logWarning("particle blend factors %d/%d not supported, using alpha blending", source, destination);
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

bool readParticleDictionary(const PlistValue& dict, ParticleFileContents* contents) {
    // Checked before the first write, so a refused dictionary leaves contents untouched.
    if (!dict.isDict() || !dict.has("maxParticles")) {
        logWarning("particle file has no maxParticles");
        return false;
    }
    S& s = contents->settings;
    // Must come before the emission rate, which divides this count by the lifespan: 200 particles
    // living 4 seconds give 50 a second.
    s.totalParticles = dict["maxParticles"].asInt();
    for (const FloatKey& entry : kFloatKeys) s.*entry.field = dict[entry.key].asFloat(s.*entry.field);
    for (const ColorKey& entry : kColorKeys) s.*entry.field = readColor(dict, entry.prefix, s.*entry.field);
    s.mode = dict["emitterType"].asInt(0) == 1 ? ParticleEmitterMode::RADIUS : ParticleEmitterMode::GRAVITY;
    s.gravity = readVec2(dict, "gravity");
    s.posVar = readVec2(dict, "sourcePositionVariance");
    s.rotationIsDir = dict["rotationIsDir"].asBool(false);
    // Files from particle designers leave the rate out: the whole count over one lifespan.
    s.emissionRate = dict.has("emissionRate") ? dict["emissionRate"].asFloat()
                     : s.life > 0             ? s.totalParticles / s.life
                                              : 0;
    contents->positionType = readPositionType(dict["positionType"]);
    contents->emitterPosition = readVec2(dict, "sourcePosition");
    // The defaults apply to missing keys only; a written 0 stays 0. With both keys missing,
    // 1/0x303 gives premultiplied alpha.
    contents->blendFunc = blendFuncForGLFactors(dict["blendFuncSource"].asInt(kGLOne),
                                                dict["blendFuncDestination"].asInt(kGLOneMinusSrcAlpha));
    contents->textureFileName = dict["textureFileName"].asString();
    return true;
}

}  // namespace engine
