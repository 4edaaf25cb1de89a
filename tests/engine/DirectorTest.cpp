/*
 * Steps the engine frame by frame and checks what a scene sees: when it enters, updates, draws and
 * exits, and in what order within a frame. Small counting classes record events and frame totals,
 * and the tests compare these with exact frame numbers, pixels, trace lines and reference counts.
 * The fixture tests share one director whose frame counter starts at 0, so the number of steps
 * taken so far decides which frame comes next. The application tests run the loop through run(),
 * or through start(), frame() and finish(), and set the director's design size themselves because
 * it outlasts a single application.
 */
#include <algorithm>

#include "EngineFixture.h"

namespace {

using namespace engine;
using enginetest::describe;
using enginetest::near;

class DirectorTest : public enginetest::EngineFixture {
  protected:
    // Closes the trace before reading it, so a test can call this only after its last traced
    // event. The read is checked with EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    std::string readTrace() {
        Trace::getInstance()->close();
        std::string text;
        EXPECT_TRUE(FileUtils::getInstance()->getContents(dir().file("trace.jsonl"), &text));
        return text;
    }
};

// Counts its frames and life-cycle calls; a red full-window backdrop shows where it is drawn.
class CountingLayer : public Layer {
  public:
    explicit CountingLayer(Color4B color) : color_(color) {}
    bool init() override {
        // makeAutoreleased calls init() and yields null when it returns false, so the backdrop and
        // the per-frame update are set up only on a layer whose base is ready.
        if (!Layer::init()) return false;
        addChild(LayerColor::create(color_));
        scheduleUpdate();
        return true;
    }
    void update(float) override { ++updates; }
    void onEnter() override {
        // The base call comes first in all three overrides, so an event is recorded only once the
        // engine's own handling of it is done.
        Layer::onEnter();
        events.push_back("enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        events.push_back("finished");
    }
    void onExit() override {
        Layer::onExit();
        events.push_back("exit");
    }
    int updates = 0;
    std::vector<std::string> events;

  private:
    Color4B color_;
};

// Only the layer gets a name; the scene has none of its own. The trace's scene lines show that
// layer name, which is how the fade test tells the two scenes apart.
Scene* sceneWith(CountingLayer* layer, const std::string& name) {
    Scene* scene = Scene::create();
    layer->setName(name);
    scene->addChild(layer);
    return scene;
}

TEST_F(DirectorTest, FadeKeepsTheOutgoingSceneRunningThenHandsOver) {
    ASSERT_TRUE(Trace::getInstance()->open(dir().file("trace.jsonl")));
    // Holding both layers here keeps them alive after their scenes are replaced, so their events
    // and counters can still be read at the end.
    RefPtr<CountingLayer> first = makeAutoreleased<CountingLayer>(Color4B(255, 0, 0, 255));
    RefPtr<CountingLayer> second = makeAutoreleased<CountingLayer>(Color4B(0, 0, 255, 255));
    director()->runWithScene(sceneWith(first.get(), "firstLayer"));
    director()->stepFrames(10);
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // The increment makes the result true on each call, so the listener counts a touch and claims
    // it in one expression.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);

    director()->replaceScene(TransitionFade::create(1.0f, sceneWith(second.get(), "secondLayer")));
    director()->stepFrame();  // frame 10: the fade enters; its time runs from frame 11
    EXPECT_EQ(second->events, (std::vector<std::string>{"enter"}));
    director()->stepFrames(14);
    capture();
    // At 1/60 s a frame, 14 frames are about 0.23 s of a one-second fade. The first half darkens
    // the old scene, so red is near 255 * (1 - 0.47), about 136, and no blue shows yet.
    EXPECT_EQ(pixel(320, 480).b, 0);
    EXPECT_GT(pixel(320, 480).r, 100) << describe(pixel(320, 480));
    EXPECT_LT(pixel(320, 480).r, 200) << describe(pixel(320, 480));
    // No input while the scenes change.
    director()->getEventDispatcher()->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(5, 5));
    director()->getEventDispatcher()->dispatchTouch(TouchPhase::ENDED, 0, Vec2(5, 5));
    EXPECT_EQ(touches, 0);
    director()->stepFrames(30);
    capture();
    // Now 44 frames, about 0.73 s, have passed. The second half brightens the new scene, so blue
    // is near 255 * 0.47, about 119, and the red scene is no longer drawn though it still updates.
    EXPECT_EQ(pixel(320, 480).r, 0);
    EXPECT_GT(pixel(320, 480).b, 50) << describe(pixel(320, 480));
    // The outgoing layer kept its frames until the fade ended.
    EXPECT_EQ(first->updates, 10 + 45);
    EXPECT_TRUE(first->isRunning());
    director()->stepFrames(16);  // frame 70 ends the fade
    EXPECT_EQ(first->events, (std::vector<std::string>{"enter", "finished", "exit"}));
    EXPECT_EQ(second->events, (std::vector<std::string>{"enter", "finished"}));
    EXPECT_EQ(director()->getRunningScene(), second->getParent());
    // Frames 0 to 70 make 71 updates: the old scene is still updated in the frame that ends the
    // fade.
    EXPECT_EQ(first->updates, 71);
    capture();
    EXPECT_TRUE(near(pixel(320, 480), enginetest::kBlue)) << describe(pixel(320, 480));
    director()->getEventDispatcher()->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(5, 5));
    EXPECT_EQ(touches, 1);
    // The touch sent during the fade leaves no line here, and the new scene is traced at the
    // handover in frame 70, not when the fade began in frame 10.
    EXPECT_EQ(readTrace(),
              "{\"frame\":0,\"event\":\"scene\",\"name\":\"firstLayer\"}\n"
              "{\"frame\":70,\"event\":\"scene\",\"name\":\"secondLayer\"}\n"
              "{\"frame\":70,\"event\":\"touch\",\"phase\":\"began\",\"id\":0,\"x\":5,\"y\":5}\n");
}

