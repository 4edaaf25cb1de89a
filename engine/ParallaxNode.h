#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

// Children that move at their own ratio of this node's movement: a child stands at
// ratio * (this node's window position) + offset, so ratio (0, 0) keeps it fixed on the screen and (1, 1)
// moves it with this node.
class ParallaxNode : public Node {
  public:
    static ParallaxNode* create();

    void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);
    // Children added without a ratio are ordinary children.
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setPosition(const Vec2& position) override;
    using Node::setPosition;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

  private:
    struct Entry {
        Node* child;
        Vec2 ratio;
        Vec2 offset;
    };
    void placeChildren(const Vec2& windowPosition);

    std::vector<Entry> entries_;
};

}  // namespace engine
