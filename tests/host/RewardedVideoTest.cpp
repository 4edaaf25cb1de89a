/*
 * Checks how a rewarded video is requested and waited for, on the headless desktop host. A request
 * sends code 6 and a tracking event, then a timer on the asking layer polls code 9 until the
 * answer decides or the wait runs out. Tests script the answers, step the director by hand and
 * read the result from the traced events and from the frames at which the reward ran. The wait
 * belongs to the layer, so it blocks a second request there and ends when the layer goes.
 */
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "app/GameManager.h"
#include "engine/Engine.h"
#include "host/RewardedVideo.h"

namespace {

// A headless director running a scene with one layer that asks for videos.
class RewardedVideoTest : public DesktopFixture {
  protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // Needed although a new fixture starts empty: one test calls SetUp() again for each of its
        // cases.
        grantedAtFrame_.clear();
        scene_ = engine::Scene::create();
        layer_ = engine::Layer::create();
        scene_->addChild(layer_);
        director()->runWithScene(scene_);
        director()->stepFrame();
    }
    bool request(engine::Node* layer, const char* name = "game skip", float value = 7.0f) {
        // The reward only notes its frame, so the size of the list tells how often it ran.
        return host::requestRewardedVideo(layer, name, value, [this] { grantedAtFrame_.push_back(frame()); });
    }
    // "ad_wait" has to match the key under which the request schedules its polling; with another
    // key runWait() would stop at once with 0 frames.
    bool waiting() const { return layer_->isScheduled("ad_wait"); }
    static long frame() { return engine::Director::getInstance()->getTotalFrames(); }
    // Runs frames while the wait lasts (at most `limit`); answers the frames run.
    long runWait(long limit = 10000) {
        // The limit stops a wait that never ends. The longest one tested, 1201 polls of about six
        // frames, takes some 7206 frames and fits under the default.
        long start = frame();
        while (waiting() && frame() - start < limit) engine::Director::getInstance()->stepFrame();
        return frame() - start;
    }
    static int count(const Events& events, const std::string& part) {
        int found = 0;
        // Counts the events that contain `part`, each once, however often it occurs in them.
        for (const std::string& event : events) found += event.find(part) != std::string::npos;
        return found;
    }

    engine::Scene* scene_ = nullptr;
    engine::Layer* layer_ = nullptr;
    std::vector<long> grantedAtFrame_;
};

// The trailing comma ends the number, so no longer code that starts with 9 can match.
const std::string kPoll = "\"call\":\"geneAD\",\"code\":9,";

TEST_F(RewardedVideoTest, AsksForTheVideoThenPollsUntilTheHostDecides) {
    struct Case {
        const char* answers;
        int polls;
        bool granted;
    };
    // Answers 0 and 1 keep the wait going, 3 grants the reward, 2 and -1 end it without one. So
    // `1*5, 0*5, 3` takes 5 + 5 + 1 = 11 polls. A host that answers 0 forever is given up after
    // 1201 polls, about 120 s. The empty text leaves the desktop default, 30 zeros and then the
    // grant.
    const Case cases[] = {
        {"geneAD.9 = 2", 1, false},           {"geneAD.9 = -1", 1, false},
        {"geneAD.9 = 1*5, 0*5, 3", 11, true}, {"geneAD.9 = 0*300, 3", 301, true},
        {"geneAD.9 = 0", 1201, false},        {"", 31, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // Gives each case a new director and an empty trace. The pair stays balanced, because the
        // framework's own SetUp() came before it and its TearDown() follows the last case.
        TearDown();
        SetUp();
        answer(c.answers);
        ASSERT_TRUE(request(layer_, "choose rope", 2.0f));
        long frames = runWait();
        // One poll every 0.1 s: six frames of 1/60 s, give or take the last frame's rounding.
        EXPECT_GE(frames, 6L * c.polls);
        EXPECT_LE(frames, 6L * c.polls + 6);
        // A further second has room for ten polls, so a timer that was not stopped would raise the
        // counts below.
        for (int extra = 0; extra < 60; ++extra) engine::Director::getInstance()->stepFrame();
        Events events = hostEvents();
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0], "\"call\":\"geneAD\",\"code\":6,\"answer\":0");
        EXPECT_EQ(
            events[1],
            "\"call\":\"trackEvent\",\"category\":\"ADManager\",\"action\":\"VideoAD\",\"name\":\"choose "
            "rope\",\"value\":2");
        EXPECT_EQ(count(events, kPoll), c.polls);
        EXPECT_EQ(grantedAtFrame_.size(), c.granted ? 1u : 0u);
    }
}

TEST_F(RewardedVideoTest, ASecondRequestDuringAWaitIsIgnored) {
    ASSERT_TRUE(request(layer_));
    // Ten frames are enough for the first poll, so the second request comes in the middle of a
    // running wait.
    engine::Director::getInstance()->stepFrames(10);
    EXPECT_FALSE(request(layer_));
    runWait();
    EXPECT_EQ(grantedAtFrame_.size(), 1u);
    Events events = hostEvents();
    EXPECT_EQ(count(events, "\"code\":6,"), 1);
    EXPECT_EQ(count(events, "VideoAD"), 1);
    // 31 is the count of an undisturbed wait: the refused request neither restarts the polling nor
    // adds to it.
    EXPECT_EQ(count(events, kPoll), 31);
}

TEST_F(RewardedVideoTest, AnotherLayerWaitsOnItsOwn) {
    engine::Layer* other = engine::Layer::create();
    scene_->addChild(other);
    ASSERT_TRUE(request(layer_));
    ASSERT_TRUE(request(other));
    // Follows layer_ alone; the point here is that both requests were accepted and both asked the
    // host for a video.
    runWait();
    EXPECT_EQ(count(hostEvents(), "\"code\":6,"), 2);
}

// Leaving the screen ends the wait with the layer: no more polls, no reward.
TEST_F(RewardedVideoTest, TheWaitEndsWithItsLayer) {
    answer("geneAD.9 = 0");
    ASSERT_TRUE(request(layer_));
    // Ten polls at six frames each need 60 frames; the extra one allows for rounding.
    engine::Director::getInstance()->stepFrames(61);
    layer_->removeFromParent();
    // Enough frames for about a hundred more polls, yet the count has to stay at the ten made
    // before the removal.
    engine::Director::getInstance()->stepFrames(600);
    EXPECT_TRUE(grantedAtFrame_.empty());
    EXPECT_EQ(count(hostEvents(), kPoll), 10);
}

// A reward that leaves the screen (the skip button does) runs once, safely.
TEST_F(RewardedVideoTest, TheRewardMayRemoveTheLayer) {
    answer("geneAD.9 = 3");
    int rewards = 0;
    ASSERT_TRUE(host::requestRewardedVideo(layer_, "game skip", 3.0f, [&] {
        ++rewards;
        // Removes the layer from inside its own timer callback, so the wait has to be over before
        // the reward runs and must not touch the layer afterwards.
        layer_->removeFromParent();
    }));
    // Time for about twenty polls, of which only the first may happen.
    engine::Director::getInstance()->stepFrames(120);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(count(hostEvents(), kPoll), 1);
}

TEST_F(RewardedVideoTest, NoLayerNoRequest) {
    // A null layer is refused before the host is asked, so neither code 6 nor the tracking event
    // is traced.
    EXPECT_FALSE(request(nullptr));
    EXPECT_TRUE(hostEvents().empty());
}

}  // namespace
