#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace engine {

// The width SDL_ttf gives one line of text (TTF_SizeUTF8), worked out from what each glyph and each pair of
// neighbouring glyphs of the font shape to, kept per font and size, so that measuring a changed line
// shapes nothing once its glyphs and pairs have been seen. Built where SDL_ttf lays lines out with
// HarfBuzz; elsewhere there is none and lines are measured by SDL_ttf.
class LineMeasure {
  public:
    // `font` is SDL_ttf's font opened from `fontBytes` at `pixelSize` with light hinting; it must outlive
    // the measure. nullptr where lines cannot be measured this way.
    static std::unique_ptr<LineMeasure> create(std::shared_ptr<const std::string> fontBytes, TTF_Font* font,
                                               int pixelSize);
    virtual ~LineMeasure() = default;

    // TTF_SizeUTF8's width of `text` (0 for empty text); -1 when the text has what the pairs cannot
    // answer for (malformed UTF-8, a pair that shapes to other glyphs), to be measured by SDL_ttf.
    virtual int width(const std::string& text) = 0;
};

}  // namespace engine
