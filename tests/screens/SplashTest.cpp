/*
 * Runs the splash from launch to the main menu and checks what it asks of the host, what it
 * prepares while waiting and what it leaves behind. Time is counted in frames, 60 to a second, and
 * the host's scripted answers decide when the splash may leave. Tests that loop over cases tear
 * the fixture down and set it up again, so that each case starts as a new launch.
 */
#include "ScreenFixture.h"
#include "app/Version.h"
#include "audio/AudioManager.h"
#include "engine/LabelRasterizer.h"
#include "engine/TextPreloader.h"
#include "ui/levelLayer.h"
#include "ui/splashLayer.h"

namespace {

// Codes under which the recording host counts the splash's queries: GO_ON asks whether it may
// leave, SPLASH_UP reports that it is showing.
constexpr int GO_ON = 51;
constexpr int SPLASH_UP = 91;

class SplashTest : public ScreenTest {
  protected:
    splashLayer* showSplash() { return show<splashLayer>(splashLayer::scene()); }
    // A touch that goes down and lifts in the middle of the screen, away from the privacy link.
    void tapMiddle(int times) {
        for (int i = 0; i < times; ++i) tap(engine::Vec2(0.5f * win().width, 0.5f * win().height));
    }
    // Compares the total of asks so far, so a count already reached returns 1; limit + 1 means the
    // ask never came.
    int framesUntilAsked(int code, int times, int limit) {
        return framesUntil([&] { return hostCalls->queryCount(code) >= times; }, limit);
    }
};

TEST_F(SplashTest, LeavesForTheMainMenuThreeSecondsInWhenTheHostAllows) {
    ASSERT_NE(showSplash(), nullptr);
    EXPECT_EQ(runningScreen(), "splashLayer");

    // Three seconds are 180 frames; an ask that never came would give 402 here.
    int asked = 1 + framesUntilAsked(GO_ON, 1, 400);
    EXPECT_NEAR(asked, 180, 1);
    EXPECT_EQ(runningScreen(), std::string("fade to ") + MENU);
    EXPECT_NEAR(fadeFramesTo(MENU), 30, 1);
    EXPECT_EQ(hostCalls->queryCount(GO_ON), 1);
}

TEST_F(SplashTest, StaysAndAsksAgainEveryThreeSecondsWhileTheHostSaysNo) {
    hostCalls->queryAnswers[GO_ON] = {0};
    showSplash();
    frames(60 * 10);
    EXPECT_EQ(runningScreen(), "splashLayer");
    // Asks fall at 3, 6 and 9 seconds, so ten seconds hold three.
    EXPECT_EQ(hostCalls->queryCount(GO_ON), 3);

    // The fourth answer lets the game go on.
    hostCalls->queryAnswers[GO_ON] = {1};
    // The next ask is due at 12 seconds, two from here; the 5 spare frames end well inside the
    // 30-frame fade, which must still be running when checked.
    frames(60 * 2 + 5);
    EXPECT_EQ(runningScreen(), std::string("fade to ") + MENU);
    EXPECT_EQ(hostCalls->queryCount(GO_ON), 4);
}

TEST_F(SplashTest, TellsTheHostOnceASecondInThatTheSplashIsUp) {
    showSplash();
    int told = 1 + framesUntilAsked(SPLASH_UP, 1, 120);
    EXPECT_NEAR(told, 60, 1);
    frames(60 * 5);
    EXPECT_EQ(hostCalls->queryCount(SPLASH_UP), 1);
}

TEST_F(SplashTest, TenTapsSwitchOnTheDeveloperModeNineDoNot) {
    struct Case {
        int taps;
        bool developerMode;
    };
    // Ten is a threshold, not a toggle: 14 taps leave the mode on. At two frames a tap they take
    // 28 frames, long before the ask at 180.
    for (Case c : {Case{9, false}, Case{10, true}, Case{14, true}}) {
        SCOPED_TRACE(c.taps);
        // Google Test has already run SetUp once and runs TearDown at the end, so tearing down
        // first keeps the calls paired.
        TearDown();
        SetUp();
        showSplash();
        tapMiddle(c.taps);
        EXPECT_EQ(splashLayer::tapsSinceLaunch(), c.taps);
        framesUntil([&] { return runningScreen() == MENU; }, 400);
        EXPECT_EQ(runningScreen(), MENU);
        EXPECT_EQ(GameManager::sharedGameManager()->debugMode, c.developerMode);
        EXPECT_EQ(engine::Director::getInstance()->isDisplayStats(), c.developerMode);
    }
}

TEST_F(SplashTest, TapsBeforeTheHostLetsGoStillCountWhenItDoes) {
    // Refused at 3 and 6 seconds, allowed at 9. Four taps and four seconds end near frame 248,
    // past the refusal at 180, so 4 + 6 = 10 has to add up across it.
    hostCalls->queryAnswers[GO_ON] = {0, 0, 1};
    showSplash();
    tapMiddle(4);
    frames(60 * 4);
    tapMiddle(6);
    framesUntil([&] { return runningScreen() == MENU; }, 60 * 10);
    EXPECT_EQ(hostCalls->queryCount(GO_ON), 3);
    EXPECT_TRUE(GameManager::sharedGameManager()->debugMode);
}

TEST_F(SplashTest, StoredSoundSwitchAtLaunch) {
    struct Case {
        int stored;
        int applied;
    };
    // A stored -1 becomes 1, sound on; 0 and 1 are kept.
    for (Case c : {Case{-1, 1}, Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        GameState::sharedGameState()->setParams(0, c.stored);
        showSplash();
        EXPECT_EQ(GameState::sharedGameState()->getParams(0), c.applied);
        EXPECT_FLOAT_EQ(AudioManager::getGlobalVolume(), float(c.applied));
        // And so it is in the file for the next launch.
        GameState::sharedGameState()->reload();
        EXPECT_EQ(GameState::sharedGameState()->getParams(0), c.applied);
    }
}

TEST_F(SplashTest, PrivacyLinkAndVersionEndAtTheRightOfTheScreen) {
    splashLayer* splash = showSplash();
    engine::Label* version =
        labelWithText(splash, std::string("Ver ") + app::versionNumber() + " (" + app::versionDate() + ")");
    engine::Label* privacy = labelWithText(splash, "Privacy Policy");
    ASSERT_NE(version, nullptr);
    ASSERT_NE(privacy, nullptr);
    // The lookup uses the app's own version functions; this literal pins their values and has to
    // change with them.
    EXPECT_EQ(version->getString(), "Ver 5.75.1 (20261008)");
    EXPECT_EQ(version->getColor(), engine::Color3B(100, 100, 100));
    EXPECT_FLOAT_EQ(version->getFontSize(), 16);

    const float rightEdge = 0.99f * win().width;
    EXPECT_NEAR(version->getBoundingBox().getMaxX(), rightEdge, 0.01f);
    EXPECT_NEAR(version->getBoundingBox().getMinY(), 0.01f * win().height, 0.01f);
    // A bounding box would be relative to the label's parent, so its origin is taken to world
    // space. A link 20 high is centred 1.6 * 20 = 32 above the bottom margin.
    engine::Rect link(privacy->convertToWorldSpace(engine::Vec2(0, 0)), privacy->getContentSize());
    EXPECT_NEAR(link.getMaxX(), rightEdge, 0.01f);
    EXPECT_NEAR(link.getMidY(), 0.01f * win().height + 1.6f * link.size.height, 0.01f);
}

TEST_F(SplashTest, PrivacyLinkOpensThePageOfTheDeviceLanguageAndIsNoDeveloperTap) {
    struct Case {
        engine::LanguageType language;
        const char* page;
    };
    for (Case c : {Case{engine::LanguageType::ENGLISH, "https://example.com/privacy"},
                   Case{engine::LanguageType::CHINESE, "https://example.com/privacy-cn"}}) {
        TearDown();
        SetUp();
        // Chosen after SetUp, which puts the language back to English.
        language.setCurrentLanguage(c.language);
        splashLayer* splash = showSplash();
        tap(middleOnScreen(labelWithText(splash, "Privacy Policy")));
        EXPECT_EQ(hostCalls->urls, std::vector<std::string>{c.page});
        EXPECT_EQ(splashLayer::tapsSinceLaunch(), 0);
    }
}

// While the splash waits, every picture of the set in the device's language is decoded for the screens to
// come, and none of the other language's (in a window; here asked for).
TEST_F(SplashTest, DecodesTheSetsPicturesInTheDevicesLanguageAhead) {
    struct Case {
        engine::LanguageType language;
        const char* shown;
        const char* notShown;
    };
    for (Case c : {Case{engine::LanguageType::ENGLISH, "play.png", "play-cn.png"},
                   Case{engine::LanguageType::CHINESE, "play-cn.png", "play.png"}}) {
        SCOPED_TRACE(c.shown);
        TearDown();
        SetUp();
        language.setCurrentLanguage(c.language);
        engine::ImagePreloader::getInstance()->setPreloadWhenHeadless(true);
        showSplash();
        engine::ImagePreloader::getInstance()->setPreloadWhenHeadless(false);
        engine::ImagePreloader::getInstance()->waitUntilDecoded();
        frames(1);
        EXPECT_TRUE(engine::ImagePreloader::getInstance()->isDone());
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        for (const char* file : {c.shown, "background_menu.png", "board9.png", "orangeanim.png"}) {
            EXPECT_NE(cache->getTextureForKey(cache->keyFor(file)), nullptr) << file;
        }
        EXPECT_EQ(cache->getTextureForKey(cache->keyFor(c.notShown)), nullptr);
        EXPECT_EQ(runningScreen(), "splashLayer");
    }
}

// While the splash waits, the chapter screen's texts are rasterised, a few a frame: building that screen
// then rasterises none, in either language.
TEST_F(SplashTest, RasterisesTheChapterScreensTextsAhead) {
    for (engine::LanguageType lang : {engine::LanguageType::ENGLISH, engine::LanguageType::CHINESE}) {
        SCOPED_TRACE(static_cast<int>(lang));
        TearDown();
        SetUp();
        language.setCurrentLanguage(lang);
        showSplash();
        // The limit stays below the 180 frames at which the splash leaves, so the texts must be
        // ready while it still shows.
        framesUntil([] { return engine::TextPreloader::getInstance()->isDone(); }, 170);
        EXPECT_EQ(runningScreen(), "splashLayer");
        engine::LabelRasterizer* rasterizer = engine::LabelRasterizer::getInstance();
        EXPECT_EQ(rasterizer->keptRenderCount(), levelLayer::textsShown().size());
        // Read before the scene is built: an unchanged count afterwards means its texts came from
        // the kept renders.
        const std::size_t rasterised = rasterizer->rasterisedCount();
        engine::RefPtr<engine::Scene> chapters = levelLayer::scene();
        EXPECT_EQ(rasterizer->rasterisedCount(), rasterised);
    }
}

TEST_F(SplashTest, LeavingRemovesTheTouchListener) {
    // This reference keeps the listener alive once the splash is gone, so its registration can
    // still be checked.
    engine::RefPtr<engine::EventListener> listener = showSplash()->touchListener.get();
    ASSERT_TRUE(listener->isRegistered());
    EXPECT_EQ(listener->getFixedPriority(), splashLayer::TOUCH_PRIORITY);
    framesUntil([&] { return runningScreen() == MENU; }, 400);
    frames(1);
    EXPECT_FALSE(listener->isRegistered());
    // Lands on the menu, where a listener left behind would count it.
    tapMiddle(1);
    EXPECT_EQ(splashLayer::tapsSinceLaunch(), 0);
}

}  // namespace
