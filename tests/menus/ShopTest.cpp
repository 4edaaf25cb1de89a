/*
 * Drives the shop screen in a headless game by tapping at points of the window, then reads the
 * shop's own fields, the trace and the reloaded progress to see what each tap did. The paging
 * tests check that the rope skin and the dress stop at both ends; the video tests check that a
 * choice is stored after some answers of the ad call and refused after others. Tests with a table
 * of cases relaunch the game for each one, so no case sees another's progress or trace. Time comes
 * from a clock the fixture holds, and a separate fixture compares how the rope swings after two
 * ways of settling it.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "app/SceneRegistry.h"
#include "engine/TextureCache.h"
#include "scene/Box2DSprite.h"
#include "ui/SceneChange.h"
#include "ui/ZoomButton.h"
#include "ui/mainMenuLayer.h"
#include "ui/shopLayer.h"

namespace {

class ShopTest : public MenuScreenTest {
  protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        now_ = 1000;
        // The clock reads the member at each call, so a test moves the game's time by assigning
        // now_. A relaunch inside a test comes through here too and starts again at 1000.
        GameManager::setClock([this] { return now_; });
    }
    shopLayer* openShop() { return show<shopLayer>(shopLayer::scene()); }

    // A finger down and up at a point of the 640 x 960 window.
    static void tapAt(float x, float y) { tap(engine::Vec2(640 * x, win().height * y)); }
    // Taps left and right of the middle page back and forward, the rope at 0.4 of the height and
    // the dress at 0.7. In a window 960 high, ropePrev lands on (128, 384) and dressNext on (512,
    // 672).
    static void ropePrev() { tapAt(0.2f, 0.4f); }
    static void ropeNext() { tapAt(0.8f, 0.4f); }
    static void dressPrev() { tapAt(0.2f, 0.7f); }
    static void dressNext() { tapAt(0.8f, 0.7f); }

    // Counts the click sounds traced so far, so the number grows over a test rather than starting
    // afresh with each tap.
    size_t clicks() const { return traced("sound", "audio/click.mp3").size(); }

    // The skins shown on the segment, by index.
    static std::vector<int> shownSkins(const Box2DSprite* segment) {
        std::vector<int> shown;
        // A slot may hold no copy at all; that counts as not shown, the same as a hidden copy.
        for (int skin = 0; skin < Box2DSprite::PLANK_COPY_SLOTS; ++skin) {
            engine::Node* copy = segment->getPlankCopy(skin);
            if (copy && copy->isVisible()) shown.push_back(skin);
        }
        return shown;
    }
    // Every segment, from the last to the first, shows `skin` alone and draws it where its body is.
    static void expectSkinShown(const shopLayer* shop, int skin) {
        // The count guards the loop itself: a chain that is empty or broken off early would
        // otherwise pass with few segments checked or none.
        int segments = 0;
        for (const Box2DSprite* s = shop->ropeEnd; s; s = s->prevSegment, ++segments) {
            EXPECT_EQ(shownSkins(s), std::vector<int>{skin});
            const b2Vec2& p = s->body->GetPosition();
            // The world is drawn at 64 units to one of Box2D's, so a body at (5, 7.5) needs its
            // copy at (320, 480).
            EXPECT_EQ(s->getPlankCopy(skin)->getPosition(), engine::Vec2(p.x * 64, p.y * 64));
        }
        EXPECT_EQ(segments, shopLayer::ROPE_SEGMENTS);
    }

    // What the game's clock reads; the tests move it by hand.
    int now_ = 0;
};

// Every body of the shop's world: position, velocity, angle and spin.
using Swing = std::vector<std::array<float, 6>>;

// Runs the shop for a number of frames and records the state of its whole world, so that two ways
// of settling the rope can be compared. An empty swing means that the run failed.
class ShopDemoTest : public ShopTest {
  protected:
    // The shop the factory makes, faded in from a plain scene, after that many frames; `settling` is how
    // its rope is expected to settle.
    Swing swingAfter(const app::SceneFactory& factory, Settling settling, int count) {
        // The framework has already called SetUp and will call TearDown at the end, so a relaunch
        // tears down first to keep the two paired.
        TearDown();
        SetUp();
        director()->runWithScene(engine::Scene::create());
        frames(1);
        // The accumulator belongs to the class, not to one shop, so a remainder from the run
        // before would shift when this run's physics steps fall and the swings would differ.
        shopLayer::stepAccumulator() = 0;
        engine::Scene* scene = factory ? factory() : nullptr;
        if (!scene || scene->getChildren().empty()) return {};
        auto* shop = dynamic_cast<shopLayer*>(scene->getChildren().front());
        if (!shop || !fadeToScene(scene)) return {};
        // Only a shop settling during the fade has a settler. Without this check both runs could
        // settle in the same way and the comparison would prove nothing.
        EXPECT_EQ(shop->settler != nullptr, settling == Settling::DuringFade);
        if (shop->settler) {
            EXPECT_TRUE(shop->settler->ranOnWorker());
        }
        frames(count);
        // Until finished the world is the worker's.
        if (shop->settler && !shop->settler->isFinished()) {
            ADD_FAILURE() << "still settling";
            return {};
        }
        Swing swing;
        // Swings are compared with exact float equality and in list order, so both runs must
        // create their bodies in the same order and take the same steps.
        for (const b2Body* body = shop->world->GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2& p = body->GetPosition();
            const b2Vec2& v = body->GetLinearVelocity();
            swing.push_back({p.x, p.y, v.x, v.y, body->GetAngle(), body->GetAngularVelocity()});
        }
        return swing;
    }
};

// A tap at either end clicks but leaves the skin alone: one click for the tap before skin 0, seven
// for the steps up to skin 7 and one for the tap past it make nine.
TEST_F(ShopTest, PagingStaysWithinTheEightSkins) {
    shopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->ropeEnd, nullptr);
    expectSkinShown(shop, 0);
    ropePrev();
    frames(1);
    EXPECT_EQ(shop->ropeIndex, 0);
    EXPECT_EQ(clicks(), 1u);
    expectSkinShown(shop, 0);
    for (int skin = 1; skin <= 7; ++skin) {
        ropeNext();
        frames(1);
        EXPECT_EQ(shop->ropeIndex, skin);
    }
    expectSkinShown(shop, 7);
    ropeNext();
    frames(1);
    EXPECT_EQ(shop->ropeIndex, 7);
    EXPECT_EQ(clicks(), 9u);
    expectSkinShown(shop, 7);
}

// A stored skin out of range (a damaged progress file) counts as the first.
TEST_F(ShopTest, TheStoredSkinOpensTheShop) {
    struct Case {
        int stored;
        int shown;
    };
    // Skin 7 is the last valid index, so 8 and -3 both fall back to 0.
    const Case cases[] = {{5, 5}, {7, 7}, {8, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        GameState::sharedGameState()->ropeSkin = c.stored;
        shopLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->ropeIndex, c.shown);
        expectSkinShown(shop, c.shown);
        EXPECT_TRUE(shop->ropeMarker->isVisible());
    }
}

// The rope jumps when the skin changes, but not again within the next second.
TEST_F(ShopTest, ASkinChangeKicksTheRopeAtMostOnceInTwoSeconds) {
    shopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    frames(60);
    b2Body* last = shop->ropeEnd->body;
    // Compares the velocity of the rope's last body just before and just after the tap; a change
    // longer than 10 is taken for the kick, well apart from ordinary swinging.
    auto kicked = [&](void (*page)()) {
        const b2Vec2 before = last->GetLinearVelocity();
        page();
        return (last->GetLinearVelocity() - before).Length() > 10;
    };
    struct Step {
        int now;
        void (*page)();
        int skin;
        bool kick;
    };
    // After the kick at 1000, the changes at 1000 and 1001 give none and the one at 1002 kicks
    // again. The tap at 1010 finds skin 0 already shown, so it neither kicks nor starts a new
    // wait: the next tap, still at 1010, does kick. That one holds back 1011 but not 1012.
    const Step steps[] = {{1000, ropeNext, 1, true},  {1000, ropeNext, 2, false}, {1001, ropePrev, 1, false},
                          {1002, ropePrev, 0, true},  {1010, ropePrev, 0, false}, {1010, ropeNext, 1, true},
                          {1011, ropeNext, 2, false}, {1012, ropeNext, 3, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.skin);
        now_ = step.now;
        EXPECT_EQ(kicked(step.page), step.kick);
        EXPECT_EQ(shop->ropeIndex, step.skin);
        frames(6);
    }
}

// Faded in, the shop settles its rope on a worker while the fade runs: the same swing as settled at once.
TEST_F(ShopDemoTest, AFadedInShopSettlesOnAWorkerToTheSameSwing) {
    const app::SceneFactory atOnce = [] { return shopLayer::scene(); };
    const app::SceneFactory faded = [] { return shopLayer::scene(Settling::DuringFade); };
    // The fade's first frame starts it, the next one updates the shop for the first time.
    for (int count : {2, 40}) {
        SCOPED_TRACE(count);
        const Swing settled = swingAfter(atOnce, Settling::AtOnce, count);
        // Two failed runs would both be empty and compare equal, so the first must hold bodies.
        EXPECT_FALSE(settled.empty());
        EXPECT_EQ(swingAfter(faded, Settling::DuringFade, count), settled);
    }
}

// The choice is traced as skin 1 whatever the answer, but the progress changes only in the granted
// cases. The marker follows the stored skin, not the shown one: it is hidden on skin 2 and back on
// skin 1 only if that was granted.
TEST_F(ShopTest, AWatchedVideoStoresTheSkinAndShowsTheMarker) {
    struct Case {
        const char* answers;
        bool granted;
    };
    const Case cases[] = {{"geneAD.9 = 3", true},
                          {"geneAD.9 = 0, 1, 3", true},
                          {"geneAD.9 = 2", false},
                          {"geneAD.9 = -1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        TearDown();
        SetUp();
        answer(c.answers);
        shopLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(shop->ropeMarker->isVisible());
        ropeNext();
        EXPECT_FALSE(shop->ropeMarker->isVisible());
        tap(shop->ropeChooseButton);
        frames(60);
        // The wait for the video must have ended by now, in the refused cases as well.
        EXPECT_FALSE(shop->isScheduled("ad_wait"));
        EXPECT_EQ(traced("host", "\"name\":\"choose rope\",\"value\":1").size(), 1u);
        EXPECT_EQ(reloaded()->ropeSkin, c.granted ? 1 : 0);
        EXPECT_EQ(shop->ropeMarker->isVisible(), c.granted);
        ropeNext();
        EXPECT_FALSE(shop->ropeMarker->isVisible());
        ropePrev();
        EXPECT_EQ(shop->ropeMarker->isVisible(), c.granted);
    }
}

// Looks for a direct child drawn with the badge's texture. Textures are compared by pointer, which
// works because the cache hands out one texture for one file name.
bool carriesVideoBadge(engine::Node* button) {
    engine::Texture2D* badge = engine::TextureCache::getInstance()->addImage("video.png");
    for (engine::Node* child : button->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTexture() == badge) return true;
    }
    return false;
}

TEST_F(ShopTest, ChooseButtonsNeedAVideo) {
    struct Case {
        const char* answers;
        bool offered;
    };
    const Case cases[] = {
        {"", true}, {"geneAD.8 = 1", true}, {"geneAD.8 = 0", false}, {"geneAD.8 = 2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        TearDown();
        SetUp();
        answer(c.answers);
        shopLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        // Both buttons are tapped, yet the trace must end with a single call of code 6 where a
        // video is offered, and none where the buttons are disabled.
        for (ZoomButton* button : {shop->ropeChooseButton, shop->dressChooseButton}) {
            EXPECT_EQ(button->isEnabled(), c.offered);
            EXPECT_EQ(carriesVideoBadge(button), c.offered);
            tap(button);
            frames(1);
        }
        EXPECT_EQ(traced("host", "\"call\":\"geneAD\",\"code\":6,").size(), c.offered ? 1u : 0u);
    }
}

TEST_F(ShopTest, TheDressPageOpensOnTheWornDress) {
    struct Case {
        int glasses;
        int headphones;
        int dress;
    };
    // The dress index is glasses plus twice headphones, so both worn give 1 + 2 = 3.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dress);
        TearDown();
        SetUp();
        GameState* state = GameState::sharedGameState();
        state->wearGlasses = c.glasses;
        state->wearHeadphones = c.headphones;
        shopLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->dressIndex, c.dress);
        EXPECT_TRUE(shop->dressMarker->isVisible());
        EXPECT_EQ(shop->role->glassesSprite->isVisible(), c.glasses == 1);
        EXPECT_EQ(shop->role->headphoneSprite->isVisible(), c.headphones == 1);
        // Dress 3 is the last and paging forward would stay on it, so that case leaves by paging
        // back.
        c.dress == 3 ? dressPrev() : dressNext();
        EXPECT_FALSE(shop->dressMarker->isVisible());
    }
}

TEST_F(ShopTest, DressPagingAndAWatchedVideo) {
    answer("geneAD.9 = 3");
    GameManager::sharedGameManager()->currentLevel = 7;
    shopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const struct {
        void (*page)();
        int dress;
        bool glasses;
        bool headphones;
    } steps[] = {{dressPrev, 0, false, false},
                 {dressNext, 1, true, false},
                 {dressNext, 2, false, true},
                 {dressNext, 3, true, true},
                 {dressNext, 3, true, true}};
    for (const auto& step : steps) {
        step.page();
        EXPECT_EQ(shop->dressIndex, step.dress);
        EXPECT_EQ(shop->role->glassesSprite->isVisible(), step.glasses);
        EXPECT_EQ(shop->role->headphoneSprite->isVisible(), step.headphones);
    }
    EXPECT_EQ(clicks(), 5u);
    // Paging only tries the dress on: the role wears both by now, while the stored progress still
    // has neither until the video has been watched.
    EXPECT_EQ(reloaded()->wearGlasses, 0);
    tap(shop->dressChooseButton);
    frames(60);
    EXPECT_EQ(traced("host", "\"name\":\"game skip\",\"value\":7").size(), 1u);
    GameState* state = reloaded();
    EXPECT_EQ(state->wearGlasses, 1);
    EXPECT_EQ(state->wearHeadphones, 1);
    EXPECT_TRUE(shop->dressMarker->isVisible());
}

TEST_F(ShopTest, BackLeadsToTheMainMenu) {
    // Registered once before the loop, since going back changes to this scene by name; the
    // registration has to outlast the relaunches.
    app::registerScene("menu", [] { return mainMenuLayer::scene(); });
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        TearDown();
        SetUp();
        shopLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        if (byKey) {
            releaseBack();
        } else {
            // tapAt takes fractions, so these divisions give the point (42, 42) in a window 960
            // high.
            tapAt(42.0f / 640, 42.0f / 960);
        }
        frames(60);
        EXPECT_EQ(traced("scene", "mainMenuLayer").size(), 1u);
    }
}

}  // namespace
