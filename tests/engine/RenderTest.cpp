/*
 * Draws small scenes and compares pixels, and checks the sizes, displayed colours and coordinate
 * conversions that nodes report. A drawing case writes plain coloured images, adds nodes to the
 * scene from runScene, calls capture and then reads points with pixel. A change to the scene
 * therefore needs another capture before it can be probed. Points are in design units with y
 * pointing up, and they lie a little inside or outside an expected edge, so that a wrong size or
 * position changes the colour found.
 */
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using enginetest::describe;
using enginetest::kBlack;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;
using enginetest::near;

class RenderTest : public enginetest::EngineFixture {};

struct Probe {
    Vec2 at;
    SDL_Color expected;
};

// One way to place the sprite: place runs before the sprite joins the scene, and the probes are
// read after the capture.
struct PlacementCase {
    const char* name;
    std::function<void(Sprite*)> place;
    std::vector<Probe> probes;
};

// A 40 x 20 sprite, red on its left half and blue on its right.
TEST_F(RenderTest, SpriteGeometryLandsWhereItShould) {
    std::string image = writeImage("halves.png", 40, 20, kRed, kBlue);
    // Centred at (100, 200), the sprite covers x 80 to 120 and y 190 to 210, so 125 and 213 lie
    // just outside. The later cases start from this area.
    const std::vector<PlacementCase> cases = {
        {"centred on its position",
         [](Sprite* s) { s->setPosition(100, 200); },
         {{{85, 200}, kRed}, {{115, 200}, kBlue}, {{125, 200}, kBlack}, {{100, 213}, kBlack}}},
        {"anchor bottom-left",
         [](Sprite* s) {
             // The area is now x 100 to 140 and y 200 to 220. The black probe at (95, 205) would
             // be red if the anchor were still in the centre.
             s->setAnchorPoint(Vec2(0, 0));
             s->setPosition(100, 200);
         },
         {{{105, 205}, kRed}, {{135, 215}, kBlue}, {{95, 205}, kBlack}, {{105, 222}, kBlack}}},
        {"turned 90 degrees clockwise: the right half points down",
         [](Sprite* s) {
             s->setPosition(100, 200);
             // Positive angles turn clockwise, so the red left half ends on top. The area becomes
             // x 90 to 110 and y 180 to 220, which leaves (115, 200) black although the unturned
             // sprite covers it.
             s->setRotation(90);
         },
         {{{100, 215}, kRed}, {{100, 185}, kBlue}, {{115, 200}, kBlack}}},
        {"turned half a turn",
         [](Sprite* s) {
             s->setPosition(100, 200);
             s->setRotation(180);
         },
         {{{85, 200}, kBlue}, {{115, 200}, kRed}}},
        {"turned 270 degrees: the right half points up",
         [](Sprite* s) {
             s->setPosition(100, 200);
             // Minus 90 gives the same placement as 270: a quarter turn anticlockwise.
             s->setRotation(-90);
         },
         {{{100, 215}, kBlue}, {{100, 185}, kRed}}},
        {"scaled about a bottom-left anchor",
         [](Sprite* s) {
             s->setAnchorPoint(Vec2(0, 0));
             s->setPosition(100, 200);
             // The anchor corner stays at (100, 200) and the sprite grows to x 180 and y 240; 235
             // is reached only if the height doubles too.
             s->setScale(2);
         },
         {{{110, 210}, kRed}, {{170, 235}, kBlue}, {{185, 210}, kBlack}}},
        {"scaled about the centre",
         [](Sprite* s) {
             s->setPosition(100, 200);
             // The area becomes 80 x 10, x 60 to 140 and y 195 to 205, so 207 is outside although
             // the unscaled sprite reaches 210.
             s->setScaleX(2);
             s->setScaleY(0.5f);
         },
         {{{65, 200}, kRed}, {{135, 200}, kBlue}, {{100, 207}, kBlack}}},
        {"flipped horizontally",
         [](Sprite* s) {
             s->setPosition(100, 200);
             // Flipping mirrors the picture inside the same area, so the two colours trade places
             // and the position stays.
             s->setFlippedX(true);
         },
         {{{85, 200}, kBlue}, {{115, 200}, kRed}}},
        {"hidden",
         [](Sprite* s) {
             s->setPosition(100, 200);
             s->setVisible(false);
         },
         {{{85, 200}, kBlack}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runScene();
        Sprite* sprite = Sprite::create(image);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 20));
        c.place(sprite);
        scene->addChild(sprite);
        capture();
        for (const Probe& probe : c.probes) {
            SDL_Color got = pixel(probe.at.x, probe.at.y);
            EXPECT_TRUE(near(got, probe.expected))
                << "at (" << probe.at.x << "," << probe.at.y << "): " << describe(got);
        }
        // The placements share one test body, so the director is reset by hand after each and the
        // next pass starts with its own scene.
        director()->reset();
    }
}

