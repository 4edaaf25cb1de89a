#include <cmath>

#include "SceneFixture.h"
#include "scene/Blade.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

class TrailTest : public SceneTest {
  protected:
    int bodyCount(mainSceneLayer* layer) const { return layer->world->GetBodyCount(); }

    Blade* lastBlade(mainSceneLayer* layer) const {
        Blade* found = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* blade = dynamic_cast<Blade*>(child)) found = blade;
        }
        return found;
    }

    // A trail of 50 points on an empty level, first pushed at (100, 100).
    Blade* startedTrail(ScriptedLevel** level) {
        *level = play(nullptr);
        Blade* blade = Blade::bladeWithMaximumPoint(50, (*level)->world.get());
        if (!blade) return nullptr;
        (*level)->addChild(blade, 90);
        blade->push(Vec2(100, 100));
        return blade;
    }
};

// Points are kept less than 10 units apart, newest first, at most 50; the strip is 10 units wide either side
// next to the tip and thins toward the end; every pair of neighbours carries a cutting edge.
TEST_F(TrailTest, TrailKeepsItsPointsCloseAndItsNewest) {
    ScriptedLevel* level = nullptr;
    Blade* blade = startedTrail(&level);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->getPath().size(), 1u);
    EXPECT_EQ(blade->getCutterCount(), 0);
    blade->push(Vec2(135, 100));
    ASSERT_EQ(blade->getPath().size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(blade->getPath()[i].x, 135 - 8.75f * i, 1e-4);
    }
    EXPECT_EQ(blade->getCutterCount(), 4);
    const int n = 5;
    const std::vector<Vec2>& strip = blade->getVertices();
    EXPECT_EQ(strip[0], Vec2(135, 100));
    for (int i = 0; i <= n - 3; ++i) {
        const float half = 10.0f - i * 10.0f / n;
        EXPECT_NEAR(strip[2 * i + 1].distance(blade->getPath()[i + 1]), half, 1e-4);
        EXPECT_NEAR(strip[2 * i + 2].distance(blade->getPath()[i + 1]), half, 1e-4);
    }
    EXPECT_EQ(strip[2 * n - 3], Vec2(100, 100));
    for (int x = 145; x < 1200; x += 35) blade->push(Vec2(static_cast<float>(x), 100));
    EXPECT_EQ(blade->getPath().size(), 50u);
    EXPECT_EQ(blade->getCutterCount(), 49);
    EXPECT_LT(blade->getPath().front().distance(blade->getPath().back()), 500.0f);
}

// Once the finger lifts, two points go each frame; the cutting body goes with the last of them.
TEST_F(TrailTest, LiftedTrailShrinksAway) {
    ScriptedLevel* level = play(nullptr);
    const int bodies = bodyCount(level);
    touch(TouchPhase::BEGAN, Vec2(50, 300));
    touch(TouchPhase::MOVED, Vec2(550, 300));
    Blade* blade = lastBlade(level);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->getPath().size(), 50u);
    EXPECT_EQ(bodyCount(level), bodies + 1);
    touch(TouchPhase::ENDED, Vec2(550, 300));
    EXPECT_EQ(level->touchMap[0].touchId, -1);
    frames(1);
    EXPECT_EQ(blade->getPath().size(), 48u);
    frames(22);
    EXPECT_EQ(blade->getPath().size(), 4u);
    frames(1);
    EXPECT_TRUE(blade->getPath().empty());
    EXPECT_EQ(blade->getCutterBody(), nullptr);
    EXPECT_EQ(bodyCount(level), bodies);
    EXPECT_EQ(lastBlade(level), blade);
    // The finished trail leaves the layer in the next frame; a new swipe makes a trail of its own.
    frames(1);
    EXPECT_EQ(lastBlade(level), nullptr);
    touch(TouchPhase::BEGAN, Vec2(50, 300));
    touch(TouchPhase::MOVED, Vec2(250, 300));
    ASSERT_NE(lastBlade(level), nullptr);
    EXPECT_EQ(lastBlade(level)->getPath().size(), 22u);
}

