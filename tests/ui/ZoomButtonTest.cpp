/*
 * Checks how the button reacts to touch and how its label, stars and images are set up by the
 * different factory functions. The touch tests place a button in a menu on a running scene,
 * because both the touches and the scaling need one, and then step a few frames at a time. The
 * others create a button and read its public fields directly, without a scene. The scale at rest
 * is the shared state to watch: a press grows the button to 1.2 times that value, and a release
 * returns to it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Menu.h"
#include "engine/TextureCache.h"
#include "ui/ZoomButton.h"

namespace {

class ZoomButtonTest : public UiTest {
  protected:
    // One button in a menu in the middle of the window, on the running scene.
    ZoomButton* place(ZoomButton* button) {
        engine::Scene* scene = engine::Scene::create();
        engine::Menu* menu = engine::Menu::createWithItem(button);
        // The menu sits in the middle of the window with a single item, so a touch at (320, 480)
        // hits the button.
        menu->setPosition(320, 480);
        scene->addChild(menu);
        show(scene);
        return button;
    }
    static engine::Texture2D* starTexture(const ZoomButton* button, int i) {
        auto* star = button->stars[i];
        // A missing star gives null, so the texture comparison fails instead of following a null
        // pointer.
        return star ? star->getTexture() : nullptr;
    }
    static void expectColor(const engine::Color3B& color, int r, int g, int b) {
        EXPECT_EQ(color.r, r);
        EXPECT_EQ(color.g, g);
        EXPECT_EQ(color.b, b);
    }
};

TEST_F(ZoomButtonTest, GrowsWhilePressedAndShrinksBackWhenReleased) {
    int pressed = 0;
    ZoomButton* button = place(
        ZoomButton::itemFromNormalImage4("next.png", "next_focus.png", [&](engine::Ref*) { ++pressed; }));
    // The button rests at 0.8, so the pressed size is 0.8 x 1.2 = 0.96. The growth is relative to
    // the resting scale, not to 1.
    button->setScale(0.8f);
    const engine::Vec2 centre(320, 480);

    touch(engine::TouchPhase::BEGAN, centre);
    // After 3 frames the growth is under way but not finished; after 7, about 0.12 s, it has
    // ended. The tests below rely on the same two counts.
    frames(3);
    EXPECT_GT(button->getScale(), 0.8f);
    EXPECT_LT(button->getScale(), 0.96f);
    frames(4);
    EXPECT_FLOAT_EQ(button->getScale(), 0.96f);
    EXPECT_FLOAT_EQ(button->restScale, 0.8f);

    touch(engine::TouchPhase::ENDED, centre);
    // The callback runs with the release itself, before the button has shrunk back.
    EXPECT_EQ(pressed, 1);
    frames(7);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
}

// A press during the release grows from wherever the release got to, to the same 0.96.
TEST_F(ZoomButtonTest, APressDuringTheReleaseGrowsToTheSameSize) {
    ZoomButton* button = place(ZoomButton::itemFromNormalImage4("next.png", "next_focus.png", nullptr));
    button->setScale(0.8f);
    const engine::Vec2 centre(320, 480);
    touch(engine::TouchPhase::BEGAN, centre);
    frames(7);
    touch(engine::TouchPhase::ENDED, centre);
    frames(3);
    const float halfway = button->getScale();
    EXPECT_GT(halfway, 0.8f);
    EXPECT_LT(halfway, 0.96f);

    touch(engine::TouchPhase::BEGAN, centre);
    // The resting scale must stay 0.8 although the button is larger at this moment. If a press
    // took over the current size, say 0.9, the button would grow to 1.08, return to 0.9, and get
    // bigger with every quick tap.
    EXPECT_FLOAT_EQ(button->restScale, 0.8f);
    frames(7);
    EXPECT_FLOAT_EQ(button->getScale(), 0.96f);
    touch(engine::TouchPhase::ENDED, centre);
    frames(7);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
}

// Moving off the button while held shrinks it; moving back on grows it again.
TEST_F(ZoomButtonTest, FollowsTheFingerOffAndBackOn) {
    int pressed = 0;
    ZoomButton* button = place(
        ZoomButton::itemFromNormalImage4("next.png", "next_focus.png", [&](engine::Ref*) { ++pressed; }));
    touch(engine::TouchPhase::BEGAN, engine::Vec2(320, 480));
    frames(7);
    // This button was never rescaled, so it rests at 1.0 and grows to 1.2.
    EXPECT_FLOAT_EQ(button->getScale(), 1.2f);
    // The finger is far outside the button but still down, so the button shrinks without the
    // callback running.
    touch(engine::TouchPhase::MOVED, engine::Vec2(20, 20));
    frames(7);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    touch(engine::TouchPhase::MOVED, engine::Vec2(320, 480));
    frames(7);
    EXPECT_FLOAT_EQ(button->getScale(), 1.2f);
    touch(engine::TouchPhase::ENDED, engine::Vec2(320, 480));
    // Entering the button twice in one touch still counts as one press, because only the release
    // over it calls back.
    EXPECT_EQ(pressed, 1);
}

TEST_F(ZoomButtonTest, LevelButtonShowsItsNumberAndStars) {
    // Covers the whole range from no lit star to all three.
    for (int lit = 0; lit <= 3; ++lit) {
        SCOPED_TRACE(lit);
        ZoomButton* button = ZoomButton::initFromNormalImage5("levelbuttonnormal.png", 17, lit, "", nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->mainLabel, nullptr);
        EXPECT_EQ(button->mainLabel->getString(), "17");
        EXPECT_FLOAT_EQ(button->mainLabel->getFontSize(), 40);
        expectColor(button->mainLabel->getColor(), 255, 226, 4);
        EXPECT_EQ(button->mainLabel->getLocalZOrder(), 100);
        const engine::Size size = button->getContentSize();
        EXPECT_FLOAT_EQ(button->mainLabel->getPositionX(), 0.5f * size.width);
        EXPECT_FLOAT_EQ(button->mainLabel->getPositionY(), 0.6f * size.height);
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(button->stars[i], nullptr);
            // Stars light up from the left: with lit at 2, the first two are yellow and the third
            // is grey. The grey ones are present too, so all three pointers are set whatever the
            // number.
            EXPECT_EQ(starTexture(button, i), texture(i < lit ? "yellowstar.png" : "greystar.png"));
            // The stars stand at x 24, 48 and 72, a fixed spacing that does not depend on the
            // button's width.
            EXPECT_FLOAT_EQ(button->stars[i]->getPositionX(), 24.0f * (i + 1));
            EXPECT_FLOAT_EQ(button->stars[i]->getPositionY(), 20.0f);
        }
    }
}

TEST_F(ZoomButtonTest, DisablingHidesTheNumberAndStarsAndEnablingBringsBackOnlyTheNumber) {
    ZoomButton* button = ZoomButton::initFromNormalImage5("levelbuttonnormal.png", 3, 2, "", nullptr);
    // The flag has to be set before the button is disabled, since setEnabled acts on it at that
    // moment.
    button->hideLabelWhenDisabled = true;

    button->setEnabled(false);
    expectColor(button->getColor(), 200, 200, 200);
    expectColor(button->mainLabel->getColor(), 190, 170, 2);
    EXPECT_FALSE(button->mainLabel->isVisible());
    for (auto* star : button->stars) EXPECT_FALSE(star->isVisible());

    button->setEnabled(true);
    expectColor(button->getColor(), 255, 255, 255);
    expectColor(button->mainLabel->getColor(), 255, 226, 4);
    EXPECT_TRUE(button->mainLabel->isVisible());
    // Enabling restores the colours and the number but leaves the stars hidden. A caller that
    // wants them back has to show them itself.
    for (auto* star : button->stars) EXPECT_FALSE(star->isVisible());
}

// Without hideLabelWhenDisabled the number stays, greyed.
TEST_F(ZoomButtonTest, DisabledNumberStaysWhenItNeedNotHide) {
    // The flag is left at its default here, which shows that hiding the number must be asked for.
    ZoomButton* button = ZoomButton::initFromNormalImage5("levelbuttonnormal.png", 3, 0, "", nullptr);
    button->setEnabled(false);
    EXPECT_TRUE(button->mainLabel->isVisible());
    expectColor(button->mainLabel->getColor(), 190, 170, 2);
}

TEST_F(ZoomButtonTest, CaptionIsWhiteInTheMiddle) {
    ZoomButton* button = ZoomButton::initFromNormalImage3("skiplevel.png", "Go", 24, nullptr);
    ASSERT_NE(button->mainLabel, nullptr);
    EXPECT_EQ(button->mainLabel->getString(), "Go");
    EXPECT_FLOAT_EQ(button->mainLabel->getFontSize(), 24);
    EXPECT_EQ(button->mainLabel->getFontFile(), "fonts/minijianhupo.ttf");
    expectColor(button->mainLabel->getColor(), 255, 255, 255);
    const engine::Size size = button->getContentSize();
    EXPECT_FLOAT_EQ(button->mainLabel->getPositionX(), 0.5f * size.width);
    EXPECT_FLOAT_EQ(button->mainLabel->getPositionY(), 0.5f * size.height);
    // This form takes a single picture, so getSelectedImage returns null and callers must not use
    // it unchecked.
    EXPECT_EQ(button->getSelectedImage(), nullptr);
}

TEST_F(ZoomButtonTest, ThreeImagesOrFewer) {
    ZoomButton* full =
        ZoomButton::initFromNormalImage2("choose.png", "choose_focus.png", "choose_disabled.png", nullptr);
    EXPECT_NE(full->getNormalImage(), nullptr);
    EXPECT_NE(full->getSelectedImage(), nullptr);
    EXPECT_NE(full->getDisabledImage(), nullptr);
    ZoomButton* noDisabled = ZoomButton::initFromNormalImage2("choose.png", "choose_focus.png", "", nullptr);
    EXPECT_NE(noDisabled->getSelectedImage(), nullptr);
    EXPECT_EQ(noDisabled->getDisabledImage(), nullptr);
    // A button made from images alone has no label, so code that works on mainLabel has to allow
    // for null.
    EXPECT_EQ(noDisabled->mainLabel, nullptr);
}

}  // namespace