TEST_F(DirectorTest, ReplacingTakesEffectWithinTheFrame) {
    RefPtr<CountingLayer> first = makeAutoreleased<CountingLayer>(Color4B(255, 0, 0, 255));
    RefPtr<CountingLayer> second = makeAutoreleased<CountingLayer>(Color4B(0, 255, 0, 255));
    director()->runWithScene(sceneWith(first.get(), "a"));
    director()->replaceScene(sceneWith(second.get(), "b"));
    // replaceScene only queues the new scene; the running one stays until a frame is stepped.
    EXPECT_EQ(director()->getRunningScene(), first->getParent());
    director()->stepFrame();
    EXPECT_EQ(director()->getRunningScene(), second->getParent());
    EXPECT_EQ(first->events, (std::vector<std::string>{"enter", "finished", "exit"}));
    EXPECT_EQ(second->events, (std::vector<std::string>{"enter", "finished"}));
    // The swap comes after the frame's updates: the old layer gets that one update, and the new
    // one has entered but waits for the next frame for its first.
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0);
}

TEST_F(DirectorTest, FrameOrderHookInputActionsUpdatesDraw) {
    std::vector<std::string> order;
    Scene* scene = runScene();
    auto* node = Node::create();
    scene->addChild(node);
    // A zero delay still lets the endless sequence run just once per frame, so one "action" is
    // expected for each step.
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0), CallFunc::create([&] { order.push_back("action"); }), nullptr)));
    node->schedule([&](float) { order.push_back("timer"); }, "t");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        order.push_back("touch");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);
    director()->setBeforeFrameHook([&](long frame) {
        order.push_back("hook " + std::to_string(frame));
        // The frame number doubles as touch id, giving each frame a new touch although none is
        // ever ended.
        director()->getEventDispatcher()->dispatchTouch(TouchPhase::BEGAN, int(frame), Vec2());
    });
    director()->stepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"hook 0", "touch", "action", "timer", "hook 1", "touch",
                                               "action", "timer"}));
}

TEST_F(DirectorTest, ScreenshotsOnlyForRequestedFramesAndAnimationStops) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    std::string shot = dir().file("shot3.png");
    director()->requestScreenshot(3, shot);
    // Three steps draw frames 0 to 2, so the file must not exist yet; the fourth step draws frame
    // 3 and writes it.
    director()->stepFrames(3);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(shot));
    director()->stepFrame();
    ASSERT_TRUE(FileUtils::getInstance()->isFileExist(shot));
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);

    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    director()->stopAnimation();
    director()->stepFrames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    // Stopping the animation holds actions still but not the frame counter: 4 frames before and 10
    // while stopped make 14.
    EXPECT_EQ(director()->getTotalFrames(), 14);
    director()->startAnimation();
    director()->stepFrames(10);
    // Ten frames at 1/60 s cover a sixth of the 60-unit move. The tolerance absorbs rounding in
    // the summed time steps.
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
}

TEST_F(DirectorTest, ResetEndsTheSceneAndEmptiesThePool) {
    RefPtr<CountingLayer> layer = makeAutoreleased<CountingLayer>(Color4B(255, 0, 0, 255));
    director()->runWithScene(sceneWith(layer.get(), "a"));
    layer->schedule([](float) {}, 1, "t");
    director()->reset();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(layer->isRunning());
    EXPECT_FALSE(layer->isScheduled("t"));
    // The one reference left is the test's own RefPtr; the scene, the scheduler and the pool have
    // given up theirs.
    EXPECT_EQ(layer->getReferenceCount(), 1u);
    EXPECT_EQ(autoreleasePoolSize(), 0u);
}

