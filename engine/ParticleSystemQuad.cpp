#include "engine/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 16-bit indices address at most this many quads per command.
constexpr size_t kQuadsPerCommand = 65536 / 4;

uint8_t toByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, unit)) * 255));
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad* system) { return system->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
    return createWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad* system) { return system->initWithTotalParticles(count); });
}

void ParticleSystemQuad::appendQuad(const Particle& particle, const Vec2& centre, const Color4F& tint) {
    float half = particle.size * 0.5f;
    // Spin is clockwise, like node rotation.
    float radians = -particle.rotation * 3.14159265358979f / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    Color4B color(toByte(particle.color.r * tint.r), toByte(particle.color.g * tint.g),
                  toByte(particle.color.b * tint.b), toByte(particle.color.a * tint.a));
    const float corners[4][4] = {
        {-half, half, 0, 0}, {-half, -half, 0, 1}, {half, half, 1, 0}, {half, -half, 1, 1}};
    uint16_t first = static_cast<uint16_t>(vertices_.size());
    // Written in place: a vertex built apart and copied in whole stalls on its own stores.
    vertices_.resize(vertices_.size() + 4);
    V3F_C4B_T2F* vertex = vertices_.data() + first;
    for (const auto& corner : corners) {
        vertex->vertices = {centre.x + corner[0] * c - corner[1] * s,
                            centre.y + corner[0] * s + corner[1] * c, 0};
        vertex->colors = color;
        vertex->texCoords = {corner[2], corner[3]};
        ++vertex;
    }
    const uint16_t order[6] = {0, 1, 2, 2, 1, 3};
    for (uint16_t offset : order) indices_.push_back(static_cast<uint16_t>(first + offset));
}

void ParticleSystemQuad::flush(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!vertices_.empty()) {
        renderer->addTriangles(getTexture(), getBlendFunc(), vertices_.data(), vertices_.size(),
                               indices_.data(), indices_.size(), nodeToWorld);
    }
    vertices_.clear();
    indices_.clear();
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    const std::vector<Particle>& particles = emitter_.particles();
    if (particles.empty()) return;
    const Color3B& tint = getDisplayedColor();
    Color4F tintUnit(tint, getDisplayedOpacity() / 255.0f);
    AffineTransform toNode = spawnSpaceToNode(nodeToWorld);
    for (const Particle& particle : particles) {
        appendQuad(particle, toNode.apply(particle.spawnPos) + particle.pos, tintUnit);
        if (vertices_.size() / 4 == kQuadsPerCommand) flush(renderer, nodeToWorld);
    }
    flush(renderer, nodeToWorld);
}

}  // namespace engine
