// The draw list a scene gives after its nodes, their colours, texture rectangles or the view changed
// between frames is, bit for bit, the one a freshly built scene in the same state gives: what the nodes
// keep from frame to frame (their transforms, worked out ahead of drawing) never goes stale.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "support/DrawList.h"

namespace {

using engine::AffineTransform;
using engine::Node;
using engine::RefPtr;
using engine::Renderer;
using engine::Sprite;
using engine::Vec2;

// A layer with a turned group of two sprites, one of them flipped, a quarter-turned sprite (drawn as a
// fan) and an empty holder the cases move sprites into.
struct Graph {
    RefPtr<engine::Scene> scene;
    RefPtr<engine::Layer> layer;
    RefPtr<Node> group;
    RefPtr<Node> holder;
    RefPtr<Sprite> inGroup;
    RefPtr<Sprite> flipped;
    RefPtr<Sprite> quarterTurned;
};

// What a case does to the graph, and to the view, before one frame.
using Step = std::function<void(Graph&, AffineTransform& view)>;

struct Case {
    const char* name;
    std::vector<Step> steps;  // each followed by a frame
    bool changesTheList;      // false for cases that end where they began
};

class DrawListTest : public enginetest::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        image_ = writeImage("halves.png", 40, 20, enginetest::kRed, enginetest::kBlue);
        startView_ = director()->getOpenGLView()->getDesignToPixels();
    }

    Graph build() {
        Graph g;
        g.scene = engine::Scene::create();
        g.layer = engine::Layer::create();
        g.layer->setPosition(10, 20);
        g.layer->setScale(0.9f);
        g.scene->addChild(g.layer);
        g.group = Node::create();
        g.group->setPosition(200, 300);
        g.group->setRotation(17);
        g.layer->addChild(g.group);
        g.holder = Node::create();
        g.holder->setPosition(400, 100);
        g.holder->setScale(1.5f, 0.5f);
        g.layer->addChild(g.holder);
        g.inGroup = Sprite::create(image_);
        g.inGroup->setPosition(30, 40);
        g.inGroup->setRotation(-33.3f);
        g.group->addChild(g.inGroup);
        g.flipped = Sprite::create(image_);
        g.flipped->setPosition(-50, 10);
        g.flipped->setFlippedX(true);
        g.group->addChild(g.flipped, -1);
        g.quarterTurned = Sprite::create(image_);
        g.quarterTurned->setPosition(320, 700);
        g.quarterTurned->setRotation(90);
        g.scene->addChild(g.quarterTurned, 2);
        return g;
    }

    DrawList draw(Graph& g, const AffineTransform& view) {
        renderer_.clear();
        renderer_.setViewTransform(view);
        g.scene->visit(&renderer_, AffineTransform::IDENTITY);
        return DrawList::queuedBy(renderer_);
    }

    std::string image_;
    AffineTransform startView_;
    Renderer renderer_;
};

// A second renderer with its own view draws a graph between two frames of the first.
void drawElsewhere(Graph& g) {
    Renderer other;
    other.setViewTransform(AffineTransform::scaling(2, -2));
    g.scene->visit(&other, AffineTransform::IDENTITY);
}

void moveTo(Sprite* sprite, Node* parent) {
    RefPtr<Sprite> kept = sprite;
    sprite->removeFromParent();
    parent->addChild(kept);
}