TEST_F(RenderTest, ZOrderThenInsertionOrderDecideWhatIsOnTop) {
    std::string red = writeImage("red.png", 20, 20, kRed);
    std::string green = writeImage("green.png", 20, 20, kGreen);
    std::string blue = writeImage("blue.png", 20, 20, kBlue);
    engine::Scene* scene = runScene();
    // The squares are 20 wide and each pair is 5 apart, so they overlap: centred at 100 and 105
    // they share x 95 to 110, and the probe at 103 shows which one is on top.
    auto place = [&](const std::string& file, float x, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, 100);
        scene->addChild(s, z);
        return s;
    };
    // Same z: the later one is on top. Higher z wins whatever the order.
    place(red, 100, 0);
    place(green, 105, 0);
    // Blue is added before red but has the higher z, so going by insertion order alone would put
    // red on top.
    place(blue, 200, 3);
    place(red, 205, 1);
    Sprite* moved = place(green, 300, 5);
    Sprite* other = place(blue, 305, 5);
    capture();
    EXPECT_TRUE(near(pixel(103, 100), kGreen)) << describe(pixel(103, 100));
    EXPECT_TRUE(near(pixel(203, 100), kBlue)) << describe(pixel(203, 100));
    EXPECT_TRUE(near(pixel(303, 100), kBlue)) << describe(pixel(303, 100));
    // Reordering to the same z puts a node after its equals.
    scene->reorderChild(moved, 5);
    capture();
    EXPECT_TRUE(near(pixel(303, 100), kGreen)) << describe(pixel(303, 100));
    other->setLocalZOrder(6);
    capture();
    EXPECT_TRUE(near(pixel(303, 100), kBlue));
    // Children below z 0 are drawn under their parent.
    Sprite* under = Sprite::create(red);
    // Child positions count from the parent's bottom-left corner, so (10, 10) puts this square
    // exactly behind its 20 x 20 parent.
    under->setPosition(10, 10);
    moved->addChild(under, -1);
    capture();
    // The probe is at 292 because the blue square covers everything from 295 on; here only the
    // parent and the child behind it compete.
    EXPECT_TRUE(near(pixel(292, 100), kGreen)) << describe(pixel(292, 100));
}

TEST_F(RenderTest, OpacityAndTintCascadeToChildren) {
    std::string white = writeImage("white.png", 20, 20, kWhite);
    engine::Scene* scene = runScene();
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    Sprite* child = Sprite::create(white);
    child->setPosition(50, 50);
    parent->addChild(child);
    Sprite* tinted = Sprite::create(white);
    tinted->setPosition(150, 50);
    parent->addChild(tinted);
    tinted->setColor(engine::Color3B(255, 0, 0));

    parent->setOpacity(128);
    capture();
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // White at opacity 128 over black gives about 128 in each channel; the tolerance of 4 allows
    // for blend rounding.
    EXPECT_TRUE(near(pixel(50, 50), SDL_Color{128, 128, 128, 255}, 4)) << describe(pixel(50, 50));
    child->setOpacity(128);
    capture();
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_TRUE(near(pixel(50, 50), SDL_Color{64, 64, 64, 255}, 4)) << describe(pixel(50, 50));

    parent->setOpacity(255);
    // A plain node does not pass its colour on until this is switched on, whereas its opacity
    // reached the children above without any switch.
    parent->setCascadeColorEnabled(true);
    parent->setColor(engine::Color3B(0, 255, 255));
    capture();
    // Colours multiply by channel: red (255, 0, 0) under cyan (0, 255, 255) leaves nothing in any
    // channel.
    EXPECT_EQ(tinted->getDisplayedColor(), engine::Color3B(0, 0, 0));
    EXPECT_TRUE(near(pixel(150, 50), kBlack));
    // This child still has its own opacity of 128, so the cyan it takes from the parent shows at
    // half strength.
    EXPECT_TRUE(near(pixel(50, 50), SDL_Color{0, 128, 128, 255}, 4)) << describe(pixel(50, 50));
    // A child added later takes on what its parent shows.
    Sprite* late = Sprite::create(white);
    late->setPosition(250, 50);
    parent->addChild(late);
    capture();
    EXPECT_TRUE(near(pixel(250, 50), SDL_Color{0, 255, 255, 255})) << describe(pixel(250, 50));
}

