#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/GlyphAtlas.h"
#include "engine/Texture2D.h"

namespace engine {

// Single glyphs of a font at a pixel size, rasterised once onto the pages of an atlas, so that text made
// of them (a score counting down) is laid out again without rasterising anything and drawn as one batch.
class GlyphCache {
  public:
    // Pages of this many pixels a side are taken by every renderer.
    static constexpr int DEFAULT_PAGE_SIDE_LIMIT = 2048;

    // The glyphs of one font at one pixel size, with `pixelsPerUnit` pixels per design unit.
    class Glyphs {
      public:
        Glyphs(std::string fontPath, int pixelSize, float pixelsPerUnit, int pageSideLimit)
            : fontPath_(std::move(fontPath)), pixelSize_(pixelSize), atlas_(pixelsPerUnit, pageSideLimit) {}
        // Where the glyph, as a line of its own draws it, lies in the atlas, rasterised on first use; null
        // for a glyph without pixels (a space).
        const GlyphAtlas::Place* glyph(uint32_t codePoint);
        // The pixels of the atlas's page as they are now.
        Texture2D* page(int index) { return atlas_.page(index); }
        size_t size() const { return glyphs_.size(); }

      private:
        std::string fontPath_;
        int pixelSize_;
        GlyphAtlas atlas_;
        std::unordered_map<uint32_t, GlyphAtlas::Place> glyphs_;  // width 0: no pixels
    };

    static GlyphCache* getInstance();

    // Kept until clear().
    Glyphs* glyphs(const std::string& fontPath, int pixelSize, float pixelsPerUnit);
    // How many glyphs have been rasterised and kept.
    size_t size() const;
    void clear() {
        fonts_.clear();
        ++clears_;
    }
    // How often clear() was called: glyphs laid out before one lie on pages no longer kept.
    unsigned clears() const { return clears_; }
    // The largest page side of fonts and sizes first asked for from now on.
    void setPageSideLimit(int pixels) { pageSideLimit_ = pixels; }

  private:
    using Key = std::tuple<std::string, int, float>;
    std::map<Key, std::unique_ptr<Glyphs>> fonts_;
    int pageSideLimit_ = DEFAULT_PAGE_SIDE_LIMIT;
    unsigned clears_ = 0;
};

// The code point of UTF-8 text that starts at byte `*at`, with `*at` moved past it; a malformed byte
// stands for itself.
uint32_t decodeCodePoint(const std::string& text, size_t* at);
// The code points of UTF-8 text, as decodeCodePoint reads them.
std::vector<uint32_t> codePointsOf(const std::string& text);

}  // namespace engine
