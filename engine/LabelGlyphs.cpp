/*
 * Keeps one line of text as textured quads on shared glyph pages and redraws it with as little
 * work as it can. layOut() finds the glyphs and their horizontal places, fit() adds heights and
 * colour and groups the quads into runs, and draw() hands the runs to the renderer. A change at
 * one stage invalidates the next: layOut() drops fitted_, and fit() drops pixelsKept_, so an
 * unchanged line goes out again from stored pixels.
 */
#include "engine/LabelGlyphs.h"

#include <algorithm>
#include <cstring>

#include "engine/LabelRasterizer.h"

namespace engine {

namespace {
// Compares bytes, not values: 0.0 and -0.0 count as different, which costs a recalculation but
// never reuses wrong pixels.
bool sameBits(const AffineTransform& x, const AffineTransform& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}
}  // namespace

int LabelGlyphs::layOut(const std::string& text, const std::string& fontPath, int pixelSize, float scale) {
    GlyphCache* cache = GlyphCache::getInstance();
    // Kept measures and places hold for one font, size, scale and cache generation; a change in
    // any of them discards the whole line.
    if (fontPath != fontPath_ || pixelSize != pixelSize_ || scale != scale_ ||
        cache->clears() != cacheClears_)
        clear();
    fontPath_ = fontPath;
    pixelSize_ = pixelSize;
    scale_ = scale;
    cacheClears_ = cache->clears();
    // text_ still holds the previous text here and must until this call is done. From "Score 19"
    // to "Score 20" the first 6 bytes agree, so 6 line ends stay and two code points are laid out
    // anew.
    lineEnds_.resize(sharedLineEnds(text));
    const size_t shared = lineEnds_.empty() ? 0 : lineEnds_.back().end;
    while (!glyphs_.empty() && glyphs_.back().end > shared) glyphs_.pop_back();
    fitted_ = false;
    LabelRasterizer* rasterizer = LabelRasterizer::getInstance();
    GlyphCache::Glyphs* glyphs = cache->glyphs(fontPath, pixelSize, scale);
    for (size_t at = shared; at < text.size();) {
        uint32_t point = decodeCodePoint(text, &at);
        // Measures the whole text up to this glyph instead of adding up single widths, so spacing
        // between neighbours is counted.
        int right = rasterizer->lineWidth(fontPath, pixelSize, text.substr(0, at));
        lineEnds_.push_back({at, right});
        // A code point without pixels, such as a space, gets no quad, but its line end is still
        // recorded. glyphs_ can therefore be shorter than lineEnds_ and is trimmed by byte
        // position, not by count.
        const GlyphAtlas::Place* place = glyphs->glyph(point);
        if (place) glyphs_.push_back({at, right, *place, nullptr, {}, 0});
    }
    text_ = text;
    placeOnPages(glyphs);
    return lineEnds_.empty() ? 0 : lineEnds_.back().right;
}

// runs_ keeps its raw page pointers, so fitted_ must be false: draw() then rebuilds the runs
// before reading them.
void LabelGlyphs::clear() {
    text_.clear();
    lineEnds_.clear();
    glyphs_.clear();
    fitted_ = false;
}

// A code point ending before the first byte that differs reads the same in both texts; one ending just
// there too, unless that byte continues it in the new text.
size_t LabelGlyphs::sharedLineEnds(const std::string& text) const {
    size_t same = 0;
    while (same < text.size() && same < text_.size() && text[same] == text_[same]) ++same;
    // Bytes of the form 10xxxxxx continue a UTF-8 code point.
    const bool continued = same < text.size() && (static_cast<unsigned char>(text[same]) & 0xC0) == 0x80;
    size_t shared = 0;
    while (shared < lineEnds_.size() &&
           (lineEnds_[shared].end < same || (lineEnds_[shared].end == same && !continued)))
        ++shared;
    return shared;
}

void LabelGlyphs::placeOnPages(GlyphCache::Glyphs* glyphs) {
    for (PlacedGlyph& glyph : glyphs_) {
        Texture2D* page = glyphs->page(glyph.place.page);
        // The same texture means the quad's coordinates still hold; a new glyph has no page yet
        // and so gets its quad below.
        if (page == glyph.page.get()) continue;
        glyph.page = page;
        if (!page) continue;
        const GlyphAtlas::Place& place = glyph.place;
        float perUnit = page->getPixelsPerUnit();
        // With right 30, width 8 and scale 2 the quad starts at (30 - 8) / 2 = 11 design units.
        float left = float(glyph.right - place.width) / scale_;
        float right = left + place.width / perUnit;
        float u0 = float(place.x) / float(page->getPixelsWide());
        float u1 = float(place.x + place.width) / float(page->getPixelsWide());
        float v0 = float(place.y) / float(page->getPixelsHigh());
        float v1 = float(place.y + place.height) / float(page->getPixelsHigh());
        glyph.height = place.height / perUnit;
        glyph.quad.tl = {{left, 0, 0}, {}, {u0, v0}};
        glyph.quad.bl = {{left, 0, 0}, {}, {u0, v1}};
        glyph.quad.tr = {{right, 0, 0}, {}, {u1, v0}};
        glyph.quad.br = {{right, 0, 0}, {}, {u1, v1}};
    }
    // A page SDL could not make shows nothing of its glyphs.
    glyphs_.erase(
        std::remove_if(glyphs_.begin(), glyphs_.end(), [](const PlacedGlyph& g) { return !g.page; }),
        glyphs_.end());
}

void LabelGlyphs::fit(float top, const Color4B& color) {
    runs_.clear();
    vertices_.resize(4 * glyphs_.size());
    V3F_C4B_T2F* corner = vertices_.data();
    for (PlacedGlyph& glyph : glyphs_) {
        V3F_C4B_T2F_Quad& quad = glyph.quad;
        quad.tl.vertices.y = quad.tr.vertices.y = top;
        quad.bl.vertices.y = quad.br.vertices.y = top - glyph.height;
        quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
        // Runs follow text order: glyphs on pages A, A, B, A give runs of 2, 1 and 1.
        if (runs_.empty() || runs_.back().page != glyph.page.get() || runs_.back().count == MOST_QUADS_A_CALL)
            runs_.push_back({glyph.page.get(), 0});
        ++runs_.back().count;
        *corner++ = quad.tl;
        *corner++ = quad.bl;
        *corner++ = quad.tr;
        *corner++ = quad.br;
    }
    size_t longest = 0;
    for (const Run& run : runs_) longest = std::max(longest, run.count);
    // Indices count from a run's first vertex, so one list made for the longest run serves shorter
    // ones by its beginning.
    appendQuadIndices(indices_, longest);
    fittedTop_ = top;
    fittedColor_ = color;
    fitted_ = true;
    pixelsKept_ = false;
}

void LabelGlyphs::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float top,
                       const Color4B& color) {
    if (!fitted_ || top != fittedTop_ || color != fittedColor_) fit(top, color);
    // Upright, a quad given as two triangles is drawn as the renderer draws a quad; turned, the renderer
    // may draw a quad otherwise (a quarter turn), so each goes as a quad.
    AffineTransform toPixels = nodeToWorld.concat(renderer->getViewTransform());
    bool upright = toPixels.b == 0 && toPixels.a != 0;
    if (upright) {
        drawRuns(renderer, nodeToWorld);
        return;
    }
    // Runs cover glyphs_ in order without gaps, so one pointer can walk through both.
    const PlacedGlyph* glyph = glyphs_.data();
    for (const Run& run : runs_) {
        for (size_t i = 0; i < run.count; ++i)
            renderer->addQuad(run.page, BlendFunc::ALPHA_PREMULTIPLIED, glyph[i].quad, nodeToWorld);
        glyph += run.count;
    }
}

