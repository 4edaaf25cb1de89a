/*
 * Restricts a parent node's children to sprites sharing its texture, so that their quads can be
 * queued without a texture change between them. Both addChild() overrides ask accepts() first and
 * pass on to Node only what it lets through.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, std::size_t capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, std::size_t capacity) {
    return createWith<SpriteBatchNode>(
        [&](SpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, std::size_t) {
    if (!texture) return false;
    texture_ = texture;
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // Checked only while adding: a sprite given another texture later is not tested again.
    if (sprite && sprite->getTexture() == texture_) return true;
    logWarning("SpriteBatchNode: only sprites of the batch's texture can be added");
    return false;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    // Testing for null first keeps a null child from being logged as a wrong one.
    if (child && accepts(child)) Node::addChild(child, localZOrder, tag);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && accepts(child)) Node::addChild(child, localZOrder, name);
}

}  // namespace engine
