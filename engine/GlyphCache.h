#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

// Single glyphs of a font at a pixel size, rasterised once and kept as textures, so that text made of
// them (a score counting down) is laid out again without rasterising anything.
class GlyphCache {
  public:
    // The glyphs of one font at one pixel size, with `pixelsPerUnit` pixels per design unit.
    class Glyphs {
      public:
        Glyphs(std::string fontPath, int pixelSize, float pixelsPerUnit)
            : fontPath_(std::move(fontPath)), pixelSize_(pixelSize), pixelsPerUnit_(pixelsPerUnit) {}
        // The glyph as a line of its own draws it, rasterised on first use; null for a glyph without
        // pixels (a space).
        const RefPtr<Texture2D>& glyph(uint32_t codePoint);
        size_t size() const { return glyphs_.size(); }

      private:
        std::string fontPath_;
        int pixelSize_;
        float pixelsPerUnit_;
        std::unordered_map<uint32_t, RefPtr<Texture2D>> glyphs_;
    };

    static GlyphCache* getInstance();

    // Kept until clear().
    Glyphs* glyphs(const std::string& fontPath, int pixelSize, float pixelsPerUnit);
    // How many glyphs have been rasterised and kept.
    size_t size() const;
    void clear() { fonts_.clear(); }

  private:
    using Key = std::tuple<std::string, int, float>;
    std::map<Key, std::unique_ptr<Glyphs>> fonts_;
};

// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<uint32_t> codePointsOf(const std::string& text);
// The bytes a code point read by codePointsOf took.
size_t utf8Length(uint32_t codePoint);

}  // namespace engine
