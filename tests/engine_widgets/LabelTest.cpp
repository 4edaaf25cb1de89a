/*
 * Tests labels by the pixels they put on screen as well as by their sizes and textures. A drawing
 * test adds labels to the fixture's scene over a black backdrop, captures a frame and has inkIn
 * count and centre the bright pixels in it. Other checks read the counters of the shared glyph
 * cache or rasteriser before and after an action, to tell reuse from new work. A null texture
 * marks a label that draws from cached glyphs or has nothing to draw.
 */
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "WidgetFixture.h"
#include "engine/GlyphCache.h"

using namespace engine;

namespace {

class LabelTest : public WidgetFixture {
  protected:
    // The centre holds a position only when count is above zero; with no bright pixel it stays at
    // (0, 0), so count has to be checked first.
    struct Ink {
        int count = 0;
        float centreX = 0;  // design units
        float centreY = 0;
    };

    // Bright pixels within a design-unit rectangle of the window, with their centre.
    static Ink inkIn(SDL_Surface* frame, const Rect& box) {
        // Design units have y upward while the frame's rows run downward, so the box's top-left
        // corner gives the first pixel and its bottom-right corner the end. With the y values
        // swapped, the row loop would visit nothing.
        AffineTransform toPixels = Director::getInstance()->getOpenGLView()->getDesignToPixels();
        Vec2 a = toPixels.apply(Vec2(box.getMinX(), box.getMaxY()));
        Vec2 b = toPixels.apply(Vec2(box.getMaxX(), box.getMinY()));
        Ink ink;
        double sumX = 0, sumY = 0;
        for (int y = std::max(0, int(a.y)); y < std::min(frame->h, int(b.y)); ++y) {
            for (int x = std::max(0, int(a.x)); x < std::min(frame->w, int(b.x)); ++x) {
                if (!isBright(pixelAt(frame, x, y))) continue;
                ++ink.count;
                sumX += x;
                sumY += y;
            }
        }
        if (ink.count) {
            // The average is taken in pixels and brought back through the inverse transform, so it
            // compares with label boxes at any window scale. An empty box skips this and its
            // division by zero.
            Vec2 centre = toPixels.invert().apply(Vec2(float(sumX / ink.count), float(sumY / ink.count)));
            ink.centreX = centre.x;
            ink.centreY = centre.y;
        }
        return ink;
    }

    Label* addLabel(const std::string& text, float size, const Size& box = Size::ZERO,
                    TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP) {
        Label* label = Label::createWithTTF(text, fontPath(), size, box, h, v);
        // Labels share this one spot, so a test that compares two of them must remove or hide the
        // first before capturing the second.
        label->setPosition(320, 480);
        scene_->addChild(label);
        return label;
    }
};

TEST_F(LabelTest, GlyphsShowInsideTheLabelBoxOnly) {
    addBlackBackdrop();
    Label* label = addLabel("Swingberry 48", 48);
    Rect box = label->getBoundingBox();
    EXPECT_GT(box.size.width, 150);
    EXPECT_GT(box.size.height, 40);
    EXPECT_NEAR(box.getMidX(), 320, 0.5);
    Pixels frame = capture();
    ASSERT_TRUE(frame);
    EXPECT_GT(inkIn(frame.get(), box).count, 500);
    // This rectangle is the whole design window. Equal counts mean that no bright pixel lies
    // outside the label's box, which holds only over a black backdrop.
    int all = inkIn(frame.get(), Rect(0, 0, 640, 960)).count;
    EXPECT_EQ(all, inkIn(frame.get(), box).count);
}

TEST_F(LabelTest, AlignmentMovesTheTextWithinItsBox) {
    addBlackBackdrop();
    const Size box(400, 200);
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float fx, fy;  // where the ink's centre lies, as fractions of the box from its lower-left corner
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0.1f, 0.85f},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 0.5f, 0.5f},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 0.9f, 0.15f},
    };
    Label* label = addLabel("Hi", 40, box);
    for (const Case& c : cases) {
        label->setAlignment(c.h, c.v);
        EXPECT_EQ(label->getContentSize(), box);
        Rect area = label->getBoundingBox();
        Pixels frame = capture();
        ASSERT_TRUE(frame);
        Ink ink = inkIn(frame.get(), area);
        ASSERT_GT(ink.count, 50);
        // The tolerance is a tenth of the box, 40 units across and 20 up. Left-aligned ink must
        // thus centre at most 80 units from the left edge, and right-aligned ink at least 320.
        EXPECT_NEAR((ink.centreX - area.getMinX()) / box.width, c.fx, 0.1) << int(c.h);
        EXPECT_NEAR((ink.centreY - area.getMinY()) / box.height, c.fy, 0.1) << int(c.v);
    }
}

