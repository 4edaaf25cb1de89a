#include "engine/GlyphCache.h"

#include "engine/LabelRasterizer.h"

namespace engine {

GlyphCache* GlyphCache::getInstance() {
    static GlyphCache instance;
    return &instance;
}

const RefPtr<Texture2D>& GlyphCache::glyph(const std::string& fontPath, int pixelSize, uint32_t codePoint,
                                           float pixelsPerUnit) {
    Key key(fontPath, pixelSize, codePoint, pixelsPerUnit);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    SurfacePtr surface = LabelRasterizer::getInstance()->renderGlyph(fontPath, pixelSize, codePoint);
    RefPtr<Texture2D> texture =
        surface ? Texture2D::createWithSurface(surface.release(), pixelsPerUnit) : nullptr;
    return glyphs_.emplace(key, texture).first->second;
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
