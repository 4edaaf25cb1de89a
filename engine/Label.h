#pragma once

#include <string>
#include <vector>

#include "engine/LabelGlyphs.h"
#include "engine/LabelRasterizer.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine {

// TrueType text (anchor (0.5, 0.5)). The text is rasterised at the frame's pixel scale, so it stays crisp
// at any window size, and only again when the text, font, size, box or that scale changes. Colour and
// opacity tint the glyphs when drawn.
class Label : public Node {
  public:
    // fontFile through the search path; fontSize in design units. A dimensions side of 0 follows the text;
    // a width wraps the text at word (or character) boundaries.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Rasterises the text as createWithTTF would and keeps the pixels, so that a label of the same text,
    // font and size made later (at the same pixel scale) copies them instead of rasterising.
    static void rasteriseAhead(const std::string& text, const std::string& fontFile, float fontSize);
    Label();
    ~Label() override;
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, vAlignment_); }
    void setVerticalAlignment(TextVAlignment alignment) { setAlignment(hAlignment_, alignment); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    // The glyphs' own colour, tinted further by setColor/setOpacity.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    int getStringNumLines() const { return lineCount_; }
    // Draws single-line text from glyphs rasterised once per font and size onto shared pages, so that
    // changing it (a score shown four times a second) rasterises nothing and it is drawn in one batch; the
    // glyphs of `alsoCache` are made now. Text with several lines or a box is still rasterised whole.
    void useGlyphCache(const std::string& alsoCache);
    bool usesGlyphCache() const { return glyphCached_; }

    // The rasterised text (nullptr for empty text or a missing font).
    Texture2D* getTexture() const { return texture_.get(); }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    static float framePixelScale();
    void rasterise();
    bool drawnFromGlyphs() const;
    void layOutGlyphs(int pixelSize, float scale);
    Color4B drawnColor() const;

    std::string text_;
    std::string fontFile_;
    std::string fontPath_;
    float fontSize_ = 0;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    RefPtr<Texture2D> texture_;
    float rasterScale_ = 0;
    int lineCount_ = 0;
    bool glyphCached_ = false;
    LabelGlyphs glyphs_;
};

}  // namespace engine
