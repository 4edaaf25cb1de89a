#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

namespace engine {

// A rectangle of a texture shown by a sprite. Pixel values are those of the texture; the unit ones are
// design units (pixels / the texture's pixels per unit).
class SpriteFrame : public Ref {
  public:
    // rectInPixels: the stored image in the texture (as it looks when not rotated);
    // rotated: stored turned 90 degrees clockwise; offsetInPixels: centre of the stored image from the centre
    // of the untrimmed original; originalSizeInPixels: the untrimmed size.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static SpriteFrame* create(const std::string& file, const Rect& rectInPixels);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRectInPixels() const { return rectInPixels_; }
    Rect getRect() const;
    bool isRotated() const { return rotated_; }
    const Vec2& getOffsetInPixels() const { return offsetInPixels_; }
    Vec2 getOffset() const;
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }
    Size getOriginalSize() const;

  private:
    float unitsPerPixel() const;

    RefPtr<Texture2D> texture_;
    Rect rectInPixels_;
    bool rotated_ = false;
    Vec2 offsetInPixels_;
    Size originalSizeInPixels_;
};

}  // namespace engine
