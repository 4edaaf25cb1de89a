#pragma once

#include <SDL.h>

#include <algorithm>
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

// Quads handed to the renderer as triangles over 16-bit indices: at most this many in one call.
constexpr std::size_t MOST_QUADS_A_CALL = 65536 / 4;

// Extends `indices` to two triangles for each of `quads` quads of four corners in a row, corners in the
// order a V3F_C4B_T2F_Quad has them.
void appendQuadIndices(std::vector<uint16_t>& indices, std::size_t quads);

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
    // As addTriangles, with vertices already in pixels: what an earlier call queued (getQueuedVertices())
    // for a draw that has not changed since.
    void addPixelTriangles(Texture2D* texture, const BlendFunc& blend, const SDL_Vertex* vertices,
                           std::size_t vertexCount, const uint16_t* indices, std::size_t indexCount);
    void addQuad(Texture2D* texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad& quad,
                 const AffineTransform& modelView);
    // Draws the queue onto the SDL renderer (which must be the one the textures were made for).
    void render(SDL_Renderer* target);
    void clear();
    std::size_t getDrawCallCount() const { return lastDrawCalls_; }
    std::size_t getQueuedVertexCount() const { return vertices_.size(); }
    const SDL_Vertex* getQueuedVertices() const { return vertices_.data(); }
    std::size_t getQueuedIndexCount() const { return indices_.size(); }
    const int* getQueuedIndices() const { return indices_.data(); }

  private:
    struct Batch {
        Texture2D* texture;
        BlendFunc blend;
        int firstIndex;
        int indexCount;
    };
    void beginBatch(Texture2D* texture, const BlendFunc& blend);
    // Inline with the corners known: every quad of a frame takes this.
    template <std::size_t N>
    void appendIndices(int base, const int (&corners)[N]) {
        int* out = indices_.append(N);
        for (std::size_t i = 0; i < N; ++i) out[i] = base + corners[i];
        batches_.back().indexCount += int(N);
    }
    // `indices` of the vertices queued from `base` on, into the current batch.
    void appendIndices(int base, const uint16_t* indices, std::size_t indexCount, std::size_t vertexCount);
    // Splits the batch's large triangles into splitVertices_; false when none is large.
    bool splitForSoftware(const Batch& batch, int texW, int texH);

    // Storage kept from frame to frame: appending is a bounds check and stores, no allocation or
    // value-initialisation once a frame's size has been seen.
    template <class T>
    class FrameBuffer {
      public:
        T* append(std::size_t count) {
            if (used_ + count > storage_.size())
                storage_.resize(std::max(2 * storage_.size(), used_ + count));
            T* first = storage_.data() + used_;
            used_ += count;
            return first;
        }
        void reserve(std::size_t count) {
            if (storage_.size() < count) storage_.resize(count);
        }
        const T* data() const { return storage_.data(); }
        const T& operator[](std::size_t i) const { return storage_[i]; }
        std::size_t size() const { return used_; }
        // Gives back the last `count` appended.
        void trim(std::size_t count) { used_ -= count; }
        void clear() { used_ = 0; }

      private:
        std::vector<T> storage_;
        std::size_t used_ = 0;
    };

    AffineTransform view_;
    FrameBuffer<SDL_Vertex> vertices_;
    FrameBuffer<int> indices_;
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> splitVertices_;
    std::size_t lastDrawCalls_ = 0;
};

}  // namespace engine