// Colour reaches the children only of nodes that cascade it: menus and menu items, not plain nodes,
// colour layers or sprites, so a black layer leaves the picture on it alone.
TEST_F(RenderTest, ColourReachesChildrenOnlyWhereCascadingIsOn) {
    std::string white = writeImage("white.png", 20, 20, kWhite);
    struct Case {
        const char* kind;
        engine::Node* parent;
        bool cascades;
    };
    const Case cases[] = {
        {"node", engine::Node::create(), false},
        {"colour layer", engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)), false},
        {"sprite", Sprite::create(white), false},
        {"menu", engine::Menu::createWithArray({}), true},
        {"menu item", engine::MenuItem::create(), true},
    };
    const engine::Color3B tint(0, 255, 255);
    for (const Case& c : cases) {
        // No scene owns these parents, so the RefPtr holds each one for the length of its pass.
        engine::RefPtr<engine::Node> parent(c.parent);
        Sprite* child = Sprite::create(white);
        parent->addChild(child);
        parent->setColor(tint);
        EXPECT_EQ(parent->isCascadeColorEnabled(), c.cascades) << c.kind;
        // An untinted child is white, so with cascading on it shows exactly the parent's tint, and
        // with it off it stays white.
        EXPECT_EQ(child->getDisplayedColor(), c.cascades ? tint : engine::Color3B::WHITE) << c.kind;
        // Switching it over reaches the children already there.
        parent->setCascadeColorEnabled(!c.cascades);
        EXPECT_EQ(child->getDisplayedColor(), c.cascades ? engine::Color3B::WHITE : tint) << c.kind;
        Sprite* late = Sprite::create(white);
        parent->addChild(late);
        // A child added after the switch must show the same as its sibling that was there before
        // it.
        EXPECT_EQ(late->getDisplayedColor(), child->getDisplayedColor()) << c.kind;
    }
}

TEST_F(RenderTest, SmallSetImagesKeepTheirDesignSize) {
    std::string half = writeImage("half.png", 20, 10, kRed);
    // Set before the sprite is created, because its size is pixels divided by this factor: 20 x 10
    // pixels at 0.5 become 40 x 20 units, while the texture still reports 20 pixels.
    director()->setContentScaleFactor(0.5f);
    engine::Scene* scene = runScene();
    Sprite* sprite = Sprite::create(half);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 20);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    capture();
    // From the corner at (100, 100) the sprite reaches (140, 120). This probe is just inside and
    // the next two are just past the right and top edges.
    EXPECT_TRUE(near(pixel(138, 118), kRed));
    EXPECT_TRUE(near(pixel(142, 118), kBlack));
    EXPECT_TRUE(near(pixel(138, 122), kBlack));
}

TEST_F(RenderTest, HalfSizeFrameScalesTheDesignResolution) {
    ASSERT_TRUE(director()->initHeadless(320, 600));
    // The width stays at 640 design units and the height follows the shape of the frame: 600 * 640
    // / 320 = 1200.
    EXPECT_EQ(director()->getWinSize(), engine::Size(640, 1200));
    EXPECT_EQ(director()->getFrameSize(), engine::Size(320, 600));
    std::string red = writeImage("red.png", 40, 40, kRed);
    engine::Scene* scene = runScene();
    EXPECT_EQ(scene->getContentSize(), engine::Size(640, 1200));
    Sprite* sprite = Sprite::create(red);
    // A height of 1150 is visible only because the design area grew; the fixture's usual window is
    // 960 high.
    sprite->setPosition(600, 1150);
    scene->addChild(sprite);
    capture();
    EXPECT_TRUE(near(pixel(600, 1150), kRed));
    EXPECT_TRUE(near(pixel(570, 1150), kBlack));
}

