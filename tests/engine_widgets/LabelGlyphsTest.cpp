#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/GlyphCache.h"
#include "engine/LabelRasterizer.h"
#include "support/DrawList.h"

using namespace engine;

namespace {

const Color3B kTint(252, 122, 36);

// The glyphs of a line drawn one texture each, where the line puts them: how glyph-drawn labels looked
// before their glyphs shared pages, and what they must still look like.
class GlyphByGlyph : public Node {
  public:
    static GlyphByGlyph* like(const Label* label, float scale) {
        return createWith<GlyphByGlyph>([&](GlyphByGlyph* node) { return node->init(label, scale); });
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override {
        float top = getContentSize().height;
        for (const Glyph& glyph : glyphs_) {
            Size size = glyph.texture->getContentSize();
            V3F_C4B_T2F_Quad quad;
            quad.tl = {{glyph.left, top, 0}, color_, {0, 0}};
            quad.bl = {{glyph.left, top - size.height, 0}, color_, {0, 1}};
            quad.tr = {{glyph.left + size.width, top, 0}, color_, {1, 0}};
            quad.br = {{glyph.left + size.width, top - size.height, 0}, color_, {1, 1}};
            renderer->addQuad(glyph.texture.get(), BlendFunc::ALPHA_PREMULTIPLIED, quad, nodeToWorld);
        }
    }

  private:
    struct Glyph {
        RefPtr<Texture2D> texture;
        float left;
    };

    bool init(const Label* label, float scale) {
        LabelRasterizer* rasterizer = LabelRasterizer::getInstance();
        const std::string& text = label->getString();
        std::string path = FileUtils::getInstance()->fullPathForFilename(label->getFontFile());
        int pixelSize = int(std::lround(label->getFontSize() * scale));
        for (size_t at = 0; at < text.size();) {
            uint32_t point = decodeCodePoint(text, &at);
            SurfacePtr pixels = rasterizer->renderGlyph(path, pixelSize, point);
            if (!pixels) continue;
            RefPtr<Texture2D> texture = Texture2D::createWithSurface(pixels.release(), scale);
            int right = rasterizer->lineWidth(path, pixelSize, text.substr(0, at));
            glyphs_.push_back({texture, float(right - texture->getPixelsWide()) / scale});
        }
        setContentSize(label->getContentSize());
        setAnchorPoint(label->getAnchorPoint());
        setPosition(label->getPosition());
        setScale(label->getScale());
        setRotation(label->getRotation());
        color_ = Color4B(kTint, 255);
        return true;
    }

    std::vector<Glyph> glyphs_;
    Color4B color_;
};

class LabelGlyphsTest : public WidgetFixture {
  protected:
    void TearDown() override {
        GlyphCache::getInstance()->setPageSideLimit(GlyphCache::DEFAULT_PAGE_SIDE_LIMIT);
        WidgetFixture::TearDown();
    }

    // A fresh window whose glyph pages are at most `pageSide` a side.
    void startWith(int width, int height, int pageSide) {
        startDirector(width, height);
        GlyphCache::getInstance()->clear();
        GlyphCache::getInstance()->setPageSideLimit(pageSide);
        addBlackBackdrop();
    }

    Label* addGlyphLabel(const std::string& text, float size, Vec2 position, float scale = 1) {
        Label* label = Label::createWithTTF(text, fontPath(), size);
        label->useGlyphCache("0123456789");
        label->setColor(kTint);
        label->setPosition(position);
        label->setScale(scale);
        scene_->addChild(label);
        return label;
    }

    static bool samePixels(const Pixels& a, const Pixels& b) {
        return a && b && a->h == b->h && a->pitch == b->pitch &&
               std::memcmp(a->pixels, b->pixels, size_t(a->h * a->pitch)) == 0;
    }

