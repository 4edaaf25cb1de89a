/*
 * Checks GameManager's rules for stars, localized image names, music and ad requests, and how
 * GameApplication picks resources and launches. The manager is a shared object, so what a test
 * sees depends on calls made earlier in it, such as the music flag or the time of the last ad
 * report. Effects are read from where they end up: the recording host for ads, the trace file for
 * music, and the director for the launch.
 */
#include <algorithm>
#include <cstring>

#include "GameTestSetup.h"
#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/GlobalTimer.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

namespace {

class GameManagerTest : public GameTest {
  protected:
    void TearDown() override {
        AudioManager::destroy();
        GameTest::TearDown();
    }
    static GameManager* manager() { return GameManager::sharedGameManager(); }

    // The files of the "music" trace events since the trace was opened.
    std::vector<std::string> musicStarted() const {
        std::vector<std::string> files;
        std::string trace = dir().read("trace.jsonl");
        for (size_t at = trace.find("\"music\""); at != std::string::npos;
             at = trace.find("\"music\"", at + 1)) {
            // Skips the 8 characters of "file":" to land on the first letter of the name, which
            // then runs to the next quote.
            size_t file = trace.find("\"file\":\"", at) + 8;
            files.push_back(trace.substr(file, trace.find('"', file) - file));
        }
        return files;
    }
};

TEST_F(GameManagerTest, StarsFollowTheScore) {
    // Each band is tested at both edges: 901 to 1000 gives three stars, 801 to 900 two and 701 to
    // 800 one. Anything else gives none, including values above 1000, so the 65535 stored for a
    // level that is open but not passed shows no stars.
    const std::pair<int, int> table[] = {{1000, 3}, {1001, 0}, {901, 3}, {900, 2},   {801, 2}, {800, 1},
                                         {701, 1},  {700, 0},  {0, 0},   {65535, 0}, {-5, 0}};
    for (auto [score, stars] : table) EXPECT_EQ(manager()->GetStarsCount(score), stars) << score;
}

TEST_F(GameManagerTest, ConstantsOfTheBuild) {
    EXPECT_EQ(GameManager::getVendorCh(), 'Q');
    EXPECT_EQ(manager()->getVerType(), 3);
    EXPECT_EQ(manager()->adjustWinSize().width, 320);
    EXPECT_EQ(manager()->adjustWinSize().height, 480);
    EXPECT_FLOAT_EQ(manager()->getGravity(), 10.0f);
    EXPECT_EQ(manager()->getBigFontSize(), 36);
    EXPECT_EQ(manager()->getInfoFontSize(), 24);
    EXPECT_EQ(manager()->getSmallFontSize(), 16);
    EXPECT_EQ(manager()->getMenuFontSize(), 24);
}

TEST_F(GameManagerTest, LocaleImageHoldsThreeResults) {
    GameApplication application;
    application.setCurrentLanguage(engine::LanguageType::ENGLISH);
    const char* name = "best_score.png";
    // Compares addresses, not text: in English the name comes back as the very pointer passed in,
    // with no copy made.
    EXPECT_EQ(GameManager::localeImage(name), name);
    EXPECT_FALSE(manager()->isCN());

    application.setCurrentLanguage(engine::LanguageType::CHINESE);
    EXPECT_TRUE(manager()->isCN());
    // In Chinese "-cn" goes in front of the extension. The result lives in storage owned by the
    // function, which keeps three results and reuses them in turn, so a caller may hold up to
    // three names at once.
    const char* first = GameManager::localeImage("best_score.png");
    const char* second = GameManager::localeImage("next.png");
    const char* third = GameManager::localeImage("menu.png");
    EXPECT_STREQ(first, "best_score-cn.png");
    EXPECT_STREQ(second, "next-cn.png");
    EXPECT_STREQ(third, "menu-cn.png");
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    // A much longer name than the others shows that the reused place can take it whole. The
    // pointer called first is not read again after this call.
    const char* fourth = GameManager::localeImage("a_rather_long_image_name_for_a_button_in_the_shop.png");
    // The fourth result takes the first one's place; the two before it stay
    // valid.
    EXPECT_STREQ(fourth, "a_rather_long_image_name_for_a_button_in_the_shop-cn.png");
    EXPECT_STREQ(second, "next-cn.png");
    EXPECT_STREQ(third, "menu-cn.png");
}

TEST_F(GameManagerTest, MusicSwitchesOnlyWhenAskedForTheOtherPiece) {
    ASSERT_TRUE(engine::Trace::getInstance()->open(dir().file("trace.jsonl")));
    // The flag is false at the start, so asking for the other piece changes nothing and starts
    // nothing. The first call with true is the one that brings music.
    manager()->playBgAudio(false);
    EXPECT_TRUE(musicStarted().empty());
    EXPECT_FALSE(manager()->menuMusicOn);

    manager()->playBgAudio(true);
    // The same request again finds the flag already set and must not restart the piece, so the
    // trace still has one entry.
    manager()->playBgAudio(true);
    EXPECT_EQ(musicStarted(), std::vector<std::string>{"audio/menubgaudio.mp3"});
    EXPECT_TRUE(manager()->menuMusicOn);

    manager()->playBgAudio(false);
    EXPECT_EQ(musicStarted(), (std::vector<std::string>{"audio/menubgaudio.mp3", "audio/bgaudio.mp3"}));
    EXPECT_FALSE(manager()->menuMusicOn);
}

TEST_F(GameManagerTest, MissingMusicStillRecordsTheSwitch) {
    // The temporary directory has no audio files, so the piece can not be found. The flag changes
    // all the same, and it is what later calls compare with.
    engine::FileUtils::getInstance()->setPackageRoot(dir().path());
    manager()->playBgAudio(true);
    EXPECT_TRUE(manager()->menuMusicOn);
}

TEST_F(GameManagerTest, AdRequestsAreCountedAndReportedEveryThirtySeconds) {
    int now = 1000;
    // The clock reads this variable, so the test moves time by assigning to it and no real waiting
    // is needed.
    GameManager::setClock([&now] { return now; });
    for (int code : {2, 2, 4, 6, 5, 3}) manager()->geneADWrapper(code);
    now = 1029;
    manager()->geneADWrapper(2);
    // 29 seconds after the first request is still too early. The first request itself sent no
    // report either, although the clock already stood at 1000.
    EXPECT_TRUE(hostCalls->events.empty());
    now = 1030;
    hostCalls->adAnswers[6] = {7};
    // The host's answer is passed back unchanged, also on the call that sends a report.
    EXPECT_EQ(manager()->geneADWrapper(6), 7);
    ASSERT_EQ(hostCalls->events.size(), 1u);
    EXPECT_EQ(hostCalls->events[0].category, "ADManager");
    EXPECT_EQ(hostCalls->events[0].action, "Shows");
    // Eight requests have been made by now. Code 2 came three times, code 4 once and code 6 twice,
    // which matches the three numbers; codes 3 and 5 are left over.
    EXPECT_EQ(hostCalls->events[0].name, "B: 3, I: 1, V: 2");
    // The sum of the three counters: 3 + 1 + 2 = 6.
    EXPECT_FLOAT_EQ(hostCalls->events[0].value, 6.0f);
    // Sending the report has not reset the counters.
    EXPECT_EQ(manager()->bannerCount, 3);
    EXPECT_EQ(manager()->interstitialCount, 1);
    EXPECT_EQ(manager()->videoCount, 2);

    // The next interval runs from the report at 1030, so 1059 is one second short and 1060 is due.
    now = 1059;
    manager()->geneADWrapper(5);
    EXPECT_EQ(hostCalls->events.size(), 1u);
    now = 1060;
    manager()->geneADWrapper(5);
    EXPECT_EQ(hostCalls->events.size(), 2u);
    EXPECT_EQ(hostCalls->adCodes, (std::vector<int>{2, 2, 4, 6, 5, 3, 2, 6, 5, 5}));
}

TEST_F(GameManagerTest, NoHostAnswersOne) {
    host::installHost(nullptr);
    // 1 lets a caller go on as if the host had agreed, whereas an answer of 0 makes the
    // interstitial flow give up.
    for (int code = 2; code <= 9; ++code) EXPECT_EQ(manager()->geneADWrapper(code), 1) << code;
}

TEST_F(GameManagerTest, ResourceSetFollowsTheFrameHeight) {
    struct Case {
        float width, height;
        const char* directory;
        float scale;
    };
    // The first two cases differ by one pixel of height at the same width: 480 still takes the
    // small set and 481 the next one. Even 2048 stays with "ipad"; the "ipadhd" set exists but is
    // not chosen for it.
    const Case cases[] = {{320, 480, "iphone", 0.5f},
                          {320, 481, "ipad", 1.0f},
                          {640, 960, "ipad", 1.0f},
                          {1536, 2048, "ipad", 1.0f},
                          {240, 320, "iphone", 0.5f}};
    for (const Case& c : cases) {
        const GameApplication::Resource& chosen =
            GameApplication::chooseResource(engine::Size(c.width, c.height));
        EXPECT_EQ(chosen.directory, c.directory) << c.height;
        EXPECT_FLOAT_EQ(GameApplication::contentScaleFactorFor(chosen), c.scale) << c.height;
    }
    EXPECT_EQ(GameApplication::largeResource.directory, "ipadhd");
}

TEST_F(GameManagerTest, LaunchSetsUpTheViewAndStartsTheFirstScene) {
    struct Case {
        int width, height;
        const char* directory;
        float scale;
    };
    for (Case c : {Case{320, 480, "iphone", 0.5f}, Case{640, 961, "ipad", 1.0f}}) {
        engine::Director* director = engine::Director::getInstance();
        // Both rounds use the one shared director, so it is reset and given the new frame size
        // before each launch.
        director->reset();
        director->initHeadless(c.width, c.height);
        // The timer must be at rest before the launch, or the check that the launch started it
        // would prove nothing.
        GlobalTimer::getInstance()->stop();
        GameApplication application;
        // Keeps a reference of its own, so the scene can be compared after the director has taken
        // it.
        engine::RefPtr<engine::Scene> first(engine::Scene::create());
        application.setFirstScene([&first] { return first.get(); });
        ASSERT_TRUE(application.applicationDidFinishLaunching());
        // The list holds this one directory. In the second round the first round's "iphone" must
        // be gone from it.
        EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), std::vector<std::string>{c.directory});
        EXPECT_FLOAT_EQ(director->getContentScaleFactor(), c.scale);
        // The design width is 640 for both frames, 320 and 640 pixels wide, because the policy
        // fixes the width.
        EXPECT_FLOAT_EQ(director->getWinSize().width, 640);
        EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
        EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
        EXPECT_FALSE(director->isDisplayStats());
        EXPECT_TRUE(GlobalTimer::getInstance()->isTicking());
        EXPECT_FLOAT_EQ(GlobalTimer::getInstance()->getInterval(), 5.0f);
        // The launch only hands the scene over; it becomes the running scene during the next
        // frame.
        frames(1);
        EXPECT_EQ(director->getRunningScene(), first.get());
        GlobalTimer::getInstance()->stop();
    }
}

TEST_F(GameManagerTest, LaunchWithoutAFirstSceneFails) {
    GameApplication application;
    application.setFirstScene([] { return nullptr; });
    EXPECT_FALSE(application.applicationDidFinishLaunching());
    // A launch that fails can have started the timer already, so it is stopped here as well.
    GlobalTimer::getInstance()->stop();
}

}  // namespace
