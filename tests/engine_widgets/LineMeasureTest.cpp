#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/LineMeasure.h"
#include "support/GameResources.h"

using namespace engine;

namespace {

struct FontAtSize {
    std::shared_ptr<const std::string> bytes;
    TTF_Font* font = nullptr;
    std::unique_ptr<LineMeasure> measure;

    FontAtSize(const std::string& path, int pixelSize) {
        std::ifstream in(path, std::ios::binary);
        bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>());
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pixelSize);
        // As the label rasteriser opens its fonts.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        measure = LineMeasure::create(bytes, font, pixelSize);
    }
    ~FontAtSize() {
        measure = nullptr;
        if (font) TTF_CloseFont(font);
    }
    int sdlWidth(const std::string& text) const {
        int w = 0, h = 0;
        return text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 ? 0 : w;
    }
};

class LineMeasureTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static std::string fontIn(const std::string& set) {
        return gameResources() + "/" + set + "/fonts/minijianhupo.ttf";
    }

    // Every line a glyph-drawn label measures for `text`: the text up to each of its characters.
    static void addPrefixes(const std::string& text, std::set<std::string>* lines) {
        for (size_t end = 1; end <= text.size(); ++end) {
            if (end == text.size() || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
                lines->insert(text.substr(0, end));
        }
    }
};

// The HUD's status line as it counts down (the best score, level and score; a level file's line without
// the level; the Chinese HUD's number alone), at the pixel sizes of the headless sets (12 and 24) and of
// windows on common screens, measured as SDL_ttf measures it, in both resource sets.
TEST_F(LineMeasureTest, HudLinesMeasureAsSdlTtfDoes) {
    for (const char* set : {"ipad", "iphone"}) {
        for (int pixelSize : {12, 16, 18, 24, 26, 34, 36, 48, 52}) {
            SCOPED_TRACE(std::string(set) + " at " + std::to_string(pixelSize));
            FontAtSize font(fontIn(set), pixelSize);
            ASSERT_TRUE(font.font);
            ASSERT_TRUE(font.measure);
            std::set<std::string> lines;
            for (int score = 0; score <= 1000; ++score) {
                const std::string best = std::to_string((score * 7919 + pixelSize) % 1001);
                const std::string level = std::to_string(score % 48 + 1);
                addPrefixes("BEST:" + best + " LEVEL:" + level + " SCORE:" + std::to_string(score), &lines);
                if (score % 10 == 0) addPrefixes("BEST:" + best + " SCORE:" + std::to_string(score), &lines);
                lines.insert(std::to_string(score));
            }
            int wrong = 0;
            for (const std::string& line : lines) {
                if (font.measure->width(line) == font.sdlWidth(line)) continue;
                if (++wrong < 5)
                    ADD_FAILURE() << "'" << line << "': " << font.measure->width(line) << " against "
                                  << font.sdlWidth(line);
            }
            EXPECT_EQ(wrong, 0) << "of " << lines.size();
        }
    }
}

// Other text: a width given is SDL_ttf's, and what the pairs cannot answer for (malformed UTF-8, glyphs
// that shape to others, a character the font lacks) is left to SDL_ttf.
TEST_F(LineMeasureTest, OtherTextIsMeasuredRightOrLeftToSdlTtf) {
    for (int pixelSize : {10, 24, 41}) {
        SCOPED_TRACE(pixelSize);
        FontAtSize font(fontIn("ipad"), pixelSize);
        ASSERT_TRUE(font.measure);
        EXPECT_EQ(font.measure->width(""), 0);
        for (const char* text : {"AVAWAY To", "office fluffy", "Swingberry 48", "e\xcc\x81t\xc3\xa9", " ",
                                 "  x  ", "W.T.F.", "yj,;|"}) {
            const int measured = font.measure->width(text);
            if (measured >= 0) {
                EXPECT_EQ(measured, font.sdlWidth(text)) << text;
            }
        }
        EXPECT_GT(font.measure->width("AVAWAY To"), 0);
        for (const char* malformed :
             {"SCORE:\xff", "\xc3", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
            EXPECT_EQ(font.measure->width(malformed), -1) << malformed;
        EXPECT_EQ(font.measure->width("\xe4\xb8\xad"), -1);  // a CJK character this font does not have
    }
}

TEST_F(LineMeasureTest, NoMeasureForAFontItCannotMirror) {
    FontAtSize font(fontIn("ipad"), 24);
    ASSERT_TRUE(font.font);
    EXPECT_FALSE(LineMeasure::create(nullptr, font.font, 24));
    EXPECT_FALSE(LineMeasure::create(font.bytes, nullptr, 24));
    TTF_SetFontOutline(font.font, 1);
    EXPECT_FALSE(LineMeasure::create(font.bytes, font.font, 24));
    TTF_SetFontOutline(font.font, 0);
    TTF_SetFontStyle(font.font, TTF_STYLE_ITALIC);
    EXPECT_FALSE(LineMeasure::create(font.bytes, font.font, 24));
    auto notAFont = std::make_shared<const std::string>("not a font");
    TTF_SetFontStyle(font.font, TTF_STYLE_NORMAL);
    EXPECT_FALSE(LineMeasure::create(notAFont, font.font, 24));
}

}  // namespace
