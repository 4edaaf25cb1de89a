/*
 * Runs a real headless application with app::FrameHooks installed and checks that scripted input
 * and state writing fall on the right frames. The hooks are built from events, state requests and
 * a frame limit, then installed before the run, and the run takes its length from them. A layer
 * counts the updates and listeners note what they hear with the frame number, so the two records
 * show the order of input, update and state within a frame.
 */
#include "GameTestSetup.h"
#include "app/FrameHooks.h"
#include "app/GameApplication.h"
#include "app/GlobalTimer.h"
#include "app/SceneRegistry.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace {

// Counts the frames the world advanced.
class CountingLayer : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(CountingLayer);
    bool init() override {
        if (!Layer::init()) return false;
        scheduleUpdate();
        return true;
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

class FrameHooksTest : public GameTest {
  protected:
    void TearDown() override {
        // The writers registered by the tests capture local variables by reference, so none may
        // stay registered once the test body has ended.
        app::registerStateWriter(nullptr);
        GlobalTimer::getInstance()->stop();
        GameTest::TearDown();
    }

    // Runs a headless application of one counting layer through the hooks; what its listeners heard.
    void runThrough(app::FrameHooks& hooks) {
        GameApplication application;
        // The scene is built when the application asks for it, and the listeners are added at the
        // same moment, before the first scripted event is due.
        application.setFirstScene([this] {
            engine::Scene* scene = engine::Scene::create();
            counter = CountingLayer::create();
            scene->addChild(counter);
            listenToInput();
            return scene;
        });
        hooks.install();
        engine::Application::RunOptions options;
        options.headless = true;
        // The limit given to the hooks reaches the application here; nothing else ends the run.
        options.frames = hooks.framesToRun();
        EXPECT_EQ(application.run(options), 0);
    }

    void listenToInput() {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            heard.push_back("down " + std::to_string(touch->getID()) + " at " + frameText());
            // Claims the touch; without true the listener would not be told when it ends.
            return true;
        };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
            heard.push_back("up " + std::to_string(int(touch->getLocation().x)) + " at " + frameText());
        };
        dispatcher->addEventListenerWithFixedPriority(touches, 10);
        auto* keys = engine::EventListenerKeyboard::create();
        // Listens for the release alone, so a scripted key down followed by key up leaves a single
        // "back" entry.
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) {
            heard.push_back("back at " + frameText());
        };
        dispatcher->addEventListenerWithFixedPriority(keys, 10);
    }

    std::string frameText() const {
        return std::to_string(engine::Director::getInstance()->getTotalFrames());
    }

    CountingLayer* counter = nullptr;
    std::vector<std::string> heard;
};

TEST_F(FrameHooksTest, ScriptEventsArriveOnTheirFramesAndTheLimitHolds) {
    // The limit of 10 covers frames 0 to 9. The touch on frame 9 must still arrive, and the one on
    // frame 10 must not.
    app::InputScriptResult script = app::parseInputScript(
        "0 down 3 10 10\n4 up 3 77 10\n4 key down back\n4 key up back\n9 down 1 0 0\n"
        "10 down 2 0 0\n",
        "taps");
    ASSERT_TRUE(script.ok);
    std::vector<int> updatesAtState;
    app::registerStateWriter([&](const std::string&) {
        updatesAtState.push_back(counter->updates);
        return true;
    });
    app::FrameHooks hooks(script.events, {{0, "first"}, {9, "last"}}, 10);
    runThrough(hooks);
    EXPECT_EQ(heard, (std::vector<std::string>{"down 3 at 0", "up 77 at 4", "back at 4", "down 1 at 9"}));
    // Each state is written once its frame has been drawn; the last one too, in the closing frame.
    EXPECT_EQ(updatesAtState, (std::vector<int>{1, 10}));
}

TEST_F(FrameHooksTest, StatesBeyondTheRunAreReported) {
    int written = 0;
    // The comma counts the call and then returns true, which tells the hooks that the state was
    // written.
    app::registerStateWriter([&](const std::string&) { return ++written, true; });
    // Five frames end with frame 4, so the request for frame 3 is met and the one for frame 50 is
    // not.
    app::FrameHooks hooks({}, {{3, "early"}, {50, "late.json"}}, 5);
    testing::internal::CaptureStderr();
    runThrough(hooks);
    // Has to come after the run, when it is known which requests were left over.
    hooks.finish();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, 1);
    EXPECT_NE(log.find("frame 50 was not reached: no state written to late.json"), std::string::npos) << log;
}

}  // namespace
