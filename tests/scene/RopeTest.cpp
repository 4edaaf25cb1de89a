#include <cmath>

#include "SceneFixture.h"
#include "support/GameRun.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

const Vec2 ANCHOR(320, 700);
// Where a chain of 20 segments 16 wide (192) hangs the hero.
const Vec2 HERO(320, 508);

class RopeTest : public SceneTest {
  protected:
    // A hero hanging from an anchor; `segments` 0 keeps the default.
    ScriptedLevel* hangingHero(int segments) {
        return play([this, segments](ScriptedLevel& level) {
            anchor = level.addSteady(ANCHOR, 6);
            anchor->ropeSegmentCount = segments;
            hero = level.addRole(HERO);
            level.createRope(ANCHOR, anchor, hero);
        });
    }

    b2DistanceJoint* ropeJointOf(Box2DSprite* last) { return static_cast<b2DistanceJoint*>(last->ropeJoint); }

    Box2DSprite* anchor = nullptr;
    Box2DSprite* hero = nullptr;
};

// 20 segments by default and 24 when asked; the rope joint is 0.6 segment widths per segment plus half the
// hero, and the hero hangs at rest within it after the pre-settling steps.
TEST_F(RopeTest, RopeHasItsSegmentsAndItsLength) {
    struct Case {
        int asked;
        int segments;
        float maxLength;
    };
    for (const Case& c : {Case{0, 20, (192.0f + 32.0f) / 64}, Case{24, 24, (230.4f + 32.0f) / 64}}) {
        SCOPED_TRACE(c.asked);
        ScriptedLevel* level = hangingHero(c.asked);
        ASSERT_EQ(hero->ropeCount, 1);
        Box2DSprite* last = hero->getConnectNodes();
        ASSERT_NE(last, nullptr);
        std::vector<Box2DSprite*> rope = ropeOf(last);
        EXPECT_EQ(rope.size(), static_cast<size_t>(c.segments));
        EXPECT_EQ(spritesOfKind(level, Kind::ROPE_SEGMENT).size(), static_cast<size_t>(c.segments));
        EXPECT_EQ(anchor->tiedTo, hero);
        for (Box2DSprite* segment : rope) {
            EXPECT_EQ(segment->lastSegment, last);
            EXPECT_EQ(segment->tiedTo, anchor);
        }
        b2DistanceJoint* joint = ropeJointOf(last);
        EXPECT_NEAR(joint->GetMaxLength(), c.maxLength, 1e-5);
        EXPECT_EQ(reinterpret_cast<Box2DSprite*>(joint->GetUserData().pointer), last);
        const b2Vec2 between = hero->body->GetPosition() - anchor->body->GetPosition();
        EXPECT_LE(between.Length(), c.maxLength + 0.01f);
        EXPECT_NEAR(hero->body->GetPosition().x, ANCHOR.x / 64, 0.05f);
        frames(1);
        const engine::Vec2 settled = hero->getPosition();
        frames(10);
        // The chain is still a little stretched by its own weight and creeps back slowly: well under a
        // pixel a frame.
        EXPECT_LT(hero->getPosition().distance(settled), 2.0f) << "at rest when first shown";
    }
}

// The first segment cannot be cut; any other segment cuts the rope once and frees the hero at once.
TEST_F(RopeTest, CuttingPartsTheRopeOnceBelowTheFirstSegment) {
    ScriptedLevel* first = hangingHero(0);
    std::vector<Box2DSprite*> rope = ropeOf(hero->getConnectNodes());
    first->removeJoint(rope.front()->body, true);
    EXPECT_EQ(hero->ropeCount, 1);
    EXPECT_NE(rope.front()->lastSegment, nullptr);

    for (int index : {1, 10, 19}) {
        SCOPED_TRACE(index);
        ScriptedLevel* level = hangingHero(0);
        rope = ropeOf(hero->getConnectNodes());
        level->removeJoint(rope[index]->body, true);
        EXPECT_EQ(hero->ropeCount, 0);
        EXPECT_EQ(hero->getConnectNodes(), nullptr);
        EXPECT_EQ(anchor->tiedTo, nullptr);
        for (Box2DSprite* segment : rope) EXPECT_EQ(segment->lastSegment, nullptr);
        level->removeJoint(rope[index == 1 ? 2 : 1]->body, true);
        EXPECT_EQ(hero->ropeCount, 0);
        // Nothing holds the hero but the segments below the cut.
        for (b2JointEdge* edge = hero->body->GetJointList(); edge; edge = edge->next) {
            EXPECT_EQ(edge->joint->GetType(), e_revoluteJoint);
        }
        const float y = hero->body->GetPosition().y;
        frames(31);
        EXPECT_LT(hero->body->GetPosition().y, y - 0.5f);
        EXPECT_TRUE(spritesOfKind(level, Kind::ROPE_SEGMENT).empty()) << "the cut rope fades within 0.5 s";
    }
}

