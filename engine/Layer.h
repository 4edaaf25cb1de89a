#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

// A full-window node: the window's size in design units, at (0, 0), scaling about its centre.
class Layer : public Node {
  public:
    static Layer* create();
    Layer();
    bool init() override;
};

// A layer filled with one colour.
class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace engine
