#pragma once

#include <string>
#include <vector>

#include "engine/GlyphCache.h"
#include "engine/Renderer.h"

namespace engine {

// One line of text drawn from the glyph cache. Each glyph goes where the whole line puts it: a line
// ending in that glyph ends at its right edge, so its pixels (the glyph as a line of its own) start that
// line's width minus their own before. Measuring lines rasterises nothing; the glyphs a text begins with
// keep their measures and quads from the text before (a score changes at its end), and the quads stay as
// they are from frame to frame until the text, colour or height changes; glyphs in a row on one page are
// handed to the renderer in one call. A line that does not move (a HUD's) keeps its quads' pixels too.
class LabelGlyphs {
  public:
    // Lays `text` out in the font at `pixelSize`, `scale` pixels a design unit; the line's width in pixels.
    int layOut(const std::string& text, const std::string& fontPath, int pixelSize, float scale);
    void clear();
    // The glyphs' quads with their top edge at `top` (design units), in `color`.
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float top, const Color4B& color);

  private:
    // A code point's end in the text (bytes) and the width of the line that ends there (pixels).
    struct LineEnd {
        size_t end;
        int right;
    };
    // A glyph with pixels, and its quad on the page it is on, in node space.
    struct PlacedGlyph {
        size_t end;
        int right;
        GlyphAtlas::Place place;
        RefPtr<Texture2D> page;  // what the quad's texture coordinates are for
        V3F_C4B_T2F_Quad quad;
        float height;  // design units
    };
    // Glyphs in a row on one page, drawn as one list of triangles.
    struct Run {
        Texture2D* page;
        size_t count;
    };
    // How many of the last text's line ends the new text shares (the code points before them alike).
    size_t sharedLineEnds(const std::string& text) const;
    // The quads of glyphs new or whose page has changed (a glyph added to it made a new texture).
    void placeOnPages(GlyphCache::Glyphs* glyphs);
    // The quads at `top` in `color`, and the runs' vertices and indices made from them.
    void fit(float top, const Color4B& color);
    // The runs as triangles, upright; their pixels kept for the next frame.
    void drawRuns(Renderer* renderer, const AffineTransform& nodeToWorld);

    std::string text_;
    std::string fontPath_;
    int pixelSize_ = 0;
    float scale_ = 0;
    unsigned cacheClears_ = 0;
    std::vector<LineEnd> lineEnds_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Run> runs_;
    std::vector<V3F_C4B_T2F> vertices_;  // the quads' corners, run after run
    std::vector<uint16_t> indices_;      // two triangles a quad, for the longest run
    // What the quads' heights and colours were last set to.
    float fittedTop_ = 0;
    Color4B fittedColor_;
    bool fitted_ = false;
    // The runs' vertices in pixels, as the renderer made them with these transforms from the fitted quads.
    std::vector<SDL_Vertex> pixels_;
    AffineTransform pixelsModelView_;
    AffineTransform pixelsView_;
    bool pixelsKept_ = false;
};

}  // namespace engine
