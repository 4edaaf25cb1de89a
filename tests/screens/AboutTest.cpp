/*
 * Drives the about screen in a headless window and compares what it shows and does with fixed
 * expectations. Each test builds the screen through showAbout(), which also stores the layer in
 * about_. The finders then search below that layer for menus, buttons and pictures, so they have
 * nothing to search until it has run. Taps and back key events go in through the fixture, and the
 * results are read from the recording host, from the name of the running screen and from the state
 * of the listeners.
 */
#include "ScreenFixture.h"
#include "ui/AboutLayer.h"
#include "ui/ZoomButton.h"

namespace {

class AboutTest : public ScreenTest {
  protected:
    AboutLayer* showAbout() { return about_ = show<AboutLayer>(AboutLayer::scene()); }

    // The menus of the screen: the button column (three items) and the row of links.
    engine::Menu* column() const { return menuWith(3); }
    // The row of links has two items in Chinese and one otherwise, so the count to look for
    // follows the language in force at the moment of the call, not the one the screen was built
    // with.
    engine::Menu* links() const { return menuWith(isChinese() ? 2 : 1); }
    // A menu is recognised by its number of children alone, and the first match wins. This works
    // as long as no two menus of the screen have the same count; a fourth button in the column
    // would make column() return null.
    engine::Menu* menuWith(std::size_t items) const {
        for (engine::Menu* menu : find<engine::Menu>(about_))
            if (menu->getChildrenCount() == items) return menu;
        return nullptr;
    }
    bool isChinese() const { return GameManager::sharedGameManager()->isCN(); }
    std::vector<ZoomButton*> buttons(engine::Menu* menu) const { return find<ZoomButton>(menu); }
    // Gives null when the button's normal image is not a sprite.
    static engine::Sprite* imageOf(ZoomButton* button) {
        return dynamic_cast<engine::Sprite*>(button->getNormalImage());
    }
    // Accepts only direct children of the layer, so a sprite with the same picture inside a button
    // or another node is passed over.
    engine::Sprite* spriteShowing(const char* file) const {
        for (engine::Sprite* sprite : find<engine::Sprite>(about_))
            if (showsImage(sprite, file) && sprite->getParent() == about_) return sprite;
        return nullptr;
    }

