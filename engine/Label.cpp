/*
 * Draws a line or block of text either from one texture rendered for the whole label or, after
 * useGlyphCache(), from glyphs on shared atlas pages. Setters store a value and call rasterise(),
 * which picks the way, rebuilds the pixels at the frame's current scale and sets the content size
 * in design units. draw() calls it again when that scale has changed, so text is rasterised at the
 * pixel size it is shown at.
 */
#include "engine/Label.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GlyphCache.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Rounds to the nearest pixel: 15 units at scale 1.5 are 22.5, so 23.
int toPixels(float units, float scale) {
    return static_cast<int>(std::lround(units * scale));
}

// A tint of 255 keeps the value and 0 clears it; 200 tinted by 128 is 25600 / 255, cut to 100.
uint8_t tinted(uint8_t value, uint8_t tint) {
    return static_cast<uint8_t>(value * tint / 255);
}

// The texture's pixels with their top-left corner at (left, top).
void addTextQuad(Renderer* renderer, Texture2D* texture, float left, float top, const Color4B& color,
                 const AffineTransform& nodeToWorld) {
    Size size = texture->getContentSize();
    V3F_C4B_T2F_Quad quad;
    quad.tl = {{left, top, 0}, color, {0, 0}};
    // Design units run upwards, so the bottom edge is top minus height, while the texture's v runs
    // from 0 at the top to 1 at the bottom.
    quad.bl = {{left, top - size.height, 0}, color, {0, 1}};
    quad.tr = {{left + size.width, top, 0}, color, {1, 0}};
    quad.br = {{left + size.width, top - size.height, 0}, color, {1, 1}};
    renderer->addQuad(texture, BlendFunc::ALPHA_PREMULTIPLIED, quad, nodeToWorld);
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith<Label>([&](Label* label) {
        return label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    });
}

// The label made here is not returned; what matters is that making it renders the text while the
// rasterizer is set to keep renders. The setting is off afterwards, even if it was on before.
void Label::rasteriseAhead(const std::string& text, const std::string& fontFile, float fontSize) {
    LabelRasterizer* rasterizer = LabelRasterizer::getInstance();
    rasterizer->setKeepingRenders(true);
    createWithTTF(text, fontFile, fontSize);
    rasterizer->setKeepingRenders(false);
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
    // Comes last because it rasterises, which needs the fields above. A font that isn't found is
    // logged and leaves an empty label; init still succeeds.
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

// Unlike the other setters it doesn't return early for an equal value, so initWithTTF() gets its
// first rasterise() from here.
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
    // Remembered for draw(), which compares it with the scale of the frame at that time.
    rasterScale_ = scale;
    if (drawnFromGlyphs()) {
        layOutGlyphs(toPixels(fontSize_, scale), scale);
        return;
    }
    // Glyphs of an earlier layout would otherwise be drawn along with the new texture.
    glyphs_.clear();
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
    // Each side is decided by itself: dimensions of 200x0 around text 80x30 make a label of
    // 200x30.
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize.height));
}

// Caches the glyphs of `alsoCache` under the same font, pixel size and scale that rasterise()
// uses, so a counter given "0123456789" has its digits ready before setString() needs them. A
// later change of font, size or scale uses another set, filled on demand.
void Label::useGlyphCache(const std::string& alsoCache) {
    glyphCached_ = true;
    float scale = framePixelScale();
    int pixelSize = toPixels(fontSize_, scale);
    if (!fontPath_.empty()) {
        GlyphCache::Glyphs* glyphs = GlyphCache::getInstance()->glyphs(fontPath_, pixelSize, scale);
        for (uint32_t point : codePointsOf(alsoCache)) glyphs->glyph(point);
    }
    rasterise();
}

// Glyphs are laid out as a single line without a box; a line break or a given dimension sends the
// label back to a texture of its own.
bool Label::drawnFromGlyphs() const {
    return glyphCached_ && !fontPath_.empty() && dimensions_ == Size::ZERO &&
           text_.find('\n') == std::string::npos;
}

void Label::layOutGlyphs(int pixelSize, float scale) {
    // Dropped so that draw() doesn't show the old text under the glyphs.
    texture_ = nullptr;
    int width = glyphs_.layOut(text_, fontPath_, pixelSize, scale);
    lineCount_ = text_.empty() ? 0 : 1;
    // The font's line height, not that of the glyphs present, so the label keeps its height as its
    // characters change.
    float height =
        text_.empty() ? 0 : float(LabelRasterizer::getInstance()->lineHeight(fontPath_, pixelSize)) / scale;
    setContentSize(Size(float(width) / scale, height));
}

Color4B Label::drawnColor() const {
    const Color3B& tint = getDisplayedColor();
    return Color4B(tinted(textColor_.r, tint.r), tinted(textColor_.g, tint.g), tinted(textColor_.b, tint.b),
                   tinted(textColor_.a, getDisplayedOpacity()));
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    // Has to come before the content size is read, since rasterising can change it.
    if (framePixelScale() != rasterScale_) rasterise();
    Color4B color = drawnColor();
    float top = getContentSize().height;
    // Either the glyphs or the texture hold the text, as rasterise() empties the other.
    glyphs_.draw(renderer, nodeToWorld, top, color);
    if (texture_) addTextQuad(renderer, texture_.get(), 0, top, color, nodeToWorld);
}

}  // namespace engine
