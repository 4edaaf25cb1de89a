#include <map>

#include "SceneFixture.h"
#include "engine/TransitionFade.h"
#include "scene/StateWriter.h"

namespace {

// Every body's transform and speed, and the contacts waiting for the first frame, by body and fixture
// index so that two worlds compare.
struct WorldSnapshot {
    std::vector<float> bodies;
    std::vector<std::pair<int, int>> contacts;
    bool operator==(const WorldSnapshot& other) const {
        return bodies == other.bodies && contacts == other.contacts;
    }
};

WorldSnapshot snapshot(const mainSceneLayer& layer) {
    WorldSnapshot shot;
    std::map<const b2Fixture*, int> fixtures;
    for (const b2Body* body = layer.world->GetBodyList(); body; body = body->GetNext()) {
        const b2Transform& t = body->GetTransform();
        shot.bodies.insert(shot.bodies.end(), {t.p.x, t.p.y, t.q.s, t.q.c, body->GetLinearVelocity().x,
                                               body->GetLinearVelocity().y, body->GetAngularVelocity()});
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            fixtures.emplace(f, static_cast<int>(fixtures.size()));
        }
    }
    const ContactListener& listener = *layer.contactListener;
    for (int i = 0; i < listener.pairCount; ++i) {
        shot.contacts.emplace_back(fixtures.at(listener.pairs[i].fixtureA),
                                   fixtures.at(listener.pairs[i].fixtureB));
    }
    return shot;
}

enum class Retry { BuiltSettled, SettlingAwaited, SettlingOnItsOwn };

class SettleTest : public SceneTest {
  protected:
    // A level failed one frame after it starts: its retry's world once settled, and when the 2 s fade
    // shows it a second later. The failure's own retry settles on a worker (awaited at once here, or left
    // to the frames that follow); the other is built settled, as the failure did before, and faded in
    // alike.
    std::pair<WorldSnapshot, WorldSnapshot> retry(int level, Retry how) {
        restart();
        GameManager::sharedGameManager()->currentLevel = level;
        director()->runWithScene(mainSceneLayer::scene2());
        frames(1);
        mainSceneLayer* failing = findPuzzleLayer(director()->getRunningScene());
        if (how == Retry::BuiltSettled) {
            failing->levelOver = true;
            director()->replaceScene(engine::TransitionFade::create(2.0f, mainSceneLayer::scene2()));
        } else {
            failing->failedLevel(mainSceneLayer::FAILED_OUT_OF_WINDOW);
        }
        mainSceneLayer* retry = findPuzzleLayer(director()->getSceneAfterChange());
        EXPECT_EQ(retry->isSettling(), how != Retry::BuiltSettled);
        WorldSnapshot settled;
        if (how != Retry::SettlingOnItsOwn) {
            retry->finishSettling();
            settled = snapshot(*retry);
        }
        seconds(1.0f);
        EXPECT_FALSE(retry->isSettling());
        return {settled, snapshot(*retry)};
    }
};

// Settled on a worker during the fade, the retried level is the same world, bit for bit, with the same
// contacts waiting for its first frame, as one settled at once in the failing frame; and so it is shown.
// Level 28 has the slowest settling; in level 42 the orange settles onto a second rope point.
TEST_F(SettleTest, ARetriedLevelIsShownAsIfSettledAtOnce) {
    for (int level : {28, 42}) {
        SCOPED_TRACE(level);
        const auto atOnce = retry(level, Retry::BuiltSettled);
        EXPECT_GT(atOnce.first.bodies.size(), 100u);
        EXPECT_EQ(atOnce.first.contacts.empty(), level == 28);
        EXPECT_TRUE(retry(level, Retry::SettlingAwaited).first == atOnce.first);
        EXPECT_TRUE(retry(level, Retry::SettlingOnItsOwn).second == atOnce.second);
    }
}

// 360 steps settle a new world: taken by the building frame when no fade leads into the scene (the first
// scene of a launch, the editor's Play, the solver), by a worker when one does.
TEST_F(SettleTest, SettlingStepsAreTakenAtOnceOrByAWorker) {
    struct Case {
        const char* what;
        mainSceneLayer::Settling settling;
        bool onWorker;
    };
    for (const Case& c : {Case{"at once", mainSceneLayer::Settling::AtOnce, false},
                          Case{"during a fade", mainSceneLayer::Settling::DuringFade, true}}) {
        SCOPED_TRACE(c.what);
        b2Body* probe = nullptr;
        auto* level = engine::makeAutoreleased<ScriptedLevel>([&](ScriptedLevel& l) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            probe = l.world->CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.1f;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1;
            fixture.filter.maskBits = 0;
            probe->CreateFixture(&fixture);
        });
        level->initEx(c.settling);
        EXPECT_EQ(level->isSettling(), c.onWorker);
        EXPECT_EQ(level->settler && level->settler->ranOnWorker(), c.onWorker);
        level->finishSettling();
        // A free body's fall counts the steps of 1/60 s under gravity 10.
        EXPECT_EQ(std::lround(-probe->GetLinearVelocity().y * 60 / 10), mainSceneLayer::PRESETTLE_STEPS);
        engine::drainAutoreleasePool();
    }
    EXPECT_FALSE(findPuzzleLayer(mainSceneLayer::scene2())->isSettling()) << "the scene a launch starts on";
}

}  // namespace
