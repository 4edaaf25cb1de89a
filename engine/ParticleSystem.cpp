#include "engine/ParticleSystem.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ParticleSystemFile.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// A count beyond this is a mistake, not an effect.
constexpr int kMaxParticles = 100000;

// Gives "effects" for "effects/fire.plist" and an empty string when there is no slash.
std::string directoryOf(const std::string& file) {
    size_t slash = file.rfind('/');
    return slash == std::string::npos ? "" : file.substr(0, slash);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(int count) {
    if (count < 1 || count > kMaxParticles) {
        logWarning("particle system can not hold %d particles", count);
        return false;
    }
    emitter_.settings() = ParticleEmitterSettings();
    emitter_.setTotalParticles(count);
    emitter_.reset();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    PlistValue root;
    if (!loadPropertyListFile(plistFile, &root)) return false;
    return initWithDictionary(root, directoryOf(plistFile));
}

bool ParticleSystem::initWithDictionary(const PlistValue& dict, const std::string& directory) {
    // Read into a local first, so an unreadable dictionary leaves this system untouched.
    ParticleFileContents contents;
    if (!readParticleDictionary(dict, &contents)) return false;
    if (!initWithTotalParticles(contents.settings.totalParticles)) return false;
    // Must follow initWithTotalParticles, which puts the settings back to their defaults.
    emitter_.settings() = contents.settings;
    positionType_ = contents.positionType;
    blendFunc_ = contents.blendFunc;
    setPosition(contents.emitterPosition);
    loadTexture(contents.textureFileName, directory);
    return true;
}

void ParticleSystem::loadTexture(const std::string& name, const std::string& directory) {
    if (name.empty()) {
        logError("particle file names no textureFileName");
        return;
    }
    if (!FileUtils::staysInside(name)) {
        logError("particle texture %s leaves the particle file's directory", name.c_str());
        return;
    }
    std::string besideFile = directory.empty() ? name : directory + "/" + name;
    bool found = !FileUtils::getInstance()->fullPathForFilename(besideFile).empty();
    setTexture(TextureCache::getInstance()->addImage(found ? besideFile : name));
}

void ParticleSystem::resetSystem() {
    emitter_.reset();
}

void ParticleSystem::stopSystem() {
    emitter_.stop();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void ParticleSystem::setBlendAdditive(bool additive) {
    blendFunc_ = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // After the base call the node counts as running, so the update is not scheduled as paused.
    scheduleUpdate();
}

// Free particles spawn in world space and stay behind when the node moves, relative ones spawn in
// the parent's space, and grouped ones move with the node.
Vec2 ParticleSystem::currentSpawnPoint() const {
    const Vec2& source = s().sourcePosition;
    switch (positionType_) {
        case PositionType::FREE:
            return getNodeToWorldTransform().apply(source);
        case PositionType::RELATIVE:
            return getNodeToParentTransform().apply(source);
        case PositionType::GROUPED:
            break;
    }
    return source;
}

// Leads back from the space chosen in currentSpawnPoint. A free particle spawned at world x 100 is
// at local x -30 once an unscaled, unrotated node stands at 130, so it stays put on screen.
AffineTransform ParticleSystem::spawnSpaceToNode(const AffineTransform& nodeToWorld) const {
    switch (positionType_) {
        case PositionType::FREE:
            return nodeToWorld.invert();
        case PositionType::RELATIVE:
            return getParentToNodeTransform();
        case PositionType::GROUPED:
            break;
    }
    return AffineTransform::IDENTITY;
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt, currentSpawnPoint());
    // A stopped emitter still waits for its last particle to die. Without a parent there is
    // nothing to be removed from.
    if (autoRemoveOnFinish_ && !emitter_.isActive() && emitter_.particleCount() == 0 && getParent()) {
        // Outlive the removal until the end of the frame: the scheduler is still calling us.
        retain();
        autorelease();
        removeFromParent();
    }
}

}  // namespace engine
