/*
 * Opens fonts with SDL_ttf and turns text into white surfaces or pixel widths. render() answers
 * from a kept surface when it has one; otherwise rasterise() splits the text at newlines, wraps it
 * to the box and blits it line by line onto one surface. Measuring and drawing both go through
 * openFont(), which holds an entry per path and size, while a file's bytes are shared between
 * sizes. Open fonts read those bytes and measures are built on the fonts, so the order of teardown
 * matters.
 */
#include "engine/LabelRasterizer.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/LineMeasure.h"
#include "engine/Log.h"

namespace engine {

struct LabelRasterizer::OpenFont {
    std::string path;
    int pixelSize;
    TTF_Font* font;  // nullptr: the file could not be opened (not retried)
    // Built from the font above, so it has to be released before that font is closed.
    std::unique_ptr<LineMeasure> measure;
    // Set before the first attempt, so a font for which no measure can be made is not tried again
    // on each call.
    bool measureTried = false;
};

namespace {

// A font file larger than this is not a font the game ships.
constexpr size_t kMaxFontBytes = 64u << 20;

// Empty paragraphs are kept: "a\n\nb" gives "a", "" and "b", and a newline at the end adds an
// empty last one. The result has at least one entry, even for empty text.
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    for (size_t newline = text.find('\n'); newline != std::string::npos; newline = text.find('\n', start)) {
        paragraphs.push_back(text.substr(start, newline - start));
        start = newline + 1;
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

// Steps over the lead byte and the 10xxxxxx bytes after it, so a three-byte character at 0 gives 3
// and is never cut in half.
size_t nextCodePoint(const std::string& text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// 40 pixels used of 100 at fraction 0.5 gives 30. Content larger than the space gives a negative
// offset unless the fraction is 0, so centred text spills over both sides.
int alignedOffset(int space, int used, float fraction) {
    return static_cast<int>((space - used) * fraction);
}

float alignmentFraction(TextHAlignment alignment) {
    return alignment == TextHAlignment::LEFT ? 0.0f : alignment == TextHAlignment::CENTER ? 0.5f : 1.0f;
}

float alignmentFraction(TextVAlignment alignment) {
    return alignment == TextVAlignment::TOP ? 0.0f : alignment == TextVAlignment::CENTER ? 0.5f : 1.0f;
}

}  // namespace

LabelRasterizer* LabelRasterizer::getInstance() {
    static LabelRasterizer instance;
    return &instance;
}

// Measures go first, then their fonts, and SDL_ttf is shut down last, since a font can not be
// closed after TTF_Quit.
LabelRasterizer::~LabelRasterizer() {
    for (const std::unique_ptr<OpenFont>& open : fonts_) {
        open->measure = nullptr;
        if (open->font) TTF_CloseFont(open->font);
    }
    if (initialised_) TTF_Quit();
}

TTF_Font* LabelRasterizer::font(const std::string& path, int pixelSize) {
    OpenFont* open = openFont(path, pixelSize);
    return open ? open->font : nullptr;
}

// A font that fails to open still gets an entry, with a null font, so the failure is logged once
// per path and size. A failed TTF_Init leaves no entry, so the next call tries again.
LabelRasterizer::OpenFont* LabelRasterizer::openFont(const std::string& path, int pixelSize) {
    for (const std::unique_ptr<OpenFont>& open : fonts_) {
        if (open->pixelSize == pixelSize && open->path == path) return open.get();
    }
    if (!initialised_) {
        if (TTF_Init() != 0) {
            logError("TTF_Init failed: %s", TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    TTF_Font* opened = path.empty() || pixelSize <= 0 ? nullptr : openFromMemory(path, pixelSize);
    if (opened) {
        // Light hinting skips the font's bytecode, which otherwise runs again for every glyph of every label.
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    } else {
        logError("can not open font %s at size %d", path.c_str(), pixelSize);
    }
    // Entries are held by pointer, so an OpenFont handed out earlier stays valid when the vector
    // grows.
    fonts_.push_back(std::make_unique<OpenFont>(OpenFont{path, pixelSize, opened, nullptr, false}));
    return fonts_.back().get();
}

// Read whole once per file: measuring and drawing text then loads glyphs from memory instead of seeking
// and reading the file for each one.
TTF_Font* LabelRasterizer::openFromMemory(const std::string& path, int pixelSize) {
    // A reference into the map: a first request creates an empty slot, which is erased again if
    // the read fails, so a later request at another size reads the file afresh.
    std::shared_ptr<const std::string>& bytes = fontFiles_[path];
    if (!bytes) {
        auto contents = std::make_shared<std::string>();
        std::string problem;
        if (!FileUtils::getInstance()->readRegularFile(path, kMaxFontBytes, contents.get(), &problem)) {
            logError("can not read font %s: %s", path.c_str(), problem.c_str());
            fontFiles_.erase(path);
            return nullptr;
        }
        bytes = std::move(contents);
    }
    // SDL does not copy this memory, so the bytes must outlive the font. The 1 passed below makes
    // SDL_ttf close the source itself, also when opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    return source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
}

int LabelRasterizer::textWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

int LabelRasterizer::lineHeight(const std::string& fontPath, int pixelSize) {
    TTF_Font* opened = font(fontPath, pixelSize);
    return opened ? TTF_FontLineSkip(opened) : 0;
}

int LabelRasterizer::lineWidth(const std::string& fontPath, int pixelSize, const std::string& text) {
    OpenFont* open = openFont(fontPath, pixelSize);
    if (!open || !open->font) return 0;
    if (!open->measureTried) {
        open->measureTried = true;
        auto bytes = fontFiles_.find(fontPath);
        if (bytes != fontFiles_.end())
            open->measure = LineMeasure::create(bytes->second, open->font, pixelSize);
    }
    // A measure answers without shaping once the text's glyphs and pairs have been seen.
    int measured = open->measure ? open->measure->width(text) : -1;
    // A negative width means the measure is absent or gave no answer, and SDL_ttf then measures
    // the text.
    return measured >= 0 ? measured : textWidth(open->font, text);
}

SurfacePtr LabelRasterizer::renderGlyph(const std::string& fontPath, int pixelSize, uint32_t codePoint) {
    TTF_Font* opened = font(fontPath, pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!opened || TTF_GlyphMetrics32(opened, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return nullptr;
    // A glyph with no horizontal extent, such as a space, has nothing to draw.
    if (maxX <= minX) return nullptr;
    return SurfacePtr(TTF_RenderGlyph32_Blended(opened, codePoint, SDL_Color{255, 255, 255, 255}));
}

// Fills lines greedily, word by word. With characters 10 pixels wide and a box of 50, "ab cd efg"
// first takes "ab cd" (50 fits), then finds "ab cd efg" at 90 too wide, and so gives "ab cd" and
// "efg".
std::vector<std::string> LabelRasterizer::wrap(TTF_Font* font, const std::string& paragraph, int boxWidth) {
    if (boxWidth <= 0) return {paragraph};
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    // start ends one past the size, so an empty paragraph or one ending in a space still takes a
    // round with an empty word.
    while (start <= paragraph.size()) {
        size_t space = std::min(paragraph.find(' ', start), paragraph.size());
        std::string word = paragraph.substr(start, space - start);
        start = space + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (textWidth(font, candidate) <= boxWidth) {
            line = candidate;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // A word wider than the box (or unspaced text such as Chinese) breaks between characters.
        for (size_t at = 0; at < word.size();) {
            size_t next = nextCodePoint(word, at);
            std::string longer = line + word.substr(at, next - at);
            // A line takes at least one character even if that is wider than the box; otherwise
            // empty lines would be pushed.
            if (!line.empty() && textWidth(font, longer) > boxWidth) {
                lines.push_back(line);
                line = word.substr(at, next - at);
            } else {
                line = longer;
            }
            at = next;
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its line in the block's height.
    lines.push_back(line);
    return lines;
}

std::vector<std::string> LabelRasterizer::layoutLines(const TextLayoutRequest& request) {
    TTF_Font* opened = font(request.fontPath, request.pixelSize);
    if (!opened) return {};
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitParagraphs(request.text)) {
        std::vector<std::string> wrapped = wrap(opened, paragraph, request.boxWidth);
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    return lines;
}

// Holds every field of the request, since each can change the pixels or the line count.
LabelRasterizer::KeptKey LabelRasterizer::keyOf(const TextLayoutRequest& request) {
    return KeptKey(request.fontPath, request.pixelSize, request.text, request.boxWidth, request.boxHeight,
                   request.hAlignment, request.vAlignment);
}

SurfacePtr LabelRasterizer::render(const TextLayoutRequest& request, int* lineCount) {
    auto kept = kept_.find(keyOf(request));
    if (kept != kept_.end()) {
        if (lineCount) *lineCount = kept->second.lineCount;
        // The caller owns and may alter what it gets, so the kept surface itself is never handed
        // out.
        return SurfacePtr(SDL_DuplicateSurface(kept->second.surface.get()));
    }
    int lines = 0;
    SurfacePtr made = rasterise(request, &lines);
    if (made) ++rasterised_;
    if (lineCount) *lineCount = lines;
    // Failures are not kept, so the same request is rasterised again next time.
    if (keeping_ && made) {
        SurfacePtr copy(SDL_DuplicateSurface(made.get()));
        if (copy) kept_.emplace(keyOf(request), Kept{std::move(copy), lines});
    }
    return made;
}

SurfacePtr LabelRasterizer::rasterise(const TextLayoutRequest& request, int* lineCount) {
    std::vector<std::string> lines = request.text.empty() ? std::vector<std::string>() : layoutLines(request);
    *lineCount = static_cast<int>(lines.size());
    if (lines.empty()) return nullptr;
    // There are lines only if layoutLines() opened this font, so the lookup finds the same entry
    // and the font is not null.
    TTF_Font* opened = font(request.fontPath, request.pixelSize);
    int skip = TTF_FontLineSkip(opened);
    int blockHeight = skip * static_cast<int>(lines.size());
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, textWidth(opened, line));
    // Text of nothing but newlines measures 0 wide; 1 keeps the surface from having no width.
    int width = request.boxWidth > 0 ? request.boxWidth : std::max(widest, 1);
    int height = request.boxHeight > 0 ? request.boxHeight : blockHeight;

    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        logError("can not make a %dx%d text surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // White under the transparent parts keeps the glyph edges from darkening when blended.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    // A 20-pixel block centred in a box 50 high starts at 15. A block taller than its box can
    // start above 0, and the blit clips what falls outside.
    int y = alignedOffset(height, blockHeight, alignmentFraction(request.vAlignment));
    for (const std::string& line : lines) {
        if (!line.empty()) {
            SurfacePtr rendered(TTF_RenderUTF8_Blended(opened, line.c_str(), SDL_Color{255, 255, 255, 255}));
            if (rendered) {
                int x = alignedOffset(width, rendered->w, alignmentFraction(request.hAlignment));
                SDL_Rect place{x, y, rendered->w, rendered->h};
                // Blending keeps a line's transparent pixels from wiping out parts of the line
                // above where the two overlap.
                SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(rendered.get(), nullptr, target.get(), &place);
            }
        }
        // Empty or failed lines advance too, so the lines below stay in place.
        y += skip;
    }
    return target;
}

}  // namespace engine