TEST_F(LabelTest, ColourTintsTheGlyphsWithoutRasterisingAgain) {
    addBlackBackdrop();
    Label* label = addLabel("MMMM", 60);
    Texture2D* first = label->getTexture();
    ASSERT_NE(first, nullptr);
    label->setColor(Color3B(255, 0, 0));
    label->setPosition(300, 500);
    // Setting the text it already has must not count as a change. The same texture pointer
    // afterwards stands for all three calls: none of them made a new one.
    label->setString("MMMM");
    EXPECT_EQ(label->getTexture(), first);

    Pixels frame = capture();
    ASSERT_TRUE(frame);
    int red = 0, other = 0;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            SDL_Color c = pixelAt(frame.get(), x, y);
            if (c.r > 200 && c.g < 30 && c.b < 30) ++red;
            // Dim red edge pixels such as (120, 0, 0) fall in neither count, so smoothed edges
            // pass. A white pixel has green and blue above 30 and would show that the tint is
            // missing.
            if (c.g > 30 || c.b > 30) ++other;
        }
    }
    EXPECT_GT(red, 500);
    EXPECT_EQ(other, 0);

    label->setString("WW");
    EXPECT_NE(label->getTexture(), nullptr);
    EXPECT_LT(label->getContentSize().width, 150);
}

// A label drawn from cached glyphs looks as the same text rasterised whole (within a pixel), takes the same
// room, and changing its digits makes no new glyph; text of two lines is rasterised whole.
TEST_F(LabelTest, GlyphCachedTextLooksAsTheTextRasterisedWhole) {
    addBlackBackdrop();
    for (const char* text : {"BEST:0 LEVEL:7 SCORE:996", "Swingberry 48", "AVAWAY To"}) {
        SCOPED_TRACE(text);
        Label* whole = addLabel(text, 30);
        Pixels wholeFrame = capture();
        Size wholeSize = whole->getContentSize();
        whole->removeFromParent();
        Label* glyphs = addLabel(text, 30);
        glyphs->useGlyphCache("0123456789");
        // Having no texture of its own tells that the label now draws from cached glyphs.
        EXPECT_EQ(glyphs->getTexture(), nullptr);
        EXPECT_EQ(glyphs->getContentSize(), wholeSize);
        Pixels glyphFrame = capture();
        ASSERT_TRUE(wholeFrame && glyphFrame);
        Rect area = glyphs->getBoundingBox();
        Ink a = inkIn(wholeFrame.get(), area), b = inkIn(glyphFrame.get(), area);
        EXPECT_GT(a.count, 200);
        // Glyphs blended one by one come out a shade fuller at their edges; the places are the line's.
        EXPECT_NEAR(b.count, a.count, 0.1 * a.count);
        EXPECT_NEAR(b.centreX, a.centreX, 1.0);
        EXPECT_NEAR(b.centreY, a.centreY, 0.5);
        glyphs->removeFromParent();
    }
    Label* score = addLabel("SCORE:1000", 30);
    score->useGlyphCache("0123456789");
    // Read once the digits and the letters of the first text are in the cache, so the count grows
    // only if a later score makes a glyph again.
    const size_t made = GlyphCache::getInstance()->size();
    for (int value = 999; value > 900; --value) score->setString("SCORE:" + std::to_string(value));
    EXPECT_EQ(GlyphCache::getInstance()->size(), made);
    // Measures kept from the texts before place the glyphs as a fresh label does.
    Pixels updated = capture();
    // Hidden only after its own frame is taken. It ended the loop at 901, the text of the fresh
    // label, and both sit at the same spot, so their ink would otherwise mix.
    score->setVisible(false);
    Label* fresh = addLabel("SCORE:901", 30);
    fresh->useGlyphCache("");
    Pixels freshFrame = capture();
    ASSERT_TRUE(updated && freshFrame);
    Ink u = inkIn(updated.get(), fresh->getBoundingBox()),
        f = inkIn(freshFrame.get(), fresh->getBoundingBox());
    EXPECT_GT(f.count, 100);
    EXPECT_EQ(u.count, f.count);
    EXPECT_FLOAT_EQ(u.centreX, f.centreX);
    score->setString("SCORE\n900");
    EXPECT_NE(score->getTexture(), nullptr);
    EXPECT_EQ(score->getStringNumLines(), 2);
}

