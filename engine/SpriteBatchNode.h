#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

// A parent for sprites of one texture; their quads reach the renderer next to each other and are drawn
// in one call.
class SpriteBatchNode : public Node {
  public:
    static SpriteBatchNode* create(const std::string& file, std::size_t capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, std::size_t capacity = 29);

    Texture2D* getTexture() const { return texture_; }
    // Only sprites of the batch's texture are taken.
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;

  private:
    bool initWithTexture(Texture2D* texture, std::size_t capacity);
    bool accepts(Node* child) const;
    RefPtr<Texture2D> texture_;
};

}  // namespace engine
