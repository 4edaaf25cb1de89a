#include "engine/Label.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GlyphCache.h"
#include "engine/Log.h"

namespace engine {

namespace {

int toPixels(float units, float scale) {
    return static_cast<int>(std::lround(units * scale));
}

uint8_t tinted(uint8_t value, uint8_t tint) {
    return static_cast<uint8_t>(value * tint / 255);
}

// The texture's pixels with their top-left corner at (left, top).
void addTextQuad(Renderer* renderer, Texture2D* texture, float left, float top, const Color4B& color,
                 const AffineTransform& nodeToWorld) {
    Size size = texture->getContentSize();
    V3F_C4B_T2F_Quad quad;
    quad.tl = {{left, top, 0}, color, {0, 0}};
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
    glyphs_.clear();
    if (drawnFromGlyphs()) {
        layOutGlyphs(request, scale);
        return;
    }
    SurfacePtr surface =
        fontPath_.empty() ? nullptr : LabelRasterizer::getInstance()->render(request, &lineCount_);
    texture_ = surface ? Texture2D::createWithSurface(surface.release(), scale) : nullptr;
    Size textSize = texture_ ? texture_->getContentSize() : Size::ZERO;
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize.height));
}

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

bool Label::drawnFromGlyphs() const {
    return glyphCached_ && !fontPath_.empty() && dimensions_ == Size::ZERO &&
           text_.find('\n') == std::string::npos;
}

// Each glyph where the whole line puts it: a line ending in that glyph ends at its right edge, so its
// texture (the glyph as a line of its own) starts that line's width minus its own before. Measuring
// lines rasterises nothing, and the glyphs the last text began with keep their measures (a score
// changes at its end).
void Label::layOutGlyphs(const TextLayoutRequest& request, float scale) {
    texture_ = nullptr;
    LabelRasterizer* rasterizer = LabelRasterizer::getInstance();
    if (measuredPixelSize_ != request.pixelSize || measuredFont_ != fontPath_) measuredRights_.clear();
    measuredPixelSize_ = request.pixelSize;
    measuredFont_ = fontPath_;
    size_t same = 0;
    while (same < text_.size() && same < measuredText_.size() && text_[same] == measuredText_[same]) ++same;
    GlyphCache::Glyphs* glyphs = GlyphCache::getInstance()->glyphs(fontPath_, request.pixelSize, scale);
    std::vector<int> rights;
    size_t end = 0;
    for (uint32_t point : codePointsOf(text_)) {
        end += utf8Length(point);
        bool known = end <= same && rights.size() < measuredRights_.size();
        rights.push_back(known ? measuredRights_[rights.size()]
                               : rasterizer->lineWidth(fontPath_, request.pixelSize, text_.substr(0, end)));
        const RefPtr<Texture2D>& glyph = glyphs->glyph(point);
        if (glyph) glyphs_.push_back({glyph, float(rights.back() - glyph->getPixelsWide()) / scale});
    }
    measuredText_ = text_;
    measuredRights_ = std::move(rights);
    lineCount_ = text_.empty() ? 0 : 1;
    // The last glyph's line is the whole text unless malformed UTF-8 made the measured lines end elsewhere.
    int whole = !rights.empty() && end >= text_.size()
                    ? rights.back()
                    : rasterizer->lineWidth(fontPath_, request.pixelSize, text_);
    float width = float(whole) / scale;
    float height = text_.empty() ? 0 : float(rasterizer->lineHeight(fontPath_, request.pixelSize)) / scale;
    setContentSize(Size(width, height));
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (framePixelScale() != rasterScale_) rasterise();
    const Color3B& tint = getDisplayedColor();
    Color4B color(tinted(textColor_.r, tint.r), tinted(textColor_.g, tint.g), tinted(textColor_.b, tint.b),
                  tinted(textColor_.a, getDisplayedOpacity()));
    float top = getContentSize().height;
    for (const PlacedGlyph& glyph : glyphs_)
        addTextQuad(renderer, glyph.texture.get(), glyph.x, top, color, nodeToWorld);
    if (texture_) addTextQuad(renderer, texture_.get(), 0, top, color, nodeToWorld);
}

}  // namespace engine
