#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture2D.h"

namespace engine {

namespace {
// A quad's corners (tl, bl, tr, br) as two triangles.
constexpr int kTwoTriangles[] = {0, 1, 2, 2, 1, 3};
}  // namespace

void appendQuadIndices(std::vector<uint16_t>& indices, std::size_t quads) {
    for (std::size_t quad = indices.size() / 6; quad < quads; ++quad) {
        for (int corner : kTwoTriangles) indices.push_back(uint16_t(4 * quad + corner));
    }
}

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

// Four floats worked on at once. Each lane takes the very operations, in the order, that AffineTransform's
// concat() and apply() take, so the results are the same bits as theirs.
typedef float Lanes __attribute__((vector_size(16)));

// A transform as lanes: (a, b, a, b), (c, d, c, d) and (tx, ty, tx, ty).
struct LaneTransform {
    Lanes ab, cd, t;
};

// inner.concat(outer).
inline LaneTransform concatLanes(const AffineTransform& inner, const AffineTransform& outer) {
    const Lanes ab = {outer.a, outer.b, outer.a, outer.b};
    const Lanes cd = {outer.c, outer.d, outer.c, outer.d};
    const Lanes t = {outer.tx, outer.ty, outer.tx, outer.ty};
    return {inner.a * ab + inner.b * cd, inner.c * ab + inner.d * cd, inner.tx * ab + inner.ty * cd + t};
}

// Field by field into the queue: a vertex built apart and copied in whole is read back before its parts
// have left the store buffer, which stalls every copy.
inline void copyColourAndTexture(const V3F_C4B_T2F& vertex, SDL_Vertex& out) {
    out.color.r = vertex.colors.r;
    out.color.g = vertex.colors.g;
    out.color.b = vertex.colors.b;
    out.color.a = vertex.colors.a;
    out.tex_coord.x = vertex.texCoords.u;
    out.tex_coord.y = vertex.texCoords.v;
}

// Two vertices at once (the same one twice for a lone vertex).
inline void toPixels(const V3F_C4B_T2F& p, const V3F_C4B_T2F& q, const LaneTransform& m, SDL_Vertex& outP,
                     SDL_Vertex& outQ) {
    const Lanes x = {p.vertices.x, p.vertices.x, q.vertices.x, q.vertices.x};
    const Lanes y = {p.vertices.y, p.vertices.y, q.vertices.y, q.vertices.y};
    const Lanes r = m.ab * x + m.cd * y + m.t;
    outP.position.x = r[0];
    outP.position.y = r[1];
    outQ.position.x = r[2];
    outQ.position.y = r[3];
    copyColourAndTexture(p, outP);
    copyColourAndTexture(q, outQ);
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

void Renderer::beginBatch(Texture2D* texture, const BlendFunc& blend) {
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend) return;
    // Field by field, as the vertices: a batch built apart is copied in whole before its parts are stored.
    Batch& batch = batches_.emplace_back();
    batch.texture = texture;
    batch.blend = blend;
    batch.firstIndex = int(indices_.size());
    batch.indexCount = 0;
}

void Renderer::addTriangles(const TrianglesCommand& command) {
    addTriangles(command.texture, command.blendFunc, command.vertices.data(), command.vertices.size(),
                 command.indices.data(), command.indices.size(), command.modelView);
}

void Renderer::addTriangles(Texture2D* texture, const BlendFunc& blend, const V3F_C4B_T2F* vertices,
                            std::size_t vertexCount, const uint16_t* indices, std::size_t indexCount,
                            const AffineTransform& modelView) {
    if (vertexCount == 0 || indexCount == 0) return;
    beginBatch(texture, blend);
    const LaneTransform transform = concatLanes(modelView, view_);
    int base = int(vertices_.size());
    SDL_Vertex* out = vertices_.append(vertexCount);
    std::size_t v = 0;
    for (; v + 1 < vertexCount; v += 2) toPixels(vertices[v], vertices[v + 1], transform, out[v], out[v + 1]);
    if (v < vertexCount) toPixels(vertices[v], vertices[v], transform, out[v], out[v]);
    appendIndices(base, indices, indexCount, vertexCount);
}

void Renderer::addPixelTriangles(Texture2D* texture, const BlendFunc& blend, const SDL_Vertex* vertices,
                                 std::size_t vertexCount, const uint16_t* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    beginBatch(texture, blend);
    int base = int(vertices_.size());
    std::copy(vertices, vertices + vertexCount, vertices_.append(vertexCount));
    appendIndices(base, indices, indexCount, vertexCount);
}

void Renderer::appendIndices(int base, const uint16_t* indices, std::size_t indexCount,
                             std::size_t vertexCount) {
    int* kept = indices_.append(indexCount);
    // Two loops without a branch in them, the processor's vector lanes on both, for all but faulty lists.
    uint16_t highest = 0;
    for (std::size_t i = 0; i < indexCount; ++i) highest = std::max(highest, indices[i]);
    std::size_t added = indexCount;
    if (highest < vertexCount) {
        for (std::size_t i = 0; i < indexCount; ++i) kept[i] = base + indices[i];
    } else {
        added = 0;
        for (std::size_t i = 0; i < indexCount; ++i) {
            // Indices past the vertices would make SDL drop the whole batch.
            if (indices[i] < vertexCount) kept[added++] = base + indices[i];
        }
    }
    indices_.trim(indexCount - added);
    batches_.back().indexCount += int(added);
}

void Renderer::addQuad(Texture2D* texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad& quad,
                       const AffineTransform& modelView) {
    beginBatch(texture, blend);
    const LaneTransform transform = concatLanes(modelView, view_);
    // SDL's software renderer draws two triangles that form an upright rectangle as one blit, which
    // loses a quarter turn of the texture: such quads go as a fan around their centre instead.
    bool quarterTurned = texture && std::fabs(transform.ab[0]) <= 1e-5f * std::fabs(transform.ab[1]) &&
                         std::fabs(transform.cd[1]) <= 1e-5f * std::fabs(transform.cd[0]);
    const std::size_t base = vertices_.size();
    SDL_Vertex* corners = vertices_.append(quarterTurned ? 5 : 4);
    toPixels(quad.tl, quad.bl, transform, corners[0], corners[1]);
    toPixels(quad.tr, quad.br, transform, corners[2], corners[3]);
    if (!quarterTurned) {
        appendIndices(int(base), kTwoTriangles);
        return;
    }
    SDL_Vertex& centre = corners[4];
    centre = corners[0];
    centre.position = SDL_FPoint{(corners[0].position.x + corners[3].position.x) / 2,
                                 (corners[0].position.y + corners[3].position.y) / 2};
    centre.tex_coord = SDL_FPoint{(corners[0].tex_coord.x + corners[3].tex_coord.x) / 2,
                                  (corners[0].tex_coord.y + corners[3].tex_coord.y) / 2};
    static constexpr int kFan[] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
    appendIndices(int(base), kFan);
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
