#include <fstream>

#include "SceneFixture.h"
#include "engine/DrawNode.h"
#include "engine/ParticleSystemQuad.h"
#include "scene/StateWriter.h"
#include "ui/mainSceneHud.h"

namespace {

using engine::Vec2;

class FrameLoopTest : public SceneTest {
  protected:
    // A falling body without a sprite: its speed counts the sub-steps (gravity 10, 1/120 s each).
    b2Body* fallingProbe(mainSceneLayer* layer) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = layer->world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.1f;
        body->CreateFixture(&circle, 1.0f);
        return body;
    }
    static int subSteps(b2Body* probe) {
        return static_cast<int>(std::lround(-probe->GetLinearVelocity().y / (10 * 0.008333334f)));
    }
};

// Two sub-steps of 1/120 s per frame at most: faster screens run the world at the same speed, at 30 frames
// per second it runs at half speed, and a long frame loses its time.
TEST_F(FrameLoopTest, EachFrameRunsAtMostTwoSubSteps) {
    struct Case {
        const char* what;
        float dt;
        int frames;
        int steps;
    };
    const Case cases[] = {
        {"60 per second", 1 / 60.0f, 10, 20},
        {"120 per second: a second is the same 120 sub-steps", 1 / 120.0f, 120, 120},
        // The sub-step is a hair over 1/120 s in float: a second's 120th comes in the frame after it.
        {"144 per second", 1 / 144.0f, 145, 120},
        {"30 per second", 1 / 30.0f, 10, 20},
        {"a long frame", 0.5f, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedLevel* level = play(nullptr);
        level->worldStep(0.5f);
        b2Body* probe = fallingProbe(level);
        for (int i = 0; i < c.frames; ++i) level->worldStep(c.dt);
        EXPECT_EQ(subSteps(probe), c.steps);
    }
}

// The hero's damping acts once per two sub-steps, whatever frame the toggle was left in.
TEST_F(FrameLoopTest, HeroIsDampedOncePerFrame) {
    Box2DSprite* hero = nullptr;
    ScriptedLevel* level = play([&](ScriptedLevel& l) { hero = l.addRole(Vec2(320, 480)); });
    level->setGravity(0, 0);
    for (int frame = 0; frame < 3; ++frame) {
        hero->body->SetLinearVelocity(b2Vec2(1, 0));
        const bool toggle = mainSceneLayer::dampToggle();
        level->worldStep(1 / 60.0f);
        EXPECT_NEAR(hero->body->GetLinearVelocity().x, 0.98f, 1e-6);
        EXPECT_EQ(mainSceneLayer::dampToggle(), toggle);
    }
}

// The damping slows every hero still in the world and nothing else: more heroes than the role slots hold,
// heroes killed before or after the others were made, ropes and a slider beside them.
TEST_F(FrameLoopTest, DampingSlowsEveryLiveHeroAndNothingElse) {
    struct Case {
        const char* what;
        int heroes;
        std::vector<int> killed;  // indices into the heroes made
        bool withRope;
    };
    const Case cases[] = {{"one hero", 1, {}, false},
                          {"two heroes, the first killed", 2, {0}, false},
                          {"three heroes, the last killed", 3, {2}, false},
                          {"more heroes than role slots", mainSceneLayer::ROLE_SLOTS + 2, {1, 17}, false},
                          {"a hero on a rope beside a slider", 1, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Box2DSprite*> heroes;
        ScriptedLevel* level = play([&](ScriptedLevel& l) {
            for (int i = 0; i < c.heroes; ++i) heroes.push_back(l.addRole(Vec2(40.0f + 30 * i, 400)));
            if (!c.withRope) return;
            Box2DSprite* anchor = l.addSteady(Vec2(320, 800), 6);
            l.createRope(anchor->getPosition(), anchor, heroes[0]);
            l.addSteady2(Vec2(320, 200), 4, 6);
        });
        for (int index : c.killed) level->killHero(heroes[index]);
        for (b2Body* body = level->world->GetBodyList(); body; body = body->GetNext()) {
            body->SetLinearVelocity(b2Vec2(1, 0));
            body->SetAngularVelocity(1);
        }
        level->slowRoleSpeed();
        int damped = 0;
        for (b2Body* body = level->world->GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() == b2_staticBody) continue;
            const Box2DSprite* sprite = Box2DSprite::fromBody(body);
            const float expected = sprite && sprite->kind() == Kind::HERO ? 0.98f : 1.0f;
            EXPECT_FLOAT_EQ(body->GetLinearVelocity().x, expected);
            EXPECT_FLOAT_EQ(body->GetAngularVelocity(), expected);
            damped += expected < 1 ? 1 : 0;
        }
        EXPECT_EQ(damped, c.heroes - static_cast<int>(c.killed.size()));
    }
}

// A window less than twice as high as wide frames the level and the hint layer at 0.9; a taller one does
// not. The HUD keeps its size.
TEST_F(FrameLoopTest, NarrowWindowsFrameTheLevel) {
    struct Case {
        int height;
        float scale;
        bool frame;
    };
    for (const Case& c : {Case{960, 0.9f, true}, Case{1280, 1.0f, false}, Case{1136, 0.9f, true}}) {
        SCOPED_TRACE(c.height);
        openWindow(640, c.height);
        engine::Scene* scene = mainSceneLayer::scene2();
        engine::Director::getInstance()->runWithScene(scene);
        mainSceneLayer* level = findPuzzleLayer(scene);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getLocalZOrder(), 5);
        EXPECT_FLOAT_EQ(level->getScale(), c.scale);
        ASSERT_NE(level->hint, nullptr);
        bool framed = false;
        for (engine::Node* child : scene->getChildren()) {
            if (child->getLocalZOrder() == 0 && dynamic_cast<engine::Sprite*>(child)) framed = true;
            if (child->getLocalZOrder() == 8) {
                EXPECT_FLOAT_EQ(child->getScale(), c.scale);
            }
        }
        EXPECT_EQ(framed, c.frame);
        ASSERT_NE(level->leavesEffect, nullptr);
        EXPECT_EQ(level->leavesEffect->getLocalZOrder(), 11);
        EXPECT_EQ(level->leavesEffect->getPosition(), Vec2(320, static_cast<float>(c.height)));
        ASSERT_NE(level->hud, nullptr);
        EXPECT_FLOAT_EQ(level->hud->getScale(), 1.0f);
        frames(1);
        restart();
    }
}

