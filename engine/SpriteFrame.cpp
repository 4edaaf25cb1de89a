/*
 * Makes frames from pixel measurements and converts them to design units on request. The shorter
 * factories end in the full one, which refuses a null texture, so the conversions can read the
 * texture's scale without a check.
 */
#include "engine/SpriteFrame.h"

#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    if (!texture) return nullptr;
    return createWith<SpriteFrame>([&](SpriteFrame* f) {
        f->texture_ = texture;
        f->rectInPixels_ = rectInPixels;
        f->rotated_ = rotated;
        f->offsetInPixels_ = offsetInPixels;
        f->originalSizeInPixels_ = originalSizeInPixels;
        return true;
    });
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    // Untrimmed: the centres coincide, so the offset is zero and the original size is the
    // rectangle's own.
    return createWithTexture(texture, rectInPixels, false, Vec2::ZERO, rectInPixels.size);
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rectInPixels) {
    return createWithTexture(TextureCache::getInstance()->addImage(file), rectInPixels);
}

float SpriteFrame::unitsPerPixel() const {
    // At 2 pixels per unit this is 0.5, so 100 pixels become 50 units.
    return 1.0f / texture_->getPixelsPerUnit();
}

Rect SpriteFrame::getRect() const {
    float k = unitsPerPixel();
    return Rect(rectInPixels_.origin * k, rectInPixels_.size * k);
}

Vec2 SpriteFrame::getOffset() const {
    return offsetInPixels_ * unitsPerPixel();
}

Size SpriteFrame::getOriginalSize() const {
    return originalSizeInPixels_ * unitsPerPixel();
}

}  // namespace engine