// A swipe over the rope cuts it; over the first segment only, or a touch that does not move, cuts nothing.
TEST_F(RopeTest, SwipesCutWhereTheyCross) {
    struct Case {
        const char* what;
        Vec2 from, to;
        int ropesLeft;
    };
    const Case cases[] = {
        {"across the middle", Vec2(270, 650), Vec2(370, 650), 0},
        {"over the first segment only", Vec2(270, ANCHOR.y - 1), Vec2(370, ANCHOR.y - 1), 1},
        {"a touch without a move", Vec2(320, 650), Vec2(320, 650), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hangingHero(0);
        swipe(c.from, c.to, c.from == c.to ? 0 : 6);
        frames(3);
        EXPECT_EQ(hero->ropeCount, c.ropesLeft);
    }
}

// A swipe along one rope touches several of its segments in a frame and cuts that rope once: the hero
// keeps its second rope.
TEST_F(RopeTest, SwipeAlongARopeCutsItOnce) {
    Box2DSprite* right = nullptr;
    play([&](ScriptedLevel& level) {
        anchor = level.addSteady(Vec2(250, 700), 6);
        right = level.addSteady(Vec2(390, 700), 6);
        hero = level.addRole(Vec2(320, 640));
        level.createRope(anchor->getPosition(), anchor, hero);
        level.createRope(right->getPosition(), right, hero);
    });
    ASSERT_EQ(hero->ropeCount, 2);
    frames(1);
    const size_t before = traced("cut").size();
    std::vector<Box2DSprite*> left = ropeOf(hero->connectNodes[0]);
    ASSERT_FALSE(left.empty());
    // Across the left rope's lower half, nearly along it.
    Vec2 a = left[8]->getPosition() + Vec2(-6, 0);
    Vec2 b = left[18]->getPosition() + Vec2(6, 0);
    swipe(a, b, 1);
    frames(2);
    EXPECT_EQ(hero->ropeCount, 1);
    EXPECT_EQ(right->tiedTo, hero);
    EXPECT_EQ(hero->getConnectNodes(), right->tiedTo == hero ? hero->connectNodes[1] : nullptr);
    EXPECT_EQ(hero->getConnectNodes()->tiedTo, right);
    const std::vector<std::string> cuts = traced("cut");
    ASSERT_EQ(cuts.size(), before + 1);
    // Of the segments touched in that frame, the one nearest the rope point parts the rope.
    const long segment = parseTrace(cuts.back()).front().number("segment");
    EXPECT_GE(segment, 6);
    EXPECT_LE(segment, 9);
}

// The contacts of one frame may come in any order; the rope parts at the touched segment nearest its rope
// point, so the same swipe cuts the same way wherever the level sits in the window.
TEST_F(RopeTest, TouchedSegmentsCutAtTheOneNearestTheRopePoint) {
    ScriptedLevel* level = hangingHero(0);
    std::vector<Box2DSprite*> rope = ropeOf(hero->getConnectNodes());
    b2BodyDef cutterDef;
    b2Body* cutter = level->world->CreateBody(&cutterDef);
    b2CircleShape tip;
    tip.m_radius = 0.1f;
    b2Fixture* edge = cutter->CreateFixture(&tip, 0.0f);
    ContactListener& contacts = *level->contactListener;
    contacts.pairs[0] = {rope[15]->body->GetFixtureList(), edge};
    contacts.pairs[1] = {rope[5]->body->GetFixtureList(), edge};
    contacts.pairCount = 2;
    const size_t before = traced("cut").size();
    level->handleCollision();
    const std::vector<std::string> cuts = traced("cut");
    ASSERT_EQ(cuts.size(), before + 1);
    EXPECT_EQ(parseTrace(cuts.back()).front().number("segment"), 5);
    EXPECT_EQ(hero->ropeCount, 0);
}

}  // namespace