// In debug mode the background gives way to the physics outlines, drawn above everything.
TEST_F(FrameLoopTest, DebugModeDrawsThePhysics) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        GameManager::sharedGameManager()->debugMode = debug;
        ScriptedLevel* level = play([](ScriptedLevel& l) {
            l.addSteady(Vec2(320, 700), 6);
            l.backgroundNumber = 1;
        });
        frames(1);
        engine::DrawNode* outlines = nullptr;
        bool background = false;
        for (engine::Node* child : level->getChildren()) {
            if (child->getLocalZOrder() == 10) background = true;
            if (child->getLocalZOrder() == 100) outlines = dynamic_cast<engine::DrawNode*>(child);
        }
        EXPECT_EQ(background, !debug);
        EXPECT_EQ(outlines != nullptr, debug);
        if (outlines) {
            EXPECT_GT(outlines->getVertexCount(), 0u);
        }
    }
}

// The state names the outcome, the rewards, the gravity and every body with a sprite.
TEST_F(FrameLoopTest, StateDescribesTheScene) {
    GameManager::sharedGameManager()->currentLevel = 7;
    Box2DSprite* hero = nullptr;
    ScriptedLevel* level = play([&](ScriptedLevel& l) {
        Box2DSprite* anchor = l.addSteady(Vec2(320, 700), 6);
        hero = l.addRole(Vec2(320, 604));
        l.createRope(Vec2(320, 700), anchor, hero);
        l.addReward(Vec2(100, 100));
    });
    frames(1);
    const std::string json = sceneStateJson(*level);
    for (const char* part :
         {"{\"level\":7,", "\"levelOver\":false", "\"outcome\":\"playing\"", "\"rewardsCollected\":0",
          "\"rewardsPlaced\":1", "\"goalOpened\":false", "\"gravity\":{\"x\":0,\"y\":-10}", "\"score\":0",
          "{\"kind\":20,\"x\":320,\"y\":700,", "\"type\":\"static\"", "\"ropeCount\":1,\"faceState\":0}",
          "{\"kind\":81,"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
    }
    const std::string path = dir().file("state.json");
    ASSERT_TRUE(writeRunningSceneState(path));
    std::ifstream in(path);
    std::string written;
    std::getline(in, written);
    EXPECT_EQ(written, json);
}

}  // namespace
