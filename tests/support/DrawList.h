#pragma once

#include <vector>

#include "engine/Renderer.h"

// What a renderer has queued: its vertices as bytes, so that a change to any bit shows, and its indices.
struct DrawList {
    std::vector<unsigned char> vertices;
    std::vector<int> indices;

    bool operator==(const DrawList& o) const { return vertices == o.vertices && indices == o.indices; }

    static DrawList queuedBy(const engine::Renderer& renderer) {
        const auto* first = reinterpret_cast<const unsigned char*>(renderer.getQueuedVertices());
        return {{first, first + renderer.getQueuedVertexCount() * sizeof(SDL_Vertex)},
                {renderer.getQueuedIndices(), renderer.getQueuedIndices() + renderer.getQueuedIndexCount()}};
    }
};