TEST_F(DrawListTest, KeptDrawingNeverGoesStale) {
    const std::vector<Case> cases = {
        {"the layer moves", {[](Graph& g, AffineTransform&) { g.layer->setPosition(11, 20); }}, true},
        {"the group turns", {[](Graph& g, AffineTransform&) { g.group->setRotation(18); }}, true},
        {"the group is scaled", {[](Graph& g, AffineTransform&) { g.group->setScale(1.25f); }}, true},
        {"a sprite moves", {[](Graph& g, AffineTransform&) { g.inGroup->setPosition(31, 40); }}, true},
        {"a sprite moves and comes back",
         {[](Graph& g, AffineTransform&) { g.inGroup->setPosition(31, 40); },
          [](Graph& g, AffineTransform&) { g.inGroup->setPosition(30, 40); }},
         false},
        {"the quarter-turned sprite turns a little",
         {[](Graph& g, AffineTransform&) { g.quarterTurned->setRotation(80); }},
         true},
        {"a sprite's anchor moves",
         {[](Graph& g, AffineTransform&) { g.inGroup->setAnchorPoint(Vec2(0, 1)); }},
         true},
        {"the layer's position stops ignoring its anchor",
         {[](Graph& g, AffineTransform&) { g.layer->setIgnoreAnchorPointForPosition(false); }},
         true},
        {"the group's size moves its anchor",
         {[](Graph& g, AffineTransform&) {
             g.group->setAnchorPoint(Vec2(0.5f, 0.5f));
             g.group->setContentSize(engine::Size(60, 30));
         }},
         true},
        {"a sprite moves to another parent",
         {[](Graph& g, AffineTransform&) { moveTo(g.inGroup, g.holder); }},
         true},
        {"a sprite goes to another parent and back",
         {[](Graph& g, AffineTransform&) { moveTo(g.inGroup, g.holder); },
          [](Graph& g, AffineTransform&) { moveTo(g.inGroup, g.group); }},
         false},
        {"the group moves while hidden and shows again",
         {[](Graph& g, AffineTransform&) { g.group->setVisible(false); },
          [](Graph& g, AffineTransform&) { g.group->setPosition(250, 300); },
          [](Graph& g, AffineTransform&) { g.group->setVisible(true); }},
         true},
        {"a sprite is hidden", {[](Graph& g, AffineTransform&) { g.flipped->setVisible(false); }}, true},
        {"a sprite is tinted",
         {[](Graph& g, AffineTransform&) { g.inGroup->setColor(engine::Color3B(10, 200, 30)); }},
         true},
        {"the layer fades its children",
         {[](Graph& g, AffineTransform&) { g.layer->setOpacity(128); }},
         true},
        {"a sprite shows part of its texture",
         {[](Graph& g, AffineTransform&) { g.inGroup->setTextureRect(engine::Rect(5, 2, 20, 10)); }},
         true},
        {"a sprite is flipped back",
         {[](Graph& g, AffineTransform&) { g.flipped->setFlippedX(false); }},
         true},
        {"a sprite is flipped upside down",
         {[](Graph& g, AffineTransform&) { g.inGroup->setFlippedY(true); }},
         true},
        {"the sprites change z order",
         {[](Graph& g, AffineTransform&) { g.flipped->setLocalZOrder(3); }},
         true},
        {"the view changes",
         {[](Graph&, AffineTransform& view) { view = AffineTransform::scaling(0.5f, -0.5f); }},
         true},
        {"the view changes and comes back",
         {[](Graph&, AffineTransform& view) { view = view.concat(AffineTransform::translation(3, 0)); },
          [](Graph&, AffineTransform& view) { view = view.concat(AffineTransform::translation(-3, 0)); }},
         false},
        {"another renderer with another view draws in between",
         {[](Graph& g, AffineTransform&) { drawElsewhere(g); }},
         false},
    };
    for (const Case& c : cases) {
        AffineTransform view = startView_;
        Graph kept = build();
        for (int i = 0; i < 3; ++i) draw(kept, view);
        const DrawList before = draw(kept, view);
        DrawList after;
        for (const Step& step : c.steps) {
            step(kept, view);
            after = draw(kept, view);
        }
        AffineTransform freshView = startView_;
        Graph fresh = build();
        for (const Step& step : c.steps) step(fresh, freshView);
        EXPECT_TRUE(after == draw(fresh, freshView)) << c.name;
        EXPECT_EQ(before == after, !c.changesTheList) << c.name;
    }
}

}  // namespace

