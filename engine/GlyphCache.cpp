/*
 * Keeps one glyph set per font path, pixel size and scale, and fills each set as code points are
 * asked for. A glyph is rendered as a surface, converted to the atlas's format if needed, and
 * added to the set's atlas; its place is remembered. The UTF-8 functions turn text into the code
 * points used as keys.
 */
#include "engine/GlyphCache.h"

#include "engine/LabelRasterizer.h"

namespace engine {

GlyphCache* GlyphCache::getInstance() {
    static GlyphCache instance;
    return &instance;
}

GlyphCache::Glyphs* GlyphCache::glyphs(const std::string& fontPath, int pixelSize, float pixelsPerUnit) {
    // The lookup inserts an empty pointer for a new key, filled on the next line. As the set is
    // held by pointer, its address stays the same while others are added.
    std::unique_ptr<Glyphs>& found = fonts_[Key(fontPath, pixelSize, pixelsPerUnit)];
    if (!found) found = std::make_unique<Glyphs>(fontPath, pixelSize, pixelsPerUnit, pageSideLimit_);
    return found.get();
}

size_t GlyphCache::size() const {
    size_t made = 0;
    for (const auto& font : fonts_) made += font.second->size();
    return made;
}

const GlyphAtlas::Place* GlyphCache::Glyphs::glyph(uint32_t codePoint) {
    auto found = glyphs_.find(codePoint);
    if (found == glyphs_.end()) {
        SurfacePtr surface = LabelRasterizer::getInstance()->renderGlyph(fontPath_, pixelSize_, codePoint);
        // As a texture of its own would take it.
        if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        // Glyphs without pixels are stored too, with width 0, so that a space is not rendered
        // again at each use.
        found = glyphs_.emplace(codePoint, atlas_.add(surface.get())).first;
    }
    return found->second.width > 0 ? &found->second : nullptr;
}

// `*at` must be below text.size(), as the loop in codePointsOf() ensures.
uint32_t decodeCodePoint(const std::string& text, size_t* at) {
    const size_t start = *at;
    auto byte = static_cast<unsigned char>(text[start]);
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    // The mask strips the length bits of the lead byte: for C3 A9, C3 & 1F is 3, and 3 << 6 | 29
    // gives E9 (all hex).
    uint32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
    size_t end = start + 1;
    while (extra-- > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        point = point << 6 | (static_cast<unsigned char>(text[end]) & 0x3F);
        ++end;
    }
    *at = end;
    // A lead byte with no continuation byte after it comes back as its own value, and one byte is
    // consumed, so a caller's loop moves on.
    return end == start + 1 && byte >= 0x80 ? byte : point;
}

std::vector<uint32_t> codePointsOf(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t at = 0; at < text.size();) points.push_back(decodeCodePoint(text, &at));
    return points;
}

}  // namespace engine