    // Has to be set again through showAbout() after a TearDown() and SetUp() pair, because the
    // finders start from it.
    AboutLayer* about_ = nullptr;
};

TEST_F(AboutTest, LayoutFollowsTheShapeOfTheWindow) {
    struct Case {
        int width, height;
        bool landscape;
    };
    // The square window marks the boundary: 640 x 640 still gets the portrait layout, so landscape
    // needs a width strictly greater than the height.
    for (Case c :
         {Case{640, 960, false}, Case{640, 640, false}, Case{960, 640, true}, Case{1280, 720, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The framework has already set the fixture up once, so each case takes that game down and
        // starts a new one before opening its own window size.
        TearDown();
        SetUp();
        openWindow(c.width, c.height);
        showAbout();
        const float w = win().width, h = win().height;
        engine::Menu* buttonColumn = column();
        ASSERT_NE(buttonColumn, nullptr);
        EXPECT_EQ(buttonColumn->getPosition(), engine::Vec2(0.5f * w, (c.landscape ? 0.6f : 0.4f) * h));
        EXPECT_EQ(links()->getPosition(), engine::Vec2(0.5f * w, (c.landscape ? 0.3f : 0.2f) * h));

        // This local hides the method column() for the rest of the loop body, which is why the
        // menu was fetched before it.
        std::vector<ZoomButton*> column = buttons(buttonColumn);
        ASSERT_EQ(column.size(), 3u);
        const float buttonHeight = column[0]->getContentSize().height;
        // The gap comes from the button in landscape and from the window in portrait. With a
        // button 100 high and a window 640 wide, neighbours are 150 apart in landscape and 132 in
        // portrait.
        const float spacing = c.landscape ? 0.5f * buttonHeight : 0.05f * w;
        EXPECT_NEAR(column[0]->getPositionY() - column[1]->getPositionY(), buttonHeight + spacing, 0.01f);
        EXPECT_NEAR(column[1]->getPositionY() - column[2]->getPositionY(), buttonHeight + spacing, 0.01f);

        engine::Sprite* logo = spriteShowing("logo.png");
        engine::Sprite* icon = spriteShowing("icon.png");
        ASSERT_NE(logo, nullptr);
        ASSERT_NE(icon, nullptr);
        const float picturesY = (c.landscape ? 0.5f : 0.7f) * h;
        EXPECT_EQ(logo->getPosition(), engine::Vec2(0.75f * logo->getContentSize().width, picturesY));
        EXPECT_EQ(icon->getPosition(), engine::Vec2(0.8f * w, picturesY));
        EXPECT_FLOAT_EQ(icon->getScale(), 1.2f);

        engine::Label* version = labelWithText(about_, "Version 5.75.1 (20261008)-Q");
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->getPosition(), engine::Vec2(0.5f * w, 0.1f * h));
    }
}

TEST_F(AboutTest, VersionLineNamesTheVersionAndTheVendorChannel) {
    EXPECT_EQ(AboutLayer::versionLine(), "Version 5.75.1 (20261008)-Q");
    showAbout();
    engine::Label* version = labelWithText(about_, AboutLayer::versionLine());
    ASSERT_NE(version, nullptr);
    EXPECT_FLOAT_EQ(version->getFontSize(), 20);
    EXPECT_EQ(version->getFontFile(), "fonts/minijianhupo.ttf");
    EXPECT_EQ(version->getColor(), engine::Color3B(100, 100, 100));
}

TEST_F(AboutTest, OtherLanguagesGetCaptionedBoardsAndOnePrivacyLinkForTheHost) {
    showAbout();
    // The qualifier is needed because the local being declared has the same name as the method.
    std::vector<ZoomButton*> column = buttons(this->column());
    ASSERT_EQ(column.size(), 3u);
    const char* captions[] = {"Share", "More games", "Menu"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(showsImage(imageOf(column[i]), "board1.png")) << i;
        EXPECT_EQ(column[i]->mainLabel->getString(), captions[i]);
        EXPECT_FLOAT_EQ(column[i]->mainLabel->getFontSize(), 36);
    }
    std::vector<ZoomButton*> row = buttons(links());
    ASSERT_EQ(row.size(), 1u);
    EXPECT_TRUE(showsImage(imageOf(row[0]), "privacypolicy.png"));

    // The order of the taps fixes the order of the recorded addresses. The share button adds no
    // address, only a share, and the third button is left alone because it would leave the screen.
    tap(middleOnScreen(row[0]));
    tap(middleOnScreen(column[0]));
    tap(middleOnScreen(column[1]));
    EXPECT_EQ(hostCalls->urls, (std::vector<std::string>{"exurl_privacypolicy", "https://example.com/"}));
    EXPECT_EQ(hostCalls->shares, 1);
}

TEST_F(AboutTest, ChineseGetsPicturedButtonsAndTheTwoLegalLinks) {
    // Has to come after SetUp(), which selects English, and before the screen is built.
    language.setCurrentLanguage(engine::LanguageType::CHINESE);
    showAbout();
    std::vector<ZoomButton*> column = buttons(this->column());
    ASSERT_EQ(column.size(), 3u);
    const char* images[] = {"about_share.png", "about_more.png", "about_menu.png"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(showsImage(imageOf(column[i]), images[i])) << i;
        EXPECT_EQ(column[i]->mainLabel->getString(), "");
    }
    std::vector<ZoomButton*> row = buttons(links());
    ASSERT_EQ(row.size(), 2u);
    EXPECT_TRUE(showsImage(imageOf(row[0]), "userrule.png"));
    EXPECT_TRUE(showsImage(imageOf(row[1]), "privacy.png"));
    // Side by side, 0.05 of the window's height apart.
    EXPECT_NEAR(
        row[1]->getPositionX() - row[0]->getPositionX(),
        0.5f * (row[0]->getContentSize().width + row[1]->getContentSize().width) + 0.05f * win().height,
        0.01f);

    tap(middleOnScreen(row[0]));
    tap(middleOnScreen(row[1]));
    tap(middleOnScreen(column[1]));
    EXPECT_EQ(hostCalls->urls,
              (std::vector<std::string>{"https://example.com/agreement-cn", "https://example.com/privacy-cn",
                                        "https://example.com/cn"}));
}

TEST_F(AboutTest, BackKeyReleaseAndMenuButtonReturnToTheMainMenu) {
    showAbout();
    EXPECT_EQ(hostCalls->adCodes, std::vector<int>{2});
    // Pressing the key must not leave the screen; two frames later it is still the running one,
    // and only the release starts the fade.
    backKey(true);
    frames(2);
    EXPECT_EQ(runningScreen(), "AboutLayer");
    backKey(false);
    frames(1);
    EXPECT_EQ(runningScreen(), std::string("fade to ") + MENU);
    EXPECT_NEAR(fadeFramesTo(MENU), 30, 1);

    TearDown();
    SetUp();
    showAbout();
    tap(middleOnScreen(buttons(column())[2]));
    EXPECT_EQ(runningScreen(), std::string("fade to ") + MENU);
    // The tolerance is one frame wider than for the key, because tap() steps a frame of its own
    // after the release, when the fade may already be under way.
    EXPECT_NEAR(fadeFramesTo(MENU), 30, 2);
}

TEST_F(AboutTest, TouchesAwayFromTheButtonsStopAtTheScreenUntilItGoes) {
    AboutLayer* about = showAbout();
    // Holding references keeps both listeners alive after the layer has gone, so their
    // registration can still be queried at the end.
    engine::RefPtr<engine::EventListener> touches = about->touchListener.get();
    engine::RefPtr<engine::EventListener> keys = about->keyListener.get();
    EXPECT_EQ(touches->getFixedPriority(), 9);
    EXPECT_EQ(keys->getFixedPriority(), 10);

    // A listener behind the screen's hears nothing while the screen is up.
    int heardBehind = 0;
    auto* behind = engine::EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++heardBehind > 0; };
    // Lower numbers are served first, so priority 11 comes after the screen's 9 and 10 and hears a
    // touch only if the screen lets it through.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 11);
    // A point close to the left edge, away from the centred buttons.
    tap(engine::Vec2(20, 0.55f * win().height));
    EXPECT_EQ(heardBehind, 0);

    backKey(false);
    fadeFramesTo(MENU);
    // One more frame after the menu has taken over, so that the old screen is gone before its
    // listeners are examined.
    frames(1);
    EXPECT_FALSE(touches->isRegistered());
    EXPECT_FALSE(keys->isRegistered());
    tap(engine::Vec2(20, 0.55f * win().height));
    EXPECT_EQ(heardBehind, 1);
}

}  // namespace
