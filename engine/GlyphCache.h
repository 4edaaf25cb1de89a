#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

// Single glyphs of a font at a pixel size, rasterised once and kept as textures, so that text made of
// them (a score counting down) is laid out again without rasterising anything.
class GlyphCache {
  public:
    static GlyphCache* getInstance();

    // The glyph as a line of its own draws it, rasterised on first use, with `pixelsPerUnit` pixels per
    // design unit; null for a glyph without pixels (a space).
    const RefPtr<Texture2D>& glyph(const std::string& fontPath, int pixelSize, uint32_t codePoint,
                                   float pixelsPerUnit);
    // How many glyphs have been rasterised and kept.
    size_t size() const { return glyphs_.size(); }
    void clear() { glyphs_.clear(); }

  private:
    using Key = std::tuple<std::string, int, uint32_t, float>;
    std::map<Key, RefPtr<Texture2D>> glyphs_;
};

// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<uint32_t> codePointsOf(const std::string& text);
// The bytes a code point read by codePointsOf took.
size_t utf8Length(uint32_t codePoint);

}  // namespace engine