TEST_F(RenderTest, LayersScaleAboutTheWindowCentre) {
    std::string red = writeImage("red.png", 20, 20, kRed);
    engine::Scene* scene = runScene();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    Sprite* sprite = Sprite::create(red);
    sprite->setAnchorPoint(Vec2(0, 0));
    layer->addChild(sprite);
    layer->setScale(0.5f);
    // The layer's origin moves toward the centre: (320 - 320 * 0.5, 480 - 480 * 0.5).
    EXPECT_EQ(sprite->convertToWorldSpace(Vec2(0, 0)), Vec2(160, 240));
    // A touch converts to where it lands on the layer.
    EXPECT_EQ(layer->convertToNodeSpace(Vec2(165, 245)), Vec2(10, 10));
    // The window centre is the fixed point of the scaling, so it converts to itself.
    EXPECT_EQ(layer->convertToNodeSpace(Vec2(320, 480)), Vec2(320, 480));
    capture();
    // The 20-unit sprite shrinks to 10 and covers x 160 to 170. At full size it would reach 180
    // and colour the probe at 172.
    EXPECT_TRUE(near(pixel(164, 244), kRed));
    EXPECT_TRUE(near(pixel(156, 244), kBlack));
    EXPECT_TRUE(near(pixel(172, 244), kBlack));

    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 100, 50);
    // A layer is positioned by its bottom-left corner even though it scales about a centre, so
    // this one covers x 400 to 500 and y 400 to 450.
    shade->setPosition(400, 400);
    scene->addChild(shade);
    capture();
    EXPECT_TRUE(near(pixel(405, 405), kBlue));
    EXPECT_TRUE(near(pixel(495, 445), kBlue));
    EXPECT_TRUE(near(pixel(505, 405), kBlack));
}

TEST_F(RenderTest, NodeSpaceConversionFollowsRotationAndScale) {
    engine::Scene* scene = runScene();
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(300, 300);
    node->setRotation(90);
    node->setScale(2);
    scene->addChild(node);
    // The local centre is at the position; local +x points down after a clockwise quarter turn.
    Vec2 centre = node->convertToWorldSpace(Vec2(50, 25));
    EXPECT_NEAR(centre.x, 300, 1e-3);
    EXPECT_NEAR(centre.y, 300, 1e-3);
    // This point is 10 local units right of the centre; doubled and turned to point down, that is
    // 20 below 300.
    Vec2 right = node->convertToWorldSpace(Vec2(60, 25));
    EXPECT_NEAR(right.x, 300, 1e-3);
    EXPECT_NEAR(right.y, 280, 1e-3);
    Vec2 back = node->convertToNodeSpace(Vec2(300, 280));
    EXPECT_NEAR(back.x, 60, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
    // The box encloses the node after scaling and turning: 100 x 50 doubles to 200 x 100, and the
    // quarter turn makes it 100 wide and 200 high around (300, 300).
    engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 250, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 350, 1e-3);
    EXPECT_NEAR(box.getMinY(), 200, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 400, 1e-3);
}

