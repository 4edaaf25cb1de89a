#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What to rasterise; sizes in pixels. A box side of 0 follows the text.
struct TextLayoutRequest {
    std::string fontPath;
    int pixelSize = 0;
    std::string text;
    int boxWidth = 0;
    int boxHeight = 0;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
};

// Turns text into a white-on-transparent RGBA surface with SDL_ttf (tint it when drawing). Fonts stay open
// for reuse.
class LabelRasterizer {
  public:
    static LabelRasterizer* getInstance();
    ~LabelRasterizer();

    // nullptr when the font cannot be opened or the text is empty; `lineCount` gets the number of lines.
    // A request kept before is a copy of what it made.
    SurfacePtr render(const TextLayoutRequest& request, int* lineCount = nullptr);
    // While set, render() keeps what it makes for the life of the process: text rasterised ahead (while a
    // splash waits) costs the screen that shows it a copy.
    void setKeepingRenders(bool keeping) { keeping_ = keeping; }
    std::size_t keptRenderCount() const { return kept_.size(); }
    void clearKeptRenders() { kept_.clear(); }
    // Surfaces rasterised by render() so far, copies of kept ones not counted.
    std::size_t rasterisedCount() const { return rasterised_; }
    // The lines the text breaks into within `boxWidth` pixels (0: only at newlines); empty on failure.
    std::vector<std::string> layoutLines(const TextLayoutRequest& request);
    // One line's height for the font; 0 when it cannot be opened.
    int lineHeight(const std::string& fontPath, int pixelSize);
    // The width in pixels one line of text takes (measured, not rasterised); 0 when it cannot be opened.
    int lineWidth(const std::string& fontPath, int pixelSize, const std::string& text);
    // One glyph as a line of that glyph alone draws it; nullptr for a glyph without pixels.
    SurfacePtr renderGlyph(const std::string& fontPath, int pixelSize, uint32_t codePoint);

  private:
    struct OpenFont;
    struct Kept {
        SurfacePtr surface;
        int lineCount;
    };
    using KeptKey = std::tuple<std::string, int, std::string, int, int, TextHAlignment, TextVAlignment>;
    static KeptKey keyOf(const TextLayoutRequest& request);
    SurfacePtr rasterise(const TextLayoutRequest& request, int* lineCount);
    LabelRasterizer() = default;
    TTF_Font* font(const std::string& path, int pixelSize);
    // The entry for the font at that size, opened on first use (its font null when it cannot be).
    OpenFont* openFont(const std::string& path, int pixelSize);
    TTF_Font* openFromMemory(const std::string& path, int pixelSize);
    std::vector<std::string> wrap(TTF_Font* font, const std::string& paragraph, int boxWidth);
    int textWidth(TTF_Font* font, const std::string& text);

    // Declared before the fonts, which read them until they are closed.
    std::map<std::string, std::shared_ptr<const std::string>> fontFiles_;
    std::vector<std::unique_ptr<OpenFont>> fonts_;
    bool initialised_ = false;
    bool keeping_ = false;
    std::size_t rasterised_ = 0;
    std::map<KeptKey, Kept> kept_;
};

}  // namespace engine
