/*
 * Moves registered children at a ratio of this node's own movement by rewriting their positions.
 * They are placed on adding, on setPosition and again on every visit, so a position set on such a
 * child from outside gets overwritten.
 */
#include "engine/ParallaxNode.h"

#include <algorithm>

namespace engine {

ParallaxNode* ParallaxNode::create() {
    return makeAutoreleased<ParallaxNode>();
}

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset) {
    if (!child) return;
    Node::addChild(child, localZOrder);
    entries_.push_back({child, ratio, offset});
    placeChildren(getNodeToWorldTransform().apply(Vec2::ZERO));
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // Dropped before the base call, which may destroy the child that the entry points to.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [child](const Entry& entry) { return entry.child == child; }),
                   entries_.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    entries_.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void ParallaxNode::setPosition(const Vec2& position) {
    Node::setPosition(position);
    placeChildren(getNodeToWorldTransform().apply(Vec2::ZERO));
}

void ParallaxNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // Done for each frame because an ancestor may have moved without any call on this node.
    placeChildren(parentToWorld.apply(getPosition()));
    Node::visit(renderer, parentToWorld);
}

void ParallaxNode::placeChildren(const Vec2& windowPosition) {
    for (const Entry& entry : entries_) {
        Vec2 wanted(windowPosition.x * entry.ratio.x + entry.offset.x,
                    windowPosition.y * entry.ratio.y + entry.offset.y);
        // Child positions are relative to this node. At window x 200, ratio 0.5 and offset 10,
        // wanted is 110 and local is -90.
        Vec2 local = wanted - windowPosition;
        if (local != entry.child->getPosition()) entry.child->setPosition(local);
    }
}

}  // namespace engine
