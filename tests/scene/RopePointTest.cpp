#include "SceneFixture.h"

namespace {

using engine::Vec2;

class RopePointTest : public SceneTest {};

using Placement = Box2DSprite* (mainSceneLayer::*)(Vec2, int, int);

// A hero hanging over a rope point grows one rope from it in the first frame, and an arrow turns the
// gravity its way; staying on it grows nothing more.
TEST_F(RopePointTest, TouchingARopePointGrowsOneRopeAndTurnsTheGravity) {
    struct Case {
        const char* what;
        bool slider;
        int kind;
        b2Vec2 gravity;
    };
    const Case cases[] = {
        {"anchor", false, 6, {0, -10}},     {"green left", false, 2, {-10, 0}},
        {"green right", false, 3, {10, 0}}, {"green up", false, 4, {0, 10}},
        {"green down", false, 5, {0, -10}}, {"plain slider", true, 6, {0, -10}},
        {"red left", true, 2, {-10, 0}},    {"red right", true, 3, {10, 0}},
        {"red up", true, 4, {0, 10}},       {"red down", true, 5, {0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box2DSprite* point = nullptr;
        Box2DSprite* hero = nullptr;
        ScriptedLevel* level = play([&](ScriptedLevel& l) {
            // The hero hangs a chain of 20 segments, 192, under its holder, just over the point.
            Box2DSprite* holder = l.addSteady(Vec2(320, 700), 6);
            hero = l.addRole(Vec2(320, 508));
            l.createRope(Vec2(320, 700), holder, hero);
            point = c.slider ? l.addSteady2(Vec2(320, 494), 4, c.kind) : l.addSteady(Vec2(320, 494), c.kind);
        });
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(hero->ropeCount, 1);
        EXPECT_TRUE(isBodyCollidingWithObjectType(hero->body, point->kind()));
        frames(1);
        EXPECT_EQ(hero->ropeCount, 2);
        EXPECT_EQ(point->tiedTo, hero);
        EXPECT_EQ(level->world->GetGravity().x, c.gravity.x);
        EXPECT_EQ(level->world->GetGravity().y, c.gravity.y);
        frames(60);
        EXPECT_EQ(hero->ropeCount, 2);
        EXPECT_EQ(spritesOfKind(level, Kind::ROPE_SEGMENT).size(), 40u);
        EXPECT_EQ(traced("rope_grown").size(), 1u);
        EXPECT_FALSE(level->levelOver);
    }
}

// Rows are centred on their point, one picture apart; a count of 0 places nothing.
TEST_F(RopePointTest, SpikeRowsAndColumnsAreCentred) {
    ScriptedLevel* level = play([](ScriptedLevel& l) {
        l.addNail(Vec2(320, 200), 3);
        l.addNail5(Vec2(100, 300), 2);
        l.addNail4(Vec2(500, 500), 0);
    });
    std::vector<float> row;
    for (Box2DSprite* s : spritesOfKind(level, Kind::SPIKE)) row.push_back(s->body->GetPosition().x * 64);
    std::sort(row.begin(), row.end());
    ASSERT_EQ(row.size(), 3u);
    EXPECT_NEAR(row[0], 320 - 32, 1e-3);
    EXPECT_NEAR(row[1], 320, 1e-3);
    EXPECT_NEAR(row[2], 320 + 32, 1e-3);
    std::vector<float> column;
    for (Box2DSprite* s : spritesOfKind(level, Kind::SPIKE_COLUMN5))
        column.push_back(s->body->GetPosition().y * 64);
    std::sort(column.begin(), column.end());
    ASSERT_EQ(column.size(), 2u);
    EXPECT_NEAR(column[0], 300 - 16, 1e-3);
    EXPECT_NEAR(column[1], 300 + 16, 1e-3);
    EXPECT_TRUE(spritesOfKind(level, Kind::SPIKE_ROW4).empty());
}

}  // namespace
