/*
 * Drives the main menu without a window and checks what the player would see and hear. The sound
 * tests tap the switch and listen to the rendered mix, the exit notice tests release the back key
 * and follow the menu and title as they move, and the demo tests compare the swinging hero's
 * physics state between menus. Several tests open more than one menu; each time they take the
 * fixture down and set it up again, then store the settings before the menu is built, since it
 * reads them while opening.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "MenuFixture.h"
#include "audio/AudioManager.h"
#include "engine/MenuItemToggle.h"
#include "engine/TextureCache.h"
#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "ui/ZoomButton.h"
#include "ui/mainMenuLayer.h"

namespace {

// The parameter slot that holds the sound switch: 0 is off, while 1 and the unset -1 count as on.
constexpr int SOUND_SWITCH = 0;

// The loudest sample of the mix between 0.1 s and 0.3 s from now (a change of volume takes a moment).
float loudness() {
    // At 44100 samples a second, 4410 are the first 0.1 s and 8820 the 0.2 s after it. A mix that
    // cannot be rendered gives -1, which the callers' comparison with 0.01 takes for silence.
    std::vector<float> samples;
    if (!AudioManager::renderMix(4410, &samples) || !AudioManager::renderMix(8820, &samples)) return -1;
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

class MainMenuTest : public MenuScreenTest {
  protected:
    mainMenuLayer* openMenu() { return show<mainMenuLayer>(mainMenuLayer::scene()); }
    // The switch must be the first child of musicMenu. Another kind of item there gives null,
    // which the caller asserts against.
    static engine::MenuItemToggle* toggleOf(mainMenuLayer* menu) {
        return dynamic_cast<engine::MenuItemToggle*>(menu->musicMenu->getChildren().front());
    }
};

// The toggle's index runs opposite to the stored value: index 0 shows sound on, index 1 shows it
// off. In the last case a stored 0 opens on index 1 in silence, and the tap moves to index 0,
// stores 1 and brings the music back.
TEST_F(MainMenuTest, SoundToggleOpensOnTheSwitchAndStoresTheTap) {
    struct Case {
        int stored;
        unsigned shown;
        int storedAfterTap;
    };
    // -1: never set, which counts as on.
    const Case cases[] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The framework has already set the fixture up once, so each case first takes that down.
        // The framework's own TearDown then ends the last case.
        TearDown();
        SetUp();
        GameState::sharedGameState()->setParams(SOUND_SWITCH, c.stored);
        mainMenuLayer* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        engine::MenuItemToggle* toggle = toggleOf(menu);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->getSelectedIndex(), c.shown);
        EXPECT_EQ(loudness() > 0.01f, c.shown == 0);

        tap(toggle);
        EXPECT_EQ(toggle->getSelectedIndex(), 1 - c.shown);
        EXPECT_EQ(AudioManager::getGlobalVolume(), static_cast<float>(c.storedAfterTap));
        // The music follows at once.
        EXPECT_EQ(loudness() > 0.01f, c.storedAfterTap == 1);
        EXPECT_EQ(reloaded()->getParams(SOUND_SWITCH), c.storedAfterTap);
    }
}

// Version type 3 keeps more games in the column and shows only the about button of the lower-left row.
TEST_F(MainMenuTest, TheVersionTypeChoosesTheButtons) {
    ASSERT_EQ(GameManager::sharedGameManager()->getVerType(), 3);
    mainMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->moreGamesButton->isVisible());
    engine::Menu* row = nullptr;
    for (engine::Node* child : menu->getChildren()) {
        auto* candidate = dynamic_cast<engine::Menu*>(child);
        // The row is found by elimination: it is the menu among the children that is neither of
        // the two the layer names.
        if (candidate && candidate != menu->mainMenu && candidate != menu->musicMenu) row = candidate;
    }
    ASSERT_NE(row, nullptr);
    std::vector<bool> shown;
    for (engine::Node* item : row->getChildren()) shown.push_back(item->isVisible());
    // The about button is the third item in the row.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    tap(row->getChildren()[2]);
    EXPECT_EQ(traced("sound", "audio/click.mp3").size(), 1u);
}

class ExitNoticeTest : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        menu_ = openMenu();
        ASSERT_NE(menu_, nullptr);
        // The menu and title move in when the screen opens. Their resting places can only be
        // recorded once that is over, and the tests rely on them. A failed ASSERT in SetUp keeps
        // the test body from running.
        frames(40);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        ASSERT_EQ(menu_->mainMenu->getPosition(), engine::Vec2(320, 0.3f * win.height));
        titleAtRest_ = menu_->titleSprite->getPosition();
    }
    // Back released, then time for the menu and title to get where they go.
    void backAndWait() {
        releaseBack();
        frames(40);
    }
    bool noticeShown() const {
        return menu_->exitNotice->isVisible() && menu_->exitYesButton->isVisible() &&
               menu_->exitNoButton->isVisible();
    }
    bool noticeHidden() const {
        return !menu_->exitNotice->isVisible() && !menu_->exitYesButton->isVisible() &&
               !menu_->exitNoButton->isVisible();
    }
    // `menuY` is a fraction of the window height: in a window 960 high, 0.3 is 288 and -0.32 is
    // 307.2 below the bottom edge.
    void expectMenuAt(float menuY, engine::Vec2 title) const {
        const float h = engine::Director::getInstance()->getWinSize().height;
        EXPECT_EQ(menu_->mainMenu->getPosition(), engine::Vec2(320, menuY * h));
        EXPECT_EQ(menu_->titleSprite->getPosition(), title);
    }
    // The comma at the end of the pattern closes the number, so code 52 does not match a longer
    // code such as 520.
    size_t backQueries() const { return traced("host", "\"call\":\"hasGS\",\"code\":52,").size(); }
    size_t interstitialAsks() const { return traced("host", "\"call\":\"geneAD\",\"code\":3,").size(); }

    mainMenuLayer* menu_ = nullptr;
    engine::Vec2 titleAtRest_;
};

// The first release builds the notice but leaves it hidden, and each later one turns it over. Only
// that first release asks for an interstitial, while each release asks the host about the key.
TEST_F(ExitNoticeTest, BackKeyBuildsThenShowsAndHidesTheNotice) {
    const float h = engine::Director::getInstance()->getWinSize().height;
    backKey(true);
    // Pressing the key alone does nothing; the release is what counts.
    EXPECT_EQ(backQueries(), 0u);

    backAndWait();
    EXPECT_EQ(backQueries(), 1u);
    EXPECT_EQ(interstitialAsks(), 1u);
    ASSERT_NE(menu_->exitNotice, nullptr);
    ASSERT_NE(menu_->exitYesButton, nullptr);
    ASSERT_NE(menu_->exitNoButton, nullptr);
    EXPECT_TRUE(noticeHidden());
    expectMenuAt(0.3f, titleAtRest_);

    backAndWait();
    EXPECT_TRUE(noticeShown());
    expectMenuAt(-0.32f, engine::Vec2(320, 1.2f * h));
    // Off screen but still enabled.
    EXPECT_TRUE(menu_->playButton->isEnabled());

    backAndWait();
    EXPECT_TRUE(noticeHidden());
    // After the notice closes, the menu settles at 0.32 of the height, not at the 0.3 it opened
    // with. The title returns to its old place.
    expectMenuAt(0.32f, titleAtRest_);

    backAndWait();
    EXPECT_TRUE(noticeShown());
    tap(menu_->exitNoButton);
    frames(40);
    EXPECT_TRUE(noticeHidden());
    expectMenuAt(0.32f, titleAtRest_);

    // Four releases make four queries: closing the notice with the No button does not ask the
    // host.
    EXPECT_EQ(backQueries(), 4u);
    EXPECT_EQ(interstitialAsks(), 1u);
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
}

// When the host answers 1 it has dealt with the key, so the notice is not even built and the menu
// stays where it opened.
TEST_F(ExitNoticeTest, TheHostMayTakeTheBackKey) {
    answer("hasGS.52 = 1");
    for (int i = 0; i < 3; ++i) backAndWait();
    EXPECT_EQ(backQueries(), 3u);
    EXPECT_EQ(interstitialAsks(), 0u);
    EXPECT_EQ(menu_->exitNotice, nullptr);
    expectMenuAt(0.3f, titleAtRest_);
}

TEST_F(ExitNoticeTest, YesQuits) {
    // Two releases are needed, one to build the notice and one to show it, before its button can
    // be tapped.
    backAndWait();
    backAndWait();
    tap(menu_->exitYesButton);
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

struct DemoState {
    b2Vec2 position;
    b2Vec2 velocity;
    float angle;
};

class DemoTest : public MainMenuTest {
  protected:
    // A new main menu, its demo settled from a clean step account, after frames of the given lengths.
    DemoState after(const std::vector<double>& frameSeconds, Settling settling = Settling::AtOnce) {
        TearDown();
        SetUp();
        // The account of time not yet stepped outlives a menu. A remainder from an earlier one
        // could add a step here and spoil the comparison.
        mainMenuLayer::stepAccumulator() = 0;
        engine::Scene* scene = mainMenuLayer::scene(settling);
        engine::Director* director = engine::Director::getInstance();
        director->runWithScene(scene);
        auto* menu = dynamic_cast<mainMenuLayer*>(scene->getChildren().front());
        if (!menu || !menu->role) return {};
        // A settler exists only when settling during the fade was asked for, and its work must be
        // over by the end of the given frames.
        EXPECT_EQ(menu->settler != nullptr, settling == Settling::DuringFade);
        if (menu->settler) {
            EXPECT_TRUE(menu->settler->ranOnWorker());
        }
        // Frames are drawn with their exact lengths, as the number of steps taken depends on them.
        for (double seconds : frameSeconds) director->drawScene(seconds);
        if (menu->settler) {
            EXPECT_TRUE(menu->settler->isFinished());
        }
        const b2Body* hero = menu->role->body;
        return {hero->GetPosition(), hero->GetLinearVelocity(), hero->GetAngle()};
    }
};

// The demo steps 1/60 s at a time; a frame longer than five steps takes one.
TEST_F(DemoTest, ALongFrameTakesOneStep) {
    struct Case {
        double frame;
        int steps;
    };
    // At 1/60 s a step, 0.05 s is three steps and 0.07 s is 4.2, of which four are taken. 0.1 s
    // would be six, more than the five allowed, so it takes one.
    const Case cases[] = {{1.0 / 60, 1}, {0.05, 3}, {0.07, 4}, {0.1, 1}, {0.5, 1}, {3.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const DemoState once = after({c.frame});
        const DemoState stepped = after(std::vector<double>(c.steps, 1.0 / 60));
        const DemoState oneMore = after(std::vector<double>(c.steps + 1, 1.0 / 60));
        EXPECT_EQ(once.position, stepped.position);
        EXPECT_EQ(once.velocity, stepped.velocity);
        EXPECT_EQ(once.angle, stepped.angle);
        // One step more must move the hero. Otherwise a resting hero would pass the comparisons
        // above with any number of steps.
        EXPECT_NE(once.position, oneMore.position);
    }
}

// Faded in, the menu settles its demo on a worker while the fade runs: the same swing as settled at once.
TEST_F(DemoTest, AFadedInMenuSettlesOnAWorkerToTheSameSwing) {
    // A single frame is the tightest case: the worker's result must be in place by the end of it.
    // Forty frames show that the two swings also stay together afterwards.
    for (const std::vector<double>& frames :
         {std::vector<double>{1.0 / 60}, std::vector<double>(40, 1.0 / 60)}) {
        const DemoState atOnce = after(frames);
        const DemoState duringFade = after(frames, Settling::DuringFade);
        EXPECT_EQ(atOnce.position, duringFade.position);
        EXPECT_EQ(atOnce.velocity, duringFade.velocity);
        EXPECT_EQ(atOnce.angle, duringFade.angle);
    }
}

// At the 5 s tick the hero is pushed along its swing and blinks; a menu without the tick only swings.
TEST_F(DemoTest, EveryFiveSecondsAPushAlongTheSwingAndABlink) {
    struct Run {
        float velocityAtTick;
        float velocityAfter;
    };
    auto run = [&](bool ticking) -> Run {
        TearDown();
        SetUp();
        mainMenuLayer::stepAccumulator() = 0;
        mainMenuLayer* menu = openMenu();
        if (!menu || !menu->role) return {};
        // Without clockIt this menu is the control: any difference between the two runs comes from
        // the tick.
        if (!ticking) menu->unschedule("clockIt");
        // At 60 frames a second, 290 frames end at 4.83 s, just before the tick, and 20 more end
        // at 5.17 s, just after it. The one action then running is the blink.
        frames(290);
        EXPECT_EQ(menu->role->getNumberOfRunningActions(), 0);
        const float atTick = menu->role->body->GetLinearVelocity().x;
        frames(20);
        EXPECT_EQ(menu->role->getNumberOfRunningActions(), ticking ? 1 : 0);
        return {atTick, menu->role->body->GetLinearVelocity().x};
    };
    const Run pushed = run(true);
    const Run swinging = run(false);
    // The runs must be identical up to the tick, or the difference after it would say nothing
    // about the push.
    ASSERT_EQ(pushed.velocityAtTick, swinging.velocityAtTick);
    // The sign turns a gain along the swing positive in either direction. Moving left at -1.0, a
    // pushed -1.5 against a free -1.2 gives -0.3 * -1 = 0.3.
    const float gained =
        (pushed.velocityAfter - swinging.velocityAfter) * (pushed.velocityAtTick > 0 ? 1 : -1);
    EXPECT_GT(gained, 0.1f);
}

TEST_F(DemoTest, TheRopeWearsTheStoredSkinAndTheHeroItsDress) {
    struct Case {
        int skin;
        const char* image;
        int glasses;
        int headphones;
    };
    // Skin numbers start at 0 and image numbers at 1: skin 2 is rope3.png, and skin 0 is rope.png
    // with no number.
    const Case cases[] = {{0, "rope.png", 0, 0}, {2, "rope3.png", 1, 0}, {7, "rope8.png", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        TearDown();
        SetUp();
        GameState* state = GameState::sharedGameState();
        state->ropeSkin = c.skin;
        state->wearGlasses = c.glasses;
        state->wearHeadphones = c.headphones;
        mainMenuLayer* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        engine::Texture2D* skin = texture(c.image);
        int segments = 0;
        // Counting the segments matters as much as their texture: with no segments found, the
        // check inside would never run.
        forEachBodySprite(*menu->world, [&](b2Body&, Box2DSprite& sprite) {
            if (sprite.kind() != Kind::ROPE_SEGMENT) return;
            ++segments;
            EXPECT_EQ(sprite.getTexture(), skin);
        });
        EXPECT_EQ(segments, 20);
        EXPECT_EQ(menu->role->glassesSprite->isVisible(), c.glasses == 1);
        EXPECT_EQ(menu->role->headphoneSprite->isVisible(), c.headphones == 1);
        // The dress has to follow the hero's place and angle even in the cases where it is hidden.
        EXPECT_EQ(menu->role->glassesSprite->getPosition(), menu->role->getPosition());
        EXPECT_EQ(menu->role->headphoneSprite->getRotation(), menu->role->getRotation());
    }
}

}  // namespace