// A cancelled touch ends its trail like a lifted one and frees its slot.
TEST_F(TrailTest, CancelledTouchEndsItsTrail) {
    ScriptedLevel* level = play(nullptr);
    touch(TouchPhase::BEGAN, Vec2(100, 300), 7);
    touch(TouchPhase::MOVED, Vec2(200, 300), 7);
    EXPECT_EQ(level->touchMap[0].touchId, 7);
    touch(TouchPhase::CANCELLED, Vec2(200, 300), 7);
    EXPECT_EQ(level->touchMap[0].touchId, -1);
    EXPECT_EQ(level->touchMap[0].blade, nullptr);
    frames(10);
    EXPECT_EQ(lastBlade(level), nullptr);
}

// The trail lies where the finger is on the layer as drawn: on a layer scaled by 0.9 and with the small
// image set, a swipe over the rope as it is shown cuts it.
TEST_F(TrailTest, TrailFollowsTheFingerOnTheLayerAsDrawn) {
    struct Case {
        const char* what;
        float layerScale;
        bool smallSet;
    };
    for (const Case& c : {Case{"scaled layer", 0.9f, false}, Case{"small set", 1.0f, true}}) {
        SCOPED_TRACE(c.what);
        restart();
        if (c.smallSet) {
            engine::FileUtils::getInstance()->setSearchPaths({"iphone"});
            engine::Director::getInstance()->setContentScaleFactor(0.5f);
        }
        Box2DSprite* hero = nullptr;
        ScriptedLevel* level = play([&](ScriptedLevel& l) {
            Box2DSprite* anchor = l.addSteady(Vec2(100, 700), 6);
            hero = l.addRole(Vec2(100, 604));
            l.createRope(Vec2(100, 700), anchor, hero);
        });
        level->setScale(c.layerScale);
        frames(1);
        ASSERT_EQ(hero->ropeCount, 1);
        // The rope at x = 100 on the layer is shown at this window point.
        const Vec2 shown = level->convertToWorldSpace(Vec2(100, 650));
        const Vec2 from = shown - Vec2(12, 0);
        const Vec2 to = shown + Vec2(12, 0);
        touch(TouchPhase::BEGAN, from);
        touch(TouchPhase::MOVED, to);
        Blade* blade = lastBlade(level);
        ASSERT_NE(blade, nullptr);
        EXPECT_NEAR(blade->getPath().front().x, level->convertToNodeSpace(to).x, 1e-3);
        EXPECT_NEAR(blade->getPath().front().y, level->convertToNodeSpace(to).y, 1e-3);
        EXPECT_NEAR(blade->getPath().back().x, level->convertToNodeSpace(from).x, 1e-3);
        frames(2);
        touch(TouchPhase::ENDED, to);
        EXPECT_EQ(hero->ropeCount, 0);
        engine::FileUtils::getInstance()->setSearchPaths({"ipad"});
    }
}

}  // namespace

namespace {

// A move far outside the window (up to the largest float) adds at most the trail's capacity, newest at the
// finger's side and spaced as any move's, and every edge stays finite.
TEST_F(TrailTest, FarMovesAddNoMoreThanTheTrailHolds) {
    ScriptedLevel* level = nullptr;
    Blade* blade = startedTrail(&level);
    ASSERT_NE(blade, nullptr);
    blade->push(Vec2(1e7f, 100));
    ASSERT_EQ(blade->getPath().size(), 50u);
    EXPECT_FLOAT_EQ(blade->getPath().front().x, Blade::FARTHEST_POINT);
    EXPECT_LT(blade->getPath()[0].distance(blade->getPath()[49]), 50 * Blade::POINT_SPACING);
    for (Vec2 far : {Vec2(3e38f, -3e38f), Vec2(-3e38f, 3e38f), Vec2(INFINITY, 0), Vec2(0, std::nanf(""))}) {
        blade->push(far);
        EXPECT_LE(blade->getPath().size(), 50u);
        for (const Vec2& point : blade->getPath()) {
            ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << far.x << " " << far.y;
        }
    }
    frames(2);
    EXPECT_TRUE(level->worldIsFinite());
}

}  // namespace
