#include "engine/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds half away from zero, as lround does: for a float in [0, 255] adding 0.5 in double is exact or
// stays clear of the next integer, so the truncation lands on the same byte without a library call.
uint8_t toByte(float unit) {
    float scaled = std::min(1.0f, std::max(0.0f, unit)) * 255;
    return static_cast<uint8_t>(static_cast<int>(double(scaled) + 0.5));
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

void ParticleSystemQuad::writeQuad(V3F_C4B_T2F* vertex, const Particle& particle, const Vec2& centre,
                                   const Color4F& tint) {
    float half = particle.size * 0.5f;
    // Spin is clockwise, like node rotation.
    float radians = -particle.rotation * 3.14159265358979f / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    Color4B color(toByte(particle.color.r * tint.r), toByte(particle.color.g * tint.g),
                  toByte(particle.color.b * tint.b), toByte(particle.color.a * tint.a));
    const float corners[4][4] = {
        {-half, half, 0, 0}, {-half, -half, 0, 1}, {half, half, 1, 0}, {half, -half, 1, 1}};
    for (const auto& corner : corners) {
        vertex->vertices = {centre.x + corner[0] * c - corner[1] * s,
                            centre.y + corner[0] * s + corner[1] * c, 0};
        vertex->colors = color;
        vertex->texCoords = {corner[2], corner[3]};
        ++vertex;
    }
}

// Room for `quads` quads. The indices are the same for every frame, so they are written once.
void ParticleSystemQuad::makeRoom(size_t quads) {
    if (vertices_.size() >= quads * 4) return;
    vertices_.resize(quads * 4);
    appendQuadIndices(indices_, quads);
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    const std::vector<Particle>& particles = emitter_.particles();
    if (particles.empty()) return;
    const Color3B& tint = getDisplayedColor();
    Color4F tintUnit(tint, getDisplayedOpacity() / 255.0f);
    AffineTransform toNode = spawnSpaceToNode(nodeToWorld);
    makeRoom(std::min(particles.size(), MOST_QUADS_A_CALL));
    // Written in place: a vertex built apart and copied in whole stalls on its own stores.
    for (size_t first = 0; first < particles.size(); first += MOST_QUADS_A_CALL) {
        size_t quads = std::min(particles.size() - first, MOST_QUADS_A_CALL);
        for (size_t i = 0; i < quads; ++i) {
            const Particle& particle = particles[first + i];
            writeQuad(&vertices_[i * 4], particle, toNode.apply(particle.spawnPos) + particle.pos, tintUnit);
        }
        renderer->addTriangles(getTexture(), getBlendFunc(), vertices_.data(), quads * 4, indices_.data(),
                               quads * 6, nodeToWorld);
    }
}

}  // namespace engine
