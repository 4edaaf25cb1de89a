/*
 * Packs glyph bitmaps left to right in rows on square-cornered cells of large pages, and hands the
 * pages out as textures. An added bitmap gets a cell from reserve(), which tries the last page,
 * then that page grown, then a new one, and is copied there with its border. Earlier pages are not
 * filled further. Each page keeps its pixels in memory beside a texture built on demand: adding or
 * growing drops the texture, and page() makes the next one from the pixels.
 */
#include "engine/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {

// A glyph's border: bilinear sampling reads at most one pixel past the edge it draws.
constexpr int kBorder = 1;
// A new page is this many line heights wide (within the side limit): room for a line of text or two.
constexpr int kLineHeightsAcross = 8;
// A cell wider than the page.
constexpr int kNoRoom = std::numeric_limits<int>::max();

// Doubles from 1, so 33 gives 64, 64 stays 64, and zero or less gives 1.
int powerOfTwoAtLeast(int value) {
    int side = 1;
    while (side < value) side *= 2;
    return side;
}

SurfacePtr newPagePixels(int w, int h) {
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) logError("GlyphAtlas: can not make a %dx%d page (%s)", w, h, SDL_GetError());
    return pixels;
}

Uint32* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

const Uint32* rowOf(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
}

// The bitmap with its top-left pixel at (x, y), its edge pixels repeated once around it.
void copyWithBorder(const SDL_Surface* bitmap, SDL_Surface* page, int x, int y) {
    for (int row = -kBorder; row < bitmap->h + kBorder; ++row) {
        // Clamping makes the rows above and below the bitmap read its first and last row; with the
        // side pixels written below, the corners are filled too.
        const Uint32* from = rowOf(bitmap, std::clamp(row, 0, bitmap->h - 1));
        Uint32* to = rowOf(page, y + row) + x;
        std::memcpy(to, from, size_t(bitmap->w) * sizeof(Uint32));
        for (int i = 1; i <= kBorder; ++i) {
            to[-i] = from[0];
            to[bitmap->w - 1 + i] = from[bitmap->w - 1];
        }
    }
}

}  // namespace

GlyphAtlas::Place GlyphAtlas::add(const SDL_Surface* bitmap) {
    Place place;
    if (!bitmap || bitmap->w <= 0 || bitmap->h <= 0 || bitmap->format->format != SDL_PIXELFORMAT_RGBA32)
        return place;
    // The border is part of the cell: a 10x12 glyph reserves 12x14, and the place returned points
    // inside the border.
    SDL_Point cell = reserve(bitmap->w + 2 * kBorder, bitmap->h + 2 * kBorder);
    // The place returned here still has width 0, which GlyphCache reads as a glyph without pixels.
    if (cell.x < 0) return place;
    Page& page = pages_.back();
    copyWithBorder(bitmap, page.pixels.get(), cell.x + kBorder, cell.y + kBorder);
    page.texture = nullptr;
    place.page = pageCount() - 1;
    place.x = cell.x + kBorder;
    place.y = cell.y + kBorder;
    place.width = bitmap->w;
    place.height = bitmap->h;
    return place;
}

Texture2D* GlyphAtlas::page(int index) {
    if (index < 0 || index >= pageCount()) return nullptr;
    Page& page = pages_[size_t(index)];
    // The texture gets a duplicate, because later glyphs are still written into the page's own
    // pixels.
    if (!page.texture)
        page.texture = Texture2D::createWithSurface(SDL_DuplicateSurface(page.pixels.get()), pixelsPerUnit_);
    return page.texture.get();
}

SDL_Point GlyphAtlas::reserve(int w, int h) {
    if (!fitsLastPage(w, h) && !pages_.empty()) {
        int bottom = bottomOnLastPage(w, h);
        // The limit is held against the rounded height: with a limit of 2048, a bottom at 1100
        // grows the page to 2048, while one at 2100 would need 4096 and starts a new page.
        if (bottom != kNoRoom && powerOfTwoAtLeast(bottom) <= sideLimit_) growLastPage(bottom);
    }
    if (!fitsLastPage(w, h)) startPage(w, h);
    // Still no room means that the new page's surface could not be made.
    if (!fitsLastPage(w, h)) return SDL_Point{-1, -1};
    Page& page = pages_.back();
    // Starts the next row below the tallest cell of this one. fitsLastPage() has already counted
    // this step, so the cell fits there.
    if (page.rowX + w > page.pixels->w) {
        page.rowY += page.rowHeight;
        page.rowX = 0;
        page.rowHeight = 0;
    }
    SDL_Point at{page.rowX, page.rowY};
    page.rowX += w;
    page.rowHeight = std::max(page.rowHeight, h);
    return at;
}

bool GlyphAtlas::fitsLastPage(int w, int h) const {
    return !pages_.empty() && bottomOnLastPage(w, h) <= pages_.back().pixels->h;
}

int GlyphAtlas::bottomOnLastPage(int w, int h) const {
    const Page& page = pages_.back();
    // A taller cell deepens the current row: at rowY 40 with a row 20 high, a cell 30 high ends at
    // 70.
    if (page.rowX + w <= page.pixels->w) return page.rowY + std::max(page.rowHeight, h);
    return w <= page.pixels->w ? page.rowY + page.rowHeight + h : kNoRoom;
}

void GlyphAtlas::startPage(int w, int h) {
    // A cell 34 high asks for 8 * 34 = 272, so the page is 512 wide, or the side limit if that is
    // less. A cell wider than this still gets a page that holds it.
    int width =
        std::max(powerOfTwoAtLeast(w), std::min(sideLimit_, powerOfTwoAtLeast(kLineHeightsAcross * h)));
    Page page;
    page.pixels = newPagePixels(width, powerOfTwoAtLeast(h));
    if (page.pixels) pages_.push_back(std::move(page));
}

// Twice as high, as often as it takes to reach `bottom`: the rows so far stay where they are.
void GlyphAtlas::growLastPage(int bottom) {
    Page& page = pages_.back();
    // The width must stay the same, or the places already handed out and the row position would no
    // longer match. If the surface can't be made, the page is left as it was and reserve() turns
    // to a new one.
    SurfacePtr pixels = newPagePixels(page.pixels->w, powerOfTwoAtLeast(bottom));
    if (!pixels) return;
    for (int y = 0; y < page.pixels->h; ++y)
        std::memcpy(rowOf(pixels.get(), y), rowOf(page.pixels.get(), y),
                    size_t(page.pixels->w) * sizeof(Uint32));
    page.pixels = std::move(pixels);
    page.texture = nullptr;
}

}  // namespace engine