void LabelGlyphs::drawRuns(Renderer* renderer, const AffineTransform& nodeToWorld) {
    const bool kept = pixelsKept_ && sameBits(nodeToWorld, pixelsModelView_) &&
                      sameBits(renderer->getViewTransform(), pixelsView_);
    // When the pixels are kept, the vertices have not been refitted, so the size is the same and
    // the contents survive.
    pixels_.resize(vertices_.size());
    size_t first = 0;
    for (const Run& run : runs_) {
        const size_t count = 4 * run.count;
        if (kept) {
            renderer->addPixelTriangles(run.page, BlendFunc::ALPHA_PREMULTIPLIED, pixels_.data() + first,
                                        count, indices_.data(), 6 * run.count);
        } else {
            // The queue's length before the call marks where this run's vertices will start; the
            // pointer is fetched after it, since adding may move the queue.
            const size_t queued = renderer->getQueuedVertexCount();
            renderer->addTriangles(run.page, BlendFunc::ALPHA_PREMULTIPLIED, vertices_.data() + first, count,
                                   indices_.data(), 6 * run.count, nodeToWorld);
            const SDL_Vertex* made = renderer->getQueuedVertices() + queued;
            std::copy(made, made + count, pixels_.data() + first);
        }
        first += count;
    }
    pixelsModelView_ = nodeToWorld;
    pixelsView_ = renderer->getViewTransform();
    pixelsKept_ = true;
}

}  // namespace engine