// Text rasterised ahead is kept: a label of the same text, font and size copies it, pixel for pixel; any
// other request rasterises as before, and labels made as usual keep nothing.
TEST_F(LabelTest, TextRasterisedAheadIsCopiedByTheLabelThatShowsIt) {
    LabelRasterizer* rasterizer = LabelRasterizer::getInstance();
    Label* usual = addLabel("CHAPTER 3", 32);
    EXPECT_EQ(rasterizer->keptRenderCount(), 0u);
    Label::rasteriseAhead("CHAPTER 3", fontPath(), 32);
    EXPECT_EQ(rasterizer->keptRenderCount(), 1u);
    // Read after the work done ahead, so an unchanged count after the next label means that it
    // rasterised nothing.
    std::size_t rasterised = rasterizer->rasterisedCount();
    Label* copied = addLabel("CHAPTER 3", 32);
    EXPECT_EQ(rasterizer->rasterisedCount(), rasterised);
    EXPECT_EQ(copied->getContentSize(), usual->getContentSize());
    EXPECT_EQ(copied->getStringNumLines(), 1);
    SDL_Surface* a = usual->getTexture()->getSurface();
    SDL_Surface* b = copied->getTexture()->getSurface();
    // Sizes are compared first because memcmp reads both buffers to this length, row padding
    // included, and would run past a smaller one.
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->h * a->pitch)), 0);
    struct Case {
        const char* text;
        float size;
        Size box;
    };
    for (const Case& c : {Case{"CHAPTER 4", 32, Size::ZERO}, Case{"CHAPTER 3", 40, Size::ZERO},
                          Case{"CHAPTER 3", 32, Size(300, 0)}}) {
        SCOPED_TRACE(c.text);
        Label* other = addLabel(c.text, c.size, c.box);
        // The expected count rises by one with each pass. A case wrongly matched to the kept text
        // would leave the real count behind.
        EXPECT_EQ(rasterizer->rasterisedCount(), ++rasterised);
        EXPECT_NE(other->getContentSize(), usual->getContentSize());
    }
    EXPECT_EQ(rasterizer->keptRenderCount(), 1u);
}

TEST_F(LabelTest, TextIsRasterisedAtTheFramePixelScale) {
    Label* big = addLabel("Scale", 40);
    int fullPixels = big->getTexture()->getPixelsHigh();
    Size fullSize = big->getContentSize();

    startDirector(320, 480);
    Label* small = addLabel("Scale", 40);
    // Half the window gives about half the pixel rows: 48 would become 24, give or take 2. The
    // size in design units stays, with some slack because one pixel now spans two units.
    EXPECT_NEAR(small->getTexture()->getPixelsHigh(), fullPixels / 2.0, 2);
    EXPECT_NEAR(small->getContentSize().height, fullSize.height, 3);
    EXPECT_NEAR(small->getContentSize().width, fullSize.width, 6);
}

TEST_F(LabelTest, BoxWidthWrapsLongText) {
    Label* one = addLabel("A row of words that is long", 30);
    EXPECT_EQ(one->getStringNumLines(), 1);
    // A height of 0 leaves the height to the text, so it grows with the lines, while the width
    // stays exactly 200 even if no line fills it.
    Label* wrapped = addLabel("A row of words that is long", 30, Size(200, 0));
    EXPECT_GE(wrapped->getStringNumLines(), 3);
    EXPECT_EQ(wrapped->getContentSize().width, 200);
    EXPECT_GT(wrapped->getContentSize().height, 2.5f * one->getContentSize().height);
    Label* lines = addLabel("one\ntwo", 30);
    EXPECT_EQ(lines->getStringNumLines(), 2);
}

TEST_F(LabelTest, MissingFontOrEmptyTextDrawsNothing) {
    Label* missing = Label::createWithTTF("text", file("no-such-font.ttf"), 30);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr);
    // Fonts are read whole: a pipe is refused without waiting on a writer, a spoiled file opens no font.
    ASSERT_EQ(mkfifo(file("pipe.ttf").c_str(), 0600), 0);
    write("spoiled.ttf", "not a font");
    for (const char* name : {"pipe.ttf", "spoiled.ttf"}) {
        Label* unreadable = Label::createWithTTF("text", file(name), 30);
        ASSERT_NE(unreadable, nullptr) << name;
        EXPECT_EQ(unreadable->getTexture(), nullptr) << name;
        EXPECT_EQ(unreadable->getContentSize().width, 0) << name;
    }
    Label* empty = addLabel("", 30);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize().width, 0);
    scene_->addChild(missing);
    frames(1);
}

}  // namespace
