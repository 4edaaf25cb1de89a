/*
 * Queues a frame's draws as pixel-space vertices, shared indices and batches, then hands each
 * drawable batch to SDL in queue order. Both ways of adding geometry open or extend a batch first
 * and apply the view transform at once, so that transform must be set before anything is added.
 * Batches keep plain texture pointers, which have to stay valid until render() has run. Rendering
 * leaves the queue as it is; clear() empties it for the next frame. On SDL's software renderer, a
 * textured batch with an oversized triangle is drawn from a subdivided copy instead.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture2D.h"

namespace engine {

namespace {
// SDL's software triangle blitter overflows (and reads outside the texture) once a triangle's pixel area
// times its texture extent in pixels nears 2^29; larger triangles are split well below that.
constexpr double kSoftwareTriangleLimit = double(1 << 27);
// Each level halves both extents of a triangle and its texture span, so the cost falls eightfold
// while the count grows fourfold: at most 4^8 = 65536 pieces from one triangle.
constexpr int kMaxSplitDepth = 8;

// Bounding-box area in pixels times the longer texture span in texels. A 1024 x 1024 triangle over
// 256 texels costs 2^28, which is past the limit; one split leaves 512 x 512 x 128 = 2^25 per
// piece.
double softwareCost(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH) {
    auto extent = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
    double area = double(extent(a.position.x, b.position.x, c.position.x)) *
                  double(extent(a.position.y, b.position.y, c.position.y));
    double texels = std::max(double(extent(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x)) * texW,
                             double(extent(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)) * texH);
    return area * texels;
}

// Colour channels round halves up, so 0 and 255 meet at 128.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 p, Uint8 q) { return Uint8((int(p) + int(q) + 1) / 2); };
    return SDL_Vertex{SDL_FPoint{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
                      SDL_Color{mid(a.color.r, b.color.r), mid(a.color.g, b.color.g),
                                mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
                      SDL_FPoint{(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Cuts at the edge midpoints into three corner triangles and a middle one, all wound like the
// original, and appends the finished pieces to out as plain vertex triples.
void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH, int depth,
           std::vector<SDL_Vertex>& out) {
    // The depth cap also ends the recursion for a cost that never drops below the limit, such as
    // one from infinite coordinates.
    if (depth >= kMaxSplitDepth || softwareCost(a, b, c, texW, texH) < kSoftwareTriangleLimit) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    split(a, ab, ca, texW, texH, depth + 1, out);
    split(ab, b, bc, texW, texH, depth + 1, out);
    split(ca, bc, c, texW, texH, depth + 1, out);
    split(ab, bc, ca, texW, texH, depth + 1, out);
}

SDL_BlendMode toSDL(const BlendFunc& blend) {
    switch (blend.mode) {
        case BlendFunc::Mode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendFunc::Mode::None:
            return SDL_BLENDMODE_NONE;
        case BlendFunc::Mode::Alpha:
            break;
    }
    // Alpha leaves the switch and ends here, so the function returns a mode for any value.
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

Renderer::Renderer() {
    // Room for 1024 quads of 4 vertices and 6 indices. Clearing a vector keeps its capacity, so
    // later frames reuse what has been allocated.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    batches_.reserve(256);
}

Renderer::~Renderer() = default;

SDL_Vertex Renderer::toPixels(const V3F_C4B_T2F& vertex, const AffineTransform& toPixels) const {
    Vec2 p = toPixels.apply(Vec2(vertex.vertices.x, vertex.vertices.y));
    const Color4B& c = vertex.colors;
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{c.r, c.g, c.b, c.a},
                      SDL_FPoint{vertex.texCoords.u, vertex.texCoords.v}};
}

// Only the last batch is compared: textures A, B, A make three batches, because merging the two A
// runs would change what is painted over what. A new batch starts at the current end of indices_
// with a count of 0, and the caller adds what it appends.
void Renderer::beginBatch(Texture2D* texture, const BlendFunc& blend) {
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend) return;
    batches_.push_back(Batch{texture, blend, int(indices_.size()), 0});
}

void Renderer::addTriangles(const TrianglesCommand& command) {
    addTriangles(command.texture, command.blendFunc, command.vertices.data(), command.vertices.size(),
                 command.indices.data(), command.indices.size(), command.modelView);
}

void Renderer::addTriangles(Texture2D* texture, const BlendFunc& blend, const V3F_C4B_T2F* vertices,
                            std::size_t vertexCount, const uint16_t* indices, std::size_t indexCount,
                            const AffineTransform& modelView) {
    // Leaves before beginBatch, so an empty draw cannot break up a run of equal batches.
    if (vertexCount == 0 || indexCount == 0) return;
    beginBatch(texture, blend);
    AffineTransform transform = modelView.concat(view_);
    // Indices are stored relative to the whole vertex array: with 100 vertices queued, a command's
    // index 2 becomes 102.
    int base = int(vertices_.size());
    for (std::size_t i = 0; i < vertexCount; ++i) vertices_.push_back(toPixels(vertices[i], transform));
    std::size_t added = 0;
    for (std::size_t i = 0; i < indexCount; ++i) {
        // Indices past the vertices would make SDL drop the whole batch.
        if (indices[i] >= vertexCount) continue;
        indices_.push_back(base + indices[i]);
        ++added;
    }
    // Counts only the indices that were kept, so that the batch's range ends where indices_ does.
    batches_.back().indexCount += int(added);
}

void Renderer::addQuad(Texture2D* texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad& quad,
                       const AffineTransform& modelView) {
    beginBatch(texture, blend);
    AffineTransform transform = modelView.concat(view_);
    int base = int(vertices_.size());
    vertices_.push_back(toPixels(quad.tl, transform));
    vertices_.push_back(toPixels(quad.bl, transform));
    vertices_.push_back(toPixels(quad.tr, transform));
    vertices_.push_back(toPixels(quad.br, transform));
    // SDL's software renderer draws two triangles that form an upright rectangle as one blit, which
    // loses a quarter turn of the texture: such quads go as a fan around their centre instead.
    bool quarterTurned = texture && std::fabs(transform.a) <= 1e-5f * std::fabs(transform.b) &&
                         std::fabs(transform.d) <= 1e-5f * std::fabs(transform.c);
    // A quarter turn leaves a and d near zero beside b and c; comparing them as ratios makes the
    // test independent of scale.
    if (!quarterTurned) {
        // Corners are numbered in push order: 0 top-left, 1 bottom-left, 2 top-right, 3
        // bottom-right. The two triangles share the edge from 1 to 2.
        const int corners[6] = {0, 1, 2, 2, 1, 3};
        for (int corner : corners) indices_.push_back(base + corner);
        batches_.back().indexCount += 6;
        return;
    }
    // A copy of the top-left vertex, whose colour it keeps; position and texture coordinate become
    // the mean of two opposite corners.
    SDL_Vertex centre = vertices_[std::size_t(base)];
    const SDL_Vertex& opposite = vertices_[std::size_t(base) + 3];
    centre.position = SDL_FPoint{(centre.position.x + opposite.position.x) / 2,
                                 (centre.position.y + opposite.position.y) / 2};
    centre.tex_coord = SDL_FPoint{(centre.tex_coord.x + opposite.tex_coord.x) / 2,
                                  (centre.tex_coord.y + opposite.tex_coord.y) / 2};
    // May reallocate vertices_, after which the reference to the opposite corner must not be used.
    vertices_.push_back(centre);
    // Walks the outline 0, 1, 3, 2 and joins each edge to the centre, vertex 4.
    const int fan[12] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
    for (int corner : fan) indices_.push_back(base + corner);
    batches_.back().indexCount += 12;
}

bool Renderer::splitForSoftware(const Batch& batch, int texW, int texH) {
    const int* indices = indices_.data() + batch.firstIndex;
    bool large = false;
    // An incomplete triple at the end is ignored, here and in the splitting loop.
    for (int i = 0; i + 2 < batch.indexCount && !large; i += 3) {
        large = softwareCost(vertices_[std::size_t(indices[i])], vertices_[std::size_t(indices[i + 1])],
                             vertices_[std::size_t(indices[i + 2])], texW, texH) >= kSoftwareTriangleLimit;
    }
    if (!large) return false;
    splitVertices_.clear();
    // Once one triangle is large the whole batch is copied, small ones included, since the copy
    // replaces the indexed draw.
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
        split(vertices_[std::size_t(indices[i])], vertices_[std::size_t(indices[i + 1])],
              vertices_[std::size_t(indices[i + 2])], texW, texH, 0, splitVertices_);
    }
    return true;
}

void Renderer::render(SDL_Renderer* target) {
    lastDrawCalls_ = 0;
    SDL_RendererInfo info;
    // The flags are read only if the query succeeded; on failure the batch takes the ordinary
    // path.
    bool software = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    for (const Batch& batch : batches_) {
        if (batch.indexCount == 0) continue;
        SDL_Texture* texture = batch.texture ? batch.texture->getSDLTexture(target) : nullptr;
        // A textured batch that gets no SDL texture is left out, not drawn as plain colour.
        if (batch.texture && !texture) continue;
        if (texture) {
            SDL_SetTextureBlendMode(texture, toSDL(batch.blend));
        } else {
            // SDL takes the blend mode from the texture when there is one, and from the renderer's
            // draw state for untextured geometry.
            SDL_SetRenderDrawBlendMode(target, toSDL(batch.blend));
        }
        if (software && texture &&
            splitForSoftware(batch, batch.texture->getPixelsWide(), batch.texture->getPixelsHigh())) {
            // Without an index list SDL reads the vertices as consecutive triples. The buffer is
            // refilled by the next split, so it has to be drawn now.
            SDL_RenderGeometry(target, texture, splitVertices_.data(), int(splitVertices_.size()), nullptr,
                               0);
        } else {
            SDL_RenderGeometry(target, texture, vertices_.data(), int(vertices_.size()),
                               indices_.data() + batch.firstIndex, batch.indexCount);
        }
        ++lastDrawCalls_;
    }
}

// The view transform and the last draw call count survive this.
void Renderer::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

}  // namespace engine
