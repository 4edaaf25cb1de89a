// The draw list a scene gives after its nodes, their colours, texture rectangles or the view changed
// between frames is, bit for bit, the one a freshly built scene in the same state gives: what the nodes
// keep from frame to frame (their transforms, worked out ahead of drawing) never goes stale.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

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

// The queued vertices and indices, as bytes.
struct DrawList {
    std::vector<unsigned char> vertices;
    std::vector<int> indices;
    bool operator==(const DrawList& o) const { return vertices == o.vertices && indices == o.indices; }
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
        const auto* first = reinterpret_cast<const unsigned char*>(renderer_.getQueuedVertices());
        DrawList list;
        list.vertices.assign(first, first + renderer_.getQueuedVertexCount() * sizeof(SDL_Vertex));
        list.indices.assign(renderer_.getQueuedIndices(),
                            renderer_.getQueuedIndices() + renderer_.getQueuedIndexCount());
        return list;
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