namespace {

bool sameBits(float x, float y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// Numbers spread over the sizes a transform takes, signs and fractions included, the same every run.
struct Spread {
    unsigned state = 12345;
    float next(float range) {
        state = state * 1103515245u + 12345u;
        return (float(state >> 8) / float(1u << 24) - 0.5f) * 2 * range;
    }
};

// Every vertex the renderer queues, of a quad or of triangles, is its transform and the view concatenated
// and applied as AffineTransform does it, to the bit; colours and texture coordinates pass unchanged.
TEST_F(DrawListTest, CornersAreTheTransformAppliedToTheBit) {
    RefPtr<Sprite> sprite = Sprite::create(image_);
    engine::V3F_C4B_T2F_Quad quad = sprite->getQuad();
    Spread spread;
    for (int i = 0; i < 300; ++i) {
        engine::V3F_C4B_T2F* corners[] = {&quad.tl, &quad.bl, &quad.tr, &quad.br};
        for (engine::V3F_C4B_T2F* corner : corners) {
            corner->vertices = {spread.next(50), spread.next(50), 0};
            corner->colors = engine::Color4B(uint8_t(i), uint8_t(3 * i), 7, uint8_t(255 - i % 200));
            corner->texCoords = {spread.next(1), spread.next(1)};
        }
        AffineTransform modelView{spread.next(3), spread.next(3),   spread.next(3),
                                  spread.next(3), spread.next(600), spread.next(900)};
        AffineTransform view{spread.next(2), spread.next(0.5f), spread.next(0.5f),
                             spread.next(2), spread.next(400),  spread.next(1000)};
        // Every tenth is turned a quarter in an upright view (drawn as a fan).
        const bool fan = i % 10 == 0;
        if (fan) modelView.a = modelView.d = view.b = view.c = 0;
        renderer_.clear();
        renderer_.setViewTransform(view);
        renderer_.addQuad(sprite->getTexture(), engine::BlendFunc::ALPHA_PREMULTIPLIED, quad, modelView);
        // The same corners and one more as triangles: an odd count.
        const engine::V3F_C4B_T2F triangles[] = {quad.tl, quad.bl, quad.tr, quad.br, quad.tl};
        const uint16_t indices[] = {0, 1, 2, 2, 3, 4};
        renderer_.addTriangles(sprite->getTexture(), engine::BlendFunc::ADDITIVE, triangles, 5, indices, 6,
                               modelView);
        const AffineTransform toPixels = modelView.concat(view);
        const std::size_t quadVertices = fan ? 5 : 4;
        ASSERT_EQ(renderer_.getQueuedVertexCount(), quadVertices + 5);
        std::vector<const engine::V3F_C4B_T2F*> expected(corners, corners + 4);
        for (const engine::V3F_C4B_T2F& vertex : triangles) expected.push_back(&vertex);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const SDL_Vertex& out = renderer_.getQueuedVertices()[k < 4 ? k : k - 4 + quadVertices];
            const engine::V3F_C4B_T2F& in = *expected[k];
            const Vec2 position = toPixels.apply(Vec2(in.vertices.x, in.vertices.y));
            EXPECT_TRUE(sameBits(out.position.x, position.x) && sameBits(out.position.y, position.y))
                << "transform " << i << ", vertex " << k;
            EXPECT_TRUE(out.color.r == in.colors.r && out.color.g == in.colors.g &&
                        out.color.b == in.colors.b && out.color.a == in.colors.a);
            EXPECT_TRUE(sameBits(out.tex_coord.x, in.texCoords.u) &&
                        sameBits(out.tex_coord.y, in.texCoords.v));
        }
    }
}

}  // namespace

namespace {

// Indices past a call's vertices are left out (SDL would drop the whole batch for one), the others kept
// in their order, offset to where the call's vertices are queued.
TEST_F(DrawListTest, IndicesPastTheVerticesAreLeftOut) {
    RefPtr<Sprite> sprite = Sprite::create(image_);
    const engine::V3F_C4B_T2F_Quad& quad = sprite->getQuad();
    const engine::V3F_C4B_T2F vertices[] = {quad.tl, quad.bl, quad.tr, quad.br};
    struct Case {
        std::vector<uint16_t> indices;
        std::vector<int> queued;  // after a quad's four vertices
    } cases[] = {
        {{0, 1, 2, 2, 1, 3}, {4, 5, 6, 6, 5, 7}},
        {{0, 1, 4, 2, 1, 3}, {4, 5, 6, 5, 7}},
        {{3, 65535, 0, 9, 4, 1, 2}, {7, 4, 5, 6}},
        {{7, 8}, {}},
    };
    for (const Case& c : cases) {
        renderer_.clear();
        renderer_.addQuad(sprite->getTexture(), engine::BlendFunc::ALPHA_PREMULTIPLIED, quad,
                          AffineTransform::IDENTITY);
        renderer_.addTriangles(sprite->getTexture(), engine::BlendFunc::ALPHA_PREMULTIPLIED, vertices, 4,
                               c.indices.data(), c.indices.size(), AffineTransform::IDENTITY);
        ASSERT_EQ(renderer_.getQueuedIndexCount(), 6 + c.queued.size());
        const int* queued = renderer_.getQueuedIndices();
        EXPECT_EQ(std::vector<int>(queued + 6, queued + 6 + c.queued.size()), c.queued);
    }
}

}  // namespace
