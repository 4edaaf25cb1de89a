#pragma once

#include <SDL.h>

#include <vector>

#include "engine/LabelRasterizer.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

// Glyph bitmaps packed in rows onto shared pages, so that text drawn from them is one batch. Every glyph
// has a border repeating its edge pixels, so that either filter samples it there as the glyph's own
// clamped texture would; pages are powers of two a side, so that a glyph's texture coordinates (and the
// pixels SDL reads back from them) are exact.
class GlyphAtlas {
  public:
    // A glyph's pixels on its page.
    struct Place {
        int page = 0;
        int x = 0;  // left column
        int y = 0;  // top row
        int width = 0;
        int height = 0;
    };

    // Pages take `pixelsPerUnit`; one grows up to `sideLimit` pixels a side (more only for a glyph larger
    // than that) before the next one begins.
    GlyphAtlas(float pixelsPerUnit, int sideLimit) : pixelsPerUnit_(pixelsPerUnit), sideLimit_(sideLimit) {}
    // Copies an RGBA32 bitmap onto the last page, or a new one when it is full.
    Place add(const SDL_Surface* bitmap);
    // The page's pixels as a texture. A glyph added later makes a new one, so that a texture taken before
    // keeps what it showed.
    Texture2D* page(int index);
    int pageCount() const { return int(pages_.size()); }

  private:
    struct Page {
        SurfacePtr pixels;
        RefPtr<Texture2D> texture;  // null until asked for after a change
        int rowX = 0;               // where the next glyph of the current row goes
        int rowY = 0;
        int rowHeight = 0;
    };
    // Room for a cell of w x h on the last page (grown, or a new page, as needed); its top-left corner.
    SDL_Point reserve(int w, int h);
    bool fitsLastPage(int w, int h) const;
    // The lowest row such a cell would take on the last page (which there must be); past any page when
    // it is wider than the page.
    int bottomOnLastPage(int w, int h) const;
    void startPage(int w, int h);
    void growLastPage(int h);

    float pixelsPerUnit_;
    int sideLimit_;
    std::vector<Page> pages_;
};

}  // namespace engine
