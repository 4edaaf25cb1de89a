/*
 * Drives the interstitial flow from GameManager::showITWrapper through the overlay it adds to a
 * running screen, one frame at a time against a recording host. The host is asked with code 3
 * first, then with code 7 while the overlay is still hidden, and code 4 goes out once the visible
 * notice has had its time. The tests cut this chain at different points and compare both the frame
 * counts and the exact order of codes.
 */
#include "GameTestSetup.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "host/adTimeLayer.h"

namespace {

// A running screen that asks for an interstitial, as the level-complete screen
// and the main menu do.
class AdTimeLayerTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Scene* scene = engine::Scene::create();
        screen = engine::Layer::create();
        scene->addChild(screen);
        engine::Director::getInstance()->runWithScene(scene);
        // The scene handed to runWithScene becomes the running one during a frame, so one is
        // stepped before a test touches the screen.
        frames(1);
    }

    adTimeLayer* overlay() const {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* found = dynamic_cast<adTimeLayer*>(child)) return found;
        }
        return nullptr;
    }

    // Steps frame by frame for `seconds`, noting on how many frames the overlay
    // was there and visible.
    struct Watched {
        int framesPresent = 0;
        int framesVisible = 0;
        // Counted from 1, and -1 as long as the overlay has been there on each frame watched.
        int framesUntilGone = -1;
    };
    Watched watch(double seconds) {
        Watched seen;
        for (int frame = 1; frame <= int(seconds * 60); ++frame) {
            frames(1);
            adTimeLayer* shown = overlay();
            if (shown) ++seen.framesPresent;
            if (shown && shown->isVisible()) ++seen.framesVisible;
            if (!shown && seen.framesUntilGone < 0) seen.framesUntilGone = frame;
        }
        return seen;
    }

    // Holds its own reference, because overlay() still reads the layer's children after a test has
    // replaced the scene.
    engine::RefPtr<engine::Layer> screen;
};

TEST_F(AdTimeLayerTest, NoInterstitialLeavesTheScreenUntouched) {
    hostCalls->adAnswers[3] = {0};
    GameManager::sharedGameManager()->showITWrapper(1, screen);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    // Two seconds are 120 frames, long enough for a late question to show up in adCodes.
    watch(2);
    EXPECT_EQ(hostCalls->adCodes, std::vector<int>{3});
}

TEST_F(AdTimeLayerTest, HostWithdrawingTheAdRemovesTheHiddenOverlay) {
    hostCalls->adAnswers[7] = {0};
    GameManager::sharedGameManager()->showITWrapper(1, screen);
    adTimeLayer* added = overlay();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getLocalZOrder(), 100);
    EXPECT_EQ(added->getMode(), 1);
    EXPECT_FALSE(added->isVisible());

    // The checks on the added pointer come before this, since the overlay leaves the screen while
    // the frames run.
    Watched seen = watch(2);
    EXPECT_EQ(seen.framesVisible, 0);
    // Code 7 is asked about a tenth of a second in, which is 6 frames at 60 per second; one more
    // is allowed for rounding.
    EXPECT_GE(seen.framesUntilGone, 6);
    EXPECT_LE(seen.framesUntilGone, 7);
    EXPECT_EQ(hostCalls->adCodes, (std::vector<int>{3, 7}));
}

TEST_F(AdTimeLayerTest, BlackNoticeForAboutASecondThenTheInterstitial) {
    GameManager::sharedGameManager()->showITWrapper(1, screen);
    adTimeLayer* added = overlay();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(added->getOpacity(), 255);

    Watched seen = watch(2);
    // The hidden tenth of a second and the visible second add up: 6 + 60 = 66 frames, with one to
    // spare.
    EXPECT_GE(seen.framesUntilGone, 66);
    EXPECT_LE(seen.framesUntilGone, 67);
    EXPECT_NEAR(seen.framesVisible, 60, 2);
    EXPECT_EQ(hostCalls->adCodes, (std::vector<int>{3, 7, 4}));
    EXPECT_EQ(GameManager::sharedGameManager()->interstitialCount, 1);
}

TEST_F(AdTimeLayerTest, LeavingTheScreenEarlySendsNoInterstitial) {
    GameManager::sharedGameManager()->showITWrapper(1, screen);
    // 30 frames lie between the question with code 7 near frame 6 and the interstitial near frame
    // 66, so the scene is replaced while the notice is showing.
    watch(0.5);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    watch(2);
    EXPECT_EQ(hostCalls->adCount(4), 0);
    EXPECT_EQ(hostCalls->adCodes, (std::vector<int>{3, 7}));
}

}  // namespace