// A node keeps its transform while its geometry is set to what it already has (sprites follow sleeping
// bodies every frame), and follows every real change, down to the sign of a zero.
TEST_F(RenderTest, TransformFollowsEveryChangeOfGeometryOnly) {
    // Builds a fresh node with the same geometry each time, so each change below is measured alone
    // against the same transform.
    auto placed = [] {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(40, 20));
        node->setAnchorPoint(Vec2(0.25f, 0.5f));
        node->setPosition(100, 200);
        node->setRotation(30);
        node->setScale(2, 3);
        return node;
    };
    // Compares exactly, without a tolerance, so even a tiny drift in an unchanged transform counts
    // as a change.
    auto same = [](const engine::AffineTransform& l, const engine::AffineTransform& r) {
        return l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d && l.tx == r.tx && l.ty == r.ty;
    };
    engine::Node* node = placed();
    const engine::AffineTransform before = node->getNodeToParentTransform();
    node->setPosition(100, 200);
    node->setRotation(30);
    node->setScale(2, 3);
    node->setAnchorPoint(Vec2(0.25f, 0.5f));
    EXPECT_TRUE(same(node->getNodeToParentTransform(), before));
    const std::vector<std::pair<const char*, std::function<void(engine::Node*)>>> changes = {
        {"x", [](engine::Node* n) { n->setPositionX(101); }},
        {"y", [](engine::Node* n) { n->setPositionY(199); }},
        {"rotation", [](engine::Node* n) { n->setRotation(31); }},
        {"scale x", [](engine::Node* n) { n->setScaleX(2.5f); }},
        {"scale y", [](engine::Node* n) { n->setScaleY(2.5f); }},
        {"anchor x", [](engine::Node* n) { n->setAnchorPoint(Vec2(0.5f, 0.5f)); }},
        {"anchor y", [](engine::Node* n) { n->setAnchorPoint(Vec2(0.25f, 0)); }},
    };
    for (const auto& change : changes) {
        engine::Node* changed = placed();
        // Asks for the transform once before the change, so that a value kept from this call and
        // not renewed would fail the check below.
        changed->getNodeToParentTransform();
        change.second(changed);
        EXPECT_FALSE(same(changed->getNodeToParentTransform(), before)) << change.first;
    }
    node->setPosition(0, 0);
    node->setRotation(0);
    // Zero and minus zero compare equal, so a setter that skips equal values by == alone would
    // lose the sign; signbit tells the two apart.
    node->setPosition(-0.0f, -0.0f);
    node->setRotation(-0.0f);
    EXPECT_TRUE(std::signbit(node->getPositionX()) && std::signbit(node->getPositionY()));
    EXPECT_TRUE(std::signbit(node->getRotation()));
}

TEST_F(RenderTest, MissingImagesGiveNoSprite) {
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::create("no-such.png"), nullptr);
    // This file can be found but not decoded, unlike the two names before it.
    writeText("broken.png", "not an image");
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    // A tiny file whose header claims 60000 x 60000 pixels is not decoded (that would take 14 GB).
    const std::string huge = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                             std::string("\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 13) +
                             std::string(4, '\0') + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    // The pieces are built with explicit lengths because their bytes include zeros, at which a
    // plain C string would end.
    writeText("huge.png", huge);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sprite::create("huge.png"), nullptr);
    // A null sprite alone would not tell this refusal from a failed decode, so the message has to
    // name the claimed size.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is 60000x60000 pixels, more than 8192 a side"),
              std::string::npos);
}

}  // namespace

namespace {

// SDL's software blitter fails on triangles this large; the renderer splits them.
TEST_F(RenderTest, WindowSizedBackgroundsDraw) {
    // Centred at 480, the 1424-high image runs from -232 to 1192, past both ends of the 960-high
    // window.
    std::string tall = writeImage("tall.png", 640, 1424, kRed, kBlue);
    engine::Scene* scene = runScene();
    Sprite* background = Sprite::create(tall);
    background->setPosition(320, 480);
    scene->addChild(background);
    capture();
    // Probes near the bottom, in the middle and near the top, at both sides, would reveal a piece
    // missing from the split background.
    for (float y : {2.0f, 480.0f, 957.0f}) {
        EXPECT_TRUE(near(pixel(5, y), kRed)) << describe(pixel(5, y));
        EXPECT_TRUE(near(pixel(635, y), kBlue)) << describe(pixel(635, y));
    }
}

}  // namespace

namespace {

TEST_F(RenderTest, BatchNodeSpritesShareOneDrawCall) {
    std::string red = writeImage("red.png", 10, 10, kRed);
    std::string blue = writeImage("blue.png", 10, 10, kBlue);
    engine::Scene* scene = runScene();
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(red);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);
    for (int i = 0; i < 20; ++i) {
        Sprite* sprite = Sprite::createWithTexture(batch->getTexture());
        sprite->setPosition(float(20 + i * 15), 300);
        batch->addChild(sprite);
    }
    // This sprite uses another texture, so the batch does not take it and the count stays at 20.
    batch->addChild(Sprite::create(blue));
    EXPECT_EQ(batch->getChildrenCount(), 20u);
    capture();
    // The batch is all the scene draws, so the count covers the whole frame: 20 sprites in one
    // call.
    EXPECT_EQ(director()->getRenderer()->getDrawCallCount(), 1u);
    // The last sprite sits at 20 + 19 * 15 = 305; finding it red shows that the single call
    // reaches the end of the row.
    EXPECT_TRUE(near(pixel(20 + 19 * 15, 300), kRed));
    EXPECT_EQ(engine::SpriteBatchNode::create("missing.png"), nullptr);
}

}  // namespace
