/*
 * Builds one textured quad from a texture, a rectangle and a trim offset, and queues it with the
 * renderer. The factories go through the init methods, and these, like the setters for texture,
 * rectangle, frame and flips, end in the three-argument setTextureRect(), which rewrites texture
 * coordinates and corner positions together. It reads texture_, unflippedOffset_ and the flip
 * flags, so callers store those before calling it. Colours are written apart from that, at
 * initialisation and when the displayed colour changes.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

// A sprite without a texture is valid: its quad has zero size and draw() skips it until a texture
// is set.
bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height), false);
}

// Unlike the one-argument form this accepts a null texture, which init() relies on.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    texture_ = texture;
    // Reset before setTextureRect(), which would otherwise shift the quad by the trim offset of an
    // earlier frame.
    unflippedOffset_ = Vec2::ZERO;
    setTextureRect(rect, rotated, rect.size);
    updateQuadColor();
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // Writes the colours and lets an override of this virtual method run; the untrimmed size and
    // offset it cannot know are filled in by setSpriteFrame() next.
    initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    // A null texture leaves the current picture in place instead of blanking the sprite.
    if (!texture) return;
    Size size = texture->getContentSize();
    texture_ = texture;
    unflippedOffset_ = Vec2::ZERO;
    setTextureRect(Rect(0, 0, size.width, size.height), false, size);
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    // Needs rect_ and rectRotated_ as stored above.
    updateQuadTexCoords();
    // A trimmed image sits at its offset inside the untrimmed size.
    Vec2 offset(flippedX_ ? -unflippedOffset_.x : unflippedOffset_.x,
                flippedY_ ? -unflippedOffset_.y : unflippedOffset_.y);
    // The offset runs from centre to centre, the quad needs its lower-left corner. A 60x40 image
    // trimmed from 100x100 with offset (10, -5) starts at (10 + 20, -5 + 30) = (30, 25); flipped
    // in x it starts at -10 + 20 = 10, so its span 30..90 becomes the mirrored 10..70.
    offset.x += (untrimmedSize.width - rect.size.width) / 2;
    offset.y += (untrimmedSize.height - rect.size.height) / 2;
    updateQuadPositions(offset);
}

// The content size becomes the untrimmed size, so frames of one animation trimmed differently keep
// the same size and anchor.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    unflippedOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    // The sprite works in design units but a SpriteFrame is made from pixels, hence the factor on
    // every measure. Flips are not part of the frame: the offset passed on is the unflipped one.
    float k = texture_->getPixelsPerUnit();
    return SpriteFrame::createWithTexture(texture_, Rect(rect_.origin * k, rect_.size * k), rectRotated_,
                                          unflippedOffset_ * k, getContentSize() * k);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares contents rather than the frame pointer, so a different frame object describing the
    // same image also counts as displayed.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
           frame->getOffset() == unflippedOffset_;
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_) return;
    flippedX_ = flipped;
    // Passing the current content size back in keeps the untrimmed size while offset and texture
    // coordinates are worked out for the new flip.
    setTextureRect(rect_, rectRotated_, getContentSize());
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == flippedY_) return;
    flippedY_ = flipped;
    setTextureRect(rect_, rectRotated_, getContentSize());
}

// Corners are in node space with y upwards, so bl sits at the offset. Flipping never swaps corners
// here; the mirroring is done in the texture coordinates and the sign of the offset.
void Sprite::updateQuadPositions(const Vec2& offset) {
    float x1 = offset.x, y1 = offset.y;
    float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    quad_.bl.vertices = Vec3{x1, y1, 0};
    quad_.br.vertices = Vec3{x2, y1, 0};
    quad_.tl.vertices = Vec3{x1, y2, 0};
    quad_.tr.vertices = Vec3{x2, y2, 0};
}

void Sprite::updateQuadTexCoords() {
    if (!texture_) return;
    float k = texture_->getPixelsPerUnit();
    float wide = float(texture_->getPixelsWide()), high = float(texture_->getPixelsHigh());
    // Texture coordinates start at the image's top-left corner.
    float x = rect_.origin.x * k, y = rect_.origin.y * k;
    float w = rect_.size.width * k, h = rect_.size.height * k;
    // rect_ has the size of the upright image, while a rotated one occupies the swapped size in
    // the texture. At (0, 0) of a 100x100 texture with k = 1, a rotated 30x50 image covers 50x30,
    // so right = 0.5 and bottom = 0.3, and the sprite's top-left corner reads (0.5, 0).
    if (rectRotated_) std::swap(w, h);
    float left = x / wide, right = (x + w) / wide, top = y / high, bottom = (y + h) / high;
    if (rectRotated_) {
        // Stored turned a quarter clockwise: the image's top-left corner is the region's top-right.
        if (flippedX_) std::swap(top, bottom);
        // In a rotated image the sprite's vertical axis runs along the texture's horizontal one,
        // so each flip swaps the other pair than it does below.
        if (flippedY_) std::swap(left, right);
        quad_.bl.texCoords = Tex2F{left, top};
        quad_.br.texCoords = Tex2F{left, bottom};
        quad_.tl.texCoords = Tex2F{right, top};
        quad_.tr.texCoords = Tex2F{right, bottom};
        return;
    }
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);
    quad_.bl.texCoords = Tex2F{left, bottom};
    quad_.br.texCoords = Tex2F{right, bottom};
    quad_.tl.texCoords = Tex2F{left, top};
    quad_.tr.texCoords = Tex2F{right, top};
}

void Sprite::updateQuadColor() {
    const Color3B& c = getDisplayedColor();
    Color4B color(c, getDisplayedOpacity());
    quad_.bl.colors = quad_.br.colors = quad_.tl.colors = quad_.tr.colors = color;
}

void Sprite::onDisplayedColorChanged() {
    updateQuadColor();
}

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    // Also covers the empty rectangle that init() leaves.
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    renderer->addQuad(texture_, blendFunc_, quad_, nodeToWorld);
}

}  // namespace engine
