#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Texture2D;

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct Tex2F {
    float u = 0, v = 0;
};

// One vertex of a textured triangle: position, colour, texture coordinate (24 bytes).
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Four corners of a quad: top-left, bottom-left, top-right, bottom-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl, bl, tr, br;
};

// Textured triangles in node space; modelView maps them to design units of the window.
struct TrianglesCommand {
    Texture2D* texture = nullptr;  // nullptr: plain colour
    BlendFunc blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;
    AffineTransform modelView;
};

// Collects the draws of one frame in drawing order and, for frames that are shown or captured,
// hands them to SDL in as few geometry calls as the texture and blending changes allow.
class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Design units to pixels of the frame (y flips: design origin is bottom-left).
    void setViewTransform(const AffineTransform& designToPixels) { view_ = designToPixels; }
    const AffineTransform& getViewTransform() const { return view_; }

    void addTriangles(const TrianglesCommand& command);
    // Triangles given without a command object (vertices/indices copied).
    void addTriangles(Texture2D* texture, const BlendFunc& blend, const V3F_C4B_T2F* vertices,
                      std::size_t vertexCount, const uint16_t* indices, std::size_t indexCount,
                      const AffineTransform& modelView);
    void addQuad(Texture2D* texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad& quad,
                 const AffineTransform& modelView);
    // Draws the queue onto the SDL renderer (which must be the one the textures were made for).
    void render(SDL_Renderer* target);
    void clear();
    std::size_t getDrawCallCount() const { return lastDrawCalls_; }
    std::size_t getQueuedVertexCount() const { return vertices_.size(); }

  private:
    struct Batch {
        Texture2D* texture;
        BlendFunc blend;
        int firstIndex;
        int indexCount;
    };
    void beginBatch(Texture2D* texture, const BlendFunc& blend);
    // Splits the batch's large triangles into splitVertices_; false when none is large.
    bool splitForSoftware(const Batch& batch, int texW, int texH);
    SDL_Vertex toPixels(const V3F_C4B_T2F& vertex, const AffineTransform& toPixels) const;

    AffineTransform view_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> splitVertices_;
    std::size_t lastDrawCalls_ = 0;
};

}  // namespace engine
