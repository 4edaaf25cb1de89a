/*
 * Checks when a node's scheduled callbacks and per-frame updates run. The fixture puts one node in
 * a running scene, each test schedules work on it and steps the director by hand, and frame
 * numbers or call counts then show whether the work ran on time. Time moves on only with the
 * frames a test steps, so the expected frame numbers are exact.
 */
#include "EngineFixture.h"

namespace {

using namespace engine;

class SchedulerTest : public enginetest::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
        node_ = Node::create();
        scene_->addChild(node_);
    }
    // The frames (counting from 0) on which a callback ran.
    std::vector<long> firings;
    void record(float) { firings.push_back(director()->getTotalFrames()); }
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

TEST_F(SchedulerTest, IntervalTimersFireEveryIntervalOfFrameTime) {
    node_->schedule([this](float dt) { record(dt); }, 0.25f, "tick");
    EXPECT_TRUE(node_->isScheduled("tick"));
    director()->stepFrames(61);
    // A frame is 1/60 s, so 0.25 s is 15 frames: the timer first fires on the fifteenth frame,
    // number 14, and then every 15 frames. Frame 60 fires nothing.
    EXPECT_EQ(firings, (std::vector<long>{14, 29, 44, 59}));
}

TEST_F(SchedulerTest, ALongFrameFiresATimerOnceWithoutCatchingUp) {
    std::vector<float> deltas;
    node_->schedule([&](float dt) { deltas.push_back(dt); }, 0.1f, "tick");
    director()->drawScene(1.0);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_FLOAT_EQ(deltas[0], 1.0f);
    // The 0.9 s left over from the long frame is dropped and the count starts again at zero: five
    // frames make 0.083 s, and the sixth reaches 0.1 s.
    director()->stepFrames(5);
    EXPECT_EQ(deltas.size(), 1u);
    director()->stepFrame();
    EXPECT_EQ(deltas.size(), 2u);
}

TEST_F(SchedulerTest, OnceAfterADelayAndEveryFrame) {
    node_->scheduleOnce([this](float dt) { record(dt); }, 0.5f, "once");
    int everyFrame = 0;
    node_->schedule([&](float) { ++everyFrame; }, "frame");
    director()->stepFrames(90);
    EXPECT_EQ(firings, (std::vector<long>{29}));
    EXPECT_FALSE(node_->isScheduled("once"));
    EXPECT_EQ(everyFrame, 90);
}

TEST_F(SchedulerTest, UnscheduleByNameEvenFromInsideTheCallback) {
    int ticks = 0;
    node_->schedule(
        [&](float) {
            if (++ticks == 3) node_->unschedule("tick");
        },
        0.1f, "tick");
    int other = 0;
    node_->schedule([&](float) { ++other; }, 0.1f, "other");
    director()->stepFrames(60);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(other, 10);
    node_->unscheduleAllCallbacks();
    // Six frames are one whole 0.1 s interval, so a timer still scheduled would raise the count to
    // 11.
    director()->stepFrames(6);
    EXPECT_EQ(other, 10);
}

TEST_F(SchedulerTest, PausedTargetsStandStillAndResumeWhereTheyWere) {
    node_->schedule([this](float dt) { record(dt); }, 0.25f, "tick");
    director()->stepFrames(10);
    node_->pause();
    director()->stepFrames(100);
    EXPECT_TRUE(firings.empty());
    node_->resume();
    director()->stepFrames(5);
    // Ten frames before the pause and five after it make the 15 needed. The hundred paused frames
    // advance the frame number but not the timer, so it fires on 114.
    EXPECT_EQ(firings, (std::vector<long>{114}));
}

// Updates in scheduling order (by priority), all before the frame's timers.
class Recorder : public Node {
  public:
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void update(float) override { log_->push_back(name_); }

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimers) {
    std::vector<std::string> order;
    auto* first = makeAutoreleased<Recorder>(&order, "first");
    auto* second = makeAutoreleased<Recorder>(&order, "second");
    auto* early = makeAutoreleased<Recorder>(&order, "early");
    for (Node* node : {static_cast<Node*>(first), static_cast<Node*>(second), static_cast<Node*>(early)}) {
        scene_->addChild(node);
    }
    // The timer is scheduled before the updates, so its last place in the log can't come from
    // scheduling order.
    node_->schedule([&](float) { order.push_back("timer"); }, "timer");
    first->scheduleUpdate();
    second->scheduleUpdate();
    early->scheduleUpdateWithPriority(-1);
    director()->stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "first", "second", "timer"}));
}

TEST_F(SchedulerTest, NodeRemovedInsideItsOwnScheduleIsSafe) {
    int calls = 0;
    node_->schedule(
        [&](float) {
            ++calls;
            node_->removeFromParent();
        },
        "remove");
    // The first call may destroy node_, so only the scene is asked afterwards.
    director()->stepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

}  // namespace
