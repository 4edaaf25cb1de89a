#include "engine/Label.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

int toPixels(float units, float scale) {
    return static_cast<int>(std::lround(units * scale));
}

uint8_t tinted(uint8_t value, uint8_t tint) {
    return static_cast<uint8_t>(value * tint / 255);
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith<Label>([&](Label* label) {
        return label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    });
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label::~Label() = default;

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    text_ = text;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    setFontFile(fontFile);
    return true;
}

float Label::framePixelScale() {
    GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->getScaleX() : 1.0f;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rasterise();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    fontPath_ = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (fontPath_.empty()) logError("can not open file %s", fontFile.c_str());
    rasterise();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    rasterise();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == dimensions_) return;
    dimensions_ = Size(width, height);
    rasterise();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, vAlignment_);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment == hAlignment_ && vAlignment == vAlignment_) return;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    rasterise();
}

void Label::rasterise() {
    float scale = framePixelScale();
    rasterScale_ = scale;
    TextLayoutRequest request;
    request.fontPath = fontPath_;
    request.pixelSize = toPixels(fontSize_, scale);
    request.text = text_;
    request.boxWidth = toPixels(dimensions_.width, scale);
    request.boxHeight = toPixels(dimensions_.height, scale);
    request.hAlignment = hAlignment_;
    request.vAlignment = vAlignment_;
    SurfacePtr surface =
        fontPath_.empty() ? nullptr : LabelRasterizer::getInstance()->render(request, &lineCount_);
    texture_ = surface ? Texture2D::createWithSurface(surface.release(), scale) : nullptr;
    Size textSize = texture_ ? texture_->getContentSize() : Size::ZERO;
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize.height));
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (framePixelScale() != rasterScale_) rasterise();
    if (!texture_) return;
    Size size = texture_->getContentSize();
    float top = getContentSize().height;
    const Color3B& tint = getDisplayedColor();
    Color4B color(tinted(textColor_.r, tint.r), tinted(textColor_.g, tint.g), tinted(textColor_.b, tint.b),
                  tinted(textColor_.a, getDisplayedOpacity()));
    V3F_C4B_T2F_Quad quad;
    quad.tl = {{0, top, 0}, color, {0, 0}};
    quad.bl = {{0, top - size.height, 0}, color, {0, 1}};
    quad.tr = {{size.width, top, 0}, color, {1, 0}};
    quad.br = {{size.width, top - size.height, 0}, color, {1, 1}};
    renderer->addQuad(texture_.get(), BlendFunc::ALPHA_PREMULTIPLIED, quad, nodeToWorld);
}

}  // namespace engine
