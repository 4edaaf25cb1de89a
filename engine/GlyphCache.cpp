#include "engine/GlyphCache.h"

#include "engine/LabelRasterizer.h"

namespace engine {

GlyphCache* GlyphCache::getInstance() {
    static GlyphCache instance;
    return &instance;
}

GlyphCache::Glyphs* GlyphCache::glyphs(const std::string& fontPath, int pixelSize, float pixelsPerUnit) {
    std::unique_ptr<Glyphs>& found = fonts_[Key(fontPath, pixelSize, pixelsPerUnit)];
    if (!found) found = std::make_unique<Glyphs>(fontPath, pixelSize, pixelsPerUnit);
    return found.get();
}

size_t GlyphCache::size() const {
    size_t made = 0;
    for (const auto& font : fonts_) made += font.second->size();
    return made;
}

const RefPtr<Texture2D>& GlyphCache::Glyphs::glyph(uint32_t codePoint) {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    SurfacePtr surface = LabelRasterizer::getInstance()->renderGlyph(fontPath_, pixelSize_, codePoint);
    RefPtr<Texture2D> texture =
        surface ? Texture2D::createWithSurface(surface.release(), pixelsPerUnit_) : nullptr;
    return glyphs_.emplace(codePoint, texture).first->second;
}

std::vector<uint32_t> codePointsOf(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t at = 0; at < text.size();) {
        auto byte = static_cast<unsigned char>(text[at]);
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        uint32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
        size_t end = at + 1;
        while (extra-- > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            point = point << 6 | (static_cast<unsigned char>(text[end]) & 0x3F);
            ++end;
        }
        points.push_back(end == at + 1 && byte >= 0x80 ? byte : point);
        at = end;
    }
    return points;
}

size_t utf8Length(uint32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

}  // namespace engine