    // The frame with only `shown` of the two drawn, and the draw calls it took.
    std::pair<Pixels, size_t> frameWith(Node* shown, Node* hidden) {
        shown->setVisible(true);
        hidden->setVisible(false);
        Pixels frame = capture();
        return {std::move(frame), director()->getRenderer()->getDrawCallCount()};
    }
};

// Glyphs drawn from shared pages land on exactly the pixels their own textures gave, at any pixel scale,
// placed between pixels or scaled, with pages large enough for the line (one draw call) or so small that
// the line spreads over several and pages fill up.
TEST_F(LabelGlyphsTest, PagesDrawTheGlyphsAsTheirOwnTexturesDid) {
    struct Case {
        int width, height;
        int pageSide;
        float fontSize;
        Vec2 position;
        float scale;
        float rotation;
    } cases[] = {
        {640, 960, GlyphCache::DEFAULT_PAGE_SIDE_LIMIT, 24, {200.3f, 480.6f}, 1, 0},
        {320, 480, 64, 24, {101.5f, 300.25f}, 1, 0},
        {1080, 1920, 128, 48, {150.7f, 500.2f}, 1.5f, 0},
        {640, 960, 64, 30, {90.1f, 700.9f}, 0.75f, 0},
        {640, 960, GlyphCache::DEFAULT_PAGE_SIDE_LIMIT, 24, {320.3f, 480.6f}, 1, 90},
        {640, 960, 64, 24, {320.3f, 480.6f}, 1.2f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " pages " + std::to_string(c.pageSide));
        startWith(c.width, c.height, c.pageSide);
        Label* label = addGlyphLabel("BEST:640 LEVEL:7 SCORE:998 AVAWAY", c.fontSize, c.position, c.scale);
        label->setRotation(c.rotation);
        GlyphByGlyph* reference =
            GlyphByGlyph::like(label, Director::getInstance()->getOpenGLView()->getScaleX());
        scene_->addChild(reference);
        auto [expected, ownTextureCalls] = frameWith(reference, label);
        auto [drawn, pageCalls] = frameWith(label, reference);
        EXPECT_TRUE(samePixels(drawn, expected));
        EXPECT_LT(pageCalls, ownTextureCalls);
        if (c.pageSide == GlyphCache::DEFAULT_PAGE_SIDE_LIMIT) {
            EXPECT_EQ(pageCalls, 2u);  // the backdrop, the line
        }
    }
}

// A label whose text changes draws as a fresh label of that text does, and as its glyphs one by one,
// whether its first glyphs are kept, new glyphs fill the page they are on (making it anew) or start
// another, the text shrinks, its end is malformed UTF-8, or the glyph cache was emptied meanwhile.
TEST_F(LabelGlyphsTest, AChangedTextDrawsAsAFreshLabelOfIt) {
    const char* texts[] = {"SCORE:1000",
                           "SCORE:999",
                           "SCORE:99",
                           "XQZ SCORE:99",
                           "XQZ SCORE:9\xE2\x82",
                           "XQZ SCORE:9\xE2",
                           "XQZ SCORE:9\xE2\x82\xAC",
                           "",
                           "jWfg!"};
    const Vec2 at(210.4f, 480.3f);
    for (int pageSide : {GlyphCache::DEFAULT_PAGE_SIDE_LIMIT, 64}) {
        startWith(640, 960, pageSide);
        Label* changing = addGlyphLabel(texts[0], 26, at);
        auto expectDrawnAsFresh = [&](const std::string& text) {
            SCOPED_TRACE(std::to_string(pageSide) + " " + text);
            changing->setString(text);
            Label* fresh = addGlyphLabel(text, 26, at);
            EXPECT_EQ(changing->getContentSize(), fresh->getContentSize());
            auto [expected, freshCalls] = frameWith(fresh, changing);
            auto [drawn, changedCalls] = frameWith(changing, fresh);
            EXPECT_TRUE(samePixels(drawn, expected));
            EXPECT_EQ(changedCalls, freshCalls);
            if (pageSide == GlyphCache::DEFAULT_PAGE_SIDE_LIMIT) {
                EXPECT_LE(changedCalls, 2u);
            }
            GlyphByGlyph* reference = GlyphByGlyph::like(changing, 1);
            scene_->addChild(reference);
            EXPECT_TRUE(samePixels(frameWith(reference, changing).first, drawn));
            reference->removeFromParent();
            fresh->removeFromParent();
        };
        for (const char* text : texts) expectDrawnAsFresh(text);
        GlyphCache::getInstance()->clear();
        expectDrawnAsFresh("jWfg?");
    }
}

// A line with its parent, drawn by a renderer of the test's own.
struct Line {
    RefPtr<Node> parent;
    RefPtr<Label> label;
};

DrawList drawLine(const Line& line, Renderer& renderer, const AffineTransform& view) {
    renderer.clear();
    renderer.setViewTransform(view);
    line.parent->visit(&renderer, AffineTransform::IDENTITY);
    return DrawList::queuedBy(renderer);
}

// A line kept drawn from frame to frame (its pixels kept while nothing moves it) gives, after every change
// that moves, turns, recolours or rewrites it or changes the view, the draw list a fresh line in the same
// state gives; and the same list again once a change is undone.
TEST_F(LabelGlyphsTest, AKeptLineDrawsAsAFreshOneAfterEveryChange) {
    using Step = std::function<void(Line&, AffineTransform & view)>;
    struct Case {
        const char* name;
        std::vector<Step> steps;  // each followed by a frame
        bool changesTheList;
    };
    const std::vector<Case> cases = {
        {"the line moves", {[](Line& l, AffineTransform&) { l.label->setPosition(51, 30.25f); }}, true},
        {"the line moves and comes back",
         {[](Line& l, AffineTransform&) { l.label->setPosition(51, 30.25f); },
          [](Line& l, AffineTransform&) { l.label->setPosition(50.5f, 30.25f); }},
         false},
        {"its parent moves", {[](Line& l, AffineTransform&) { l.parent->setPosition(101, 200); }}, true},
        {"its parent is scaled", {[](Line& l, AffineTransform&) { l.parent->setScale(1.5f); }}, true},
        {"the line turns", {[](Line& l, AffineTransform&) { l.label->setRotation(10); }}, true},
        {"the line turns and back",
         {[](Line& l, AffineTransform&) { l.label->setRotation(10); },
          [](Line& l, AffineTransform&) { l.label->setRotation(0); }},
         false},
        {"it is tinted", {[](Line& l, AffineTransform&) { l.label->setColor(Color3B(9, 200, 31)); }}, true},
        {"it fades", {[](Line& l, AffineTransform&) { l.label->setOpacity(100); }}, true},
        {"its parent fades", {[](Line& l, AffineTransform&) { l.parent->setOpacity(100); }}, true},
        {"its glyphs' own colour changes",
         {[](Line& l, AffineTransform&) { l.label->setTextColor(Color4B(255, 255, 0, 200)); }},
         true},
        {"its text changes",
         {[](Line& l, AffineTransform&) { l.label->setString("BEST:12 SCORE:344"); }},
         true},
        {"its text changes and back",
         {[](Line& l, AffineTransform&) { l.label->setString("BEST:12 SCORE:344"); },
          [](Line& l, AffineTransform&) { l.label->setString("BEST:12 SCORE:345"); }},
         false},
        {"it is moved while hidden and shown again",
         {[](Line& l, AffineTransform&) { l.label->setVisible(false); },
          [](Line& l, AffineTransform&) { l.label->setPosition(70, 30.25f); },
          [](Line& l, AffineTransform&) { l.label->setVisible(true); }},
         true},
        {"the view moves",
         {[](Line&, AffineTransform& view) { view = view.concat(AffineTransform::translation(2.5f, 0)); }},
         true},
        {"the view moves and back",
         {[](Line&, AffineTransform& view) { view = view.concat(AffineTransform::translation(2.5f, 0)); },
          [](Line&, AffineTransform& view) { view = view.concat(AffineTransform::translation(-2.5f, 0)); }},
         false},
        {"another renderer with another view draws it in between",
         {[](Line& l, AffineTransform&) {
             Renderer other;
             drawLine(l, other, AffineTransform::scaling(2, -2));
         }},
         false},
    };
    const AffineTransform startView = director()->getOpenGLView()->getDesignToPixels();
    auto build = [&] {
        Line line{Node::create(), addGlyphLabel("BEST:12 SCORE:345", 26, Vec2(50.5f, 30.25f))};
        line.label->removeFromParent();
        line.parent->setPosition(100, 200);
        line.parent->addChild(line.label);
        return line;
    };
    Renderer renderer;
    for (const Case& c : cases) {
        AffineTransform view = startView;
        Line kept = build();
        for (int i = 0; i < 3; ++i) drawLine(kept, renderer, view);
        const DrawList before = drawLine(kept, renderer, view);
        DrawList after;
        for (const Step& step : c.steps) {
            step(kept, view);
            after = drawLine(kept, renderer, view);
        }
        AffineTransform freshView = startView;
        Line fresh = build();
        for (const Step& step : c.steps) step(fresh, freshView);
        EXPECT_TRUE(after == drawLine(fresh, renderer, freshView)) << c.name;
        EXPECT_EQ(before == after, !c.changesTheList) << c.name;
    }
}

// A line drawn from glyphs that is then given a box is rasterised whole: it draws that one quad, not its
// old glyphs as well, even where the box is as high as the line (its glyphs' top unchanged).
TEST_F(LabelGlyphsTest, ALineGivenABoxDrawsNoGlyphs) {
    Line line{Node::create(), addGlyphLabel("BEST:12 SCORE:345", 26, Vec2(50.5f, 30.25f))};
    line.label->removeFromParent();
    line.parent->addChild(line.label);
    Renderer renderer;
    const AffineTransform view = director()->getOpenGLView()->getDesignToPixels();
    ASSERT_GT(drawLine(line, renderer, view).vertices.size(), 4 * sizeof(SDL_Vertex));
    const Size size = line.label->getContentSize();
    line.label->setDimensions(size.width + 40, size.height);
    ASSERT_NE(line.label->getTexture(), nullptr);
    EXPECT_EQ(drawLine(line, renderer, view).vertices.size(), 4 * sizeof(SDL_Vertex));
}

}  // namespace