TEST(Ref, PoolRefPtrAndFailedInit) {
    struct Counted : Ref {
        explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
        ~Counted() override { --*alive_; }
        int* alive_;
    };
    struct Refuses : Node {
        bool init() override { return false; }
    };
    // Declared before the pointers so that it outlives them, since each Counted writes to it from
    // its destructor.
    int alive = 0;
    RefPtr<Counted> kept = makeAutoreleased<Counted>(&alive);
    makeAutoreleased<Counted>(&alive);
    EXPECT_EQ(alive, 2);
    // Draining drops the pool's references: the unkept object dies, and the kept one goes from two
    // references to one.
    drainAutoreleasePool();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    RefPtr<Counted> copy = kept;
    // The copy holds a second reference, so resetting the first pointer leaves the object alive
    // until the copy is cleared too.
    kept.reset();
    EXPECT_EQ(alive, 1);
    copy = nullptr;
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(makeAutoreleased<Refuses>(), nullptr);
}

}  // namespace

namespace {

class CountingApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        frameSize = director->getOpenGLView()->getFrameSize();
        engine::Scene* scene = engine::Scene::create();
        scene->schedule(
            [this, director](float) {
                // The count goes up before the comparison, so endAt = 3 ends the run during the
                // third frame. The default of -1 is never reached, which leaves the frame limit to
                // stop the run.
                if (++frames == endAt) director->end();
            },
            "count");
        director->runWithScene(scene);
        return launches;
    }
    bool launches = true;
    int frames = 0;
    int endAt = -1;
    engine::Size frameSize;
};

TEST(Application, HeadlessRunsTheRequestedFramesOrUntilTheEnd) {
    CountingApplication limited;
    EXPECT_EQ(engine::Application::getInstance(), &limited);
    EXPECT_EQ(limited.run({true, 5, 320, 480}), 0);
    EXPECT_EQ(limited.frames, 5);
    EXPECT_EQ(limited.frameSize, engine::Size(320, 480));
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);

    // Without a window size the frame is the design size the game gave; with neither there is no run
    // (an earlier test in this process may have given one).
    engine::Director::getInstance()->setDesignSize(engine::Size());
    CountingApplication unsized;
    EXPECT_NE(unsized.run({true, 5, 0, 0}), 0);
    EXPECT_EQ(unsized.frames, 0);
    engine::Director::getInstance()->setDesignSize(engine::Size(640, 960));
    CountingApplication ending;
    ending.endAt = 3;
    // A limit of -1 means no limit, so only the scene's call to end() stops this run. The zero
    // window size falls back to the design size set above.
    EXPECT_EQ(ending.run({true, -1, 0, 0}), 0);
    EXPECT_EQ(ending.frames, 3);
    EXPECT_EQ(ending.frameSize, engine::Size(640, 960));

    // The design size is still set, so the failure comes from the refused launch and not from a
    // missing frame size.
    CountingApplication refusing;
    refusing.launches = false;
    EXPECT_NE(refusing.run({true, 5, 0, 0}), 0);
}

// A browser drives the loop itself: one frame() per animation frame, until it reports the run over.
TEST(Application, FramesDrivenFromOutsideStopAtTheLimitOrTheEnd) {
    struct Case {
        long frames;
        int endAt;
        int expected;
    };
    // The cases are stopping at the limit, stopping through end() with no limit, and a limit of 0
    // that runs no frame at all.
    for (const Case& c : {Case{4, -1, 4}, Case{-1, 2, 2}, Case{0, -1, 0}}) {
        CountingApplication app;
        app.endAt = c.endAt;
        ASSERT_TRUE(app.start({true, c.frames, 320, 480}));
        int calls = 0;
        while (app.frame()) ++calls;
        // Asking again after the end must return false and run nothing; the frame count checked
        // next would show an extra frame.
        EXPECT_FALSE(app.frame()) << "frames " << c.frames;
        EXPECT_EQ(app.frames, c.expected) << "frames " << c.frames << ", end at " << c.endAt;
        // The call that runs the last frame already returns false, so 4 frames give 3 true
        // results. With 0 frames the first call is false, and max keeps the expected count from
        // going to -1.
        EXPECT_EQ(calls, std::max(c.expected - 1, 0));
        EXPECT_EQ(app.finish(), 0);
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    }
    CountingApplication refusing;
    refusing.launches = false;
    EXPECT_FALSE(refusing.start({true, 5, 0, 0}));
    EXPECT_FALSE(refusing.frame());
    EXPECT_EQ(refusing.frames, 0);
    EXPECT_NE(refusing.finish(), 0);
}

}  // namespace
