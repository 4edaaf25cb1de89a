/*
 * Checks menus by sending touches and watching what the items, their callbacks and a layer behind
 * them receive. buildScreen() sets up the scene that several tests share: a button that logs its
 * calls, in a menu on a layer whose own listener swallows what reaches it. Two logs then tell who
 * took a touch, itemLog_ for the button and layerLog_ for the layer, and a touch that one of them
 * took must leave no trace in the other. The toggle, label, alignment and scaling tests build
 * menus of their own.
 */
#include <string>
#include <vector>

#include "WidgetFixture.h"

using namespace engine;

namespace {

// An image item that writes down what the menu does to it, the way the game's own button subclass hooks in.
class RecordingItem : public MenuItemImage {
  public:
    static RecordingItem* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, std::vector<std::string>* log) {
        RecordingItem* item = createWith<RecordingItem>([&](RecordingItem* made) {
            // The callback holds the log pointer itself, since log_ is set only after this init
            // has finished. For the same reason init must not reach selected() or unselected(),
            // which use log_.
            return made->initWithNormalImage(normal, selected, disabled,
                                             [log](Ref*) { log->push_back("callback"); });
        });
        item->log_ = log;
        return item;
    }
    void selected() override {
        // The base call shows the pressed image; without it the item would log the press but not
        // change its look.
        MenuItemImage::selected();
        log_->push_back("selected");
    }
    void unselected() override {
        MenuItemImage::unselected();
        log_->push_back("unselected");
    }

  private:
    std::vector<std::string>* log_ = nullptr;
};

class MenuTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The three images share one size, so around (320, 480) the button covers x 270 to 370 and
        // y 450 to 510 in every state.
        normal_ = writePng("normal.png", 100, 60, {200, 0, 0, 255});
        pressed_ = writePng("pressed.png", 100, 60, {0, 200, 0, 255});
        disabled_ = writePng("disabled.png", 100, 60, {90, 90, 90, 255});
    }

    // A layer with a fixed-priority-10 listener (as the game's screens have) and a menu with one button at
    // (320, 480).
    RecordingItem* buildScreen() {
        Layer* layer = Layer::create();
        scene_->addChild(layer);
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](Touch*, Event*) {
            layerLog_.push_back("began");
            return true;
        };
        listener->onTouchEnded = [this](Touch*, Event*) { layerLog_.push_back("ended"); };
        // The menu listens through the scene graph and is asked before fixed priority 10, so this
        // listener hears only the touches the menu lets through.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);
        RecordingItem* item = RecordingItem::create(normal_, pressed_, disabled_, &itemLog_);
        // The items are a variable argument list, and nullptr marks its end.
        menu_ = Menu::create(item, nullptr);
        menu_->setPosition(320, 480);
        layer->addChild(menu_);
        frames(1);
        return item;
    }

    std::string normal_, pressed_, disabled_;
    std::vector<std::string> itemLog_;
    std::vector<std::string> layerLog_;
    // Not owned: the layer keeps the menu alive, so a test that removes it must hold a reference
    // of its own.
    Menu* menu_ = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(MenuTest, ButtonTakesTouchBeforeFixedPriorityLayerAndLayerGetsTheRest) {
    buildScreen();
    touch(TouchPhase::BEGAN, 330, 470);
    touch(TouchPhase::ENDED, 330, 470);
    // On release the button is unselected before its callback runs, so the callback finds it at
    // rest.
    EXPECT_EQ(itemLog_, (Strings{"selected", "unselected", "callback"}));
    EXPECT_TRUE(layerLog_.empty());

    itemLog_.clear();
    touch(TouchPhase::BEGAN, 100, 100);
    // A touch that begins off the button stays the layer's, even when it moves onto the button.
    touch(TouchPhase::MOVED, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    // The layer's listener has no move handler, so the move leaves no entry here.
    EXPECT_EQ(layerLog_, (Strings{"began", "ended"}));
    EXPECT_TRUE(itemLog_.empty());
}

TEST_F(MenuTest, PressDragAndReleaseSequences) {
    struct Step {
        TouchPhase phase;
        float x, y;
    };
    // The second point is 120 above the button's middle, well past its half height of 30.
    const Vec2 on(320, 480), off(320, 600);
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Strings expected;
    } cases[] = {
        {"tap",
         {{TouchPhase::BEGAN, on.x, on.y}, {TouchPhase::ENDED, on.x, on.y}},
         {"selected", "unselected", "callback"}},
        {"drag off and lift",
         {{TouchPhase::BEGAN, on.x, on.y},
          {TouchPhase::MOVED, off.x, off.y},
          {TouchPhase::ENDED, off.x, off.y}},
         {"selected", "unselected"}},
        {"drag off and back",
         {{TouchPhase::BEGAN, on.x, on.y},
          {TouchPhase::MOVED, off.x, off.y},
          {TouchPhase::MOVED, on.x, on.y},
          {TouchPhase::ENDED, on.x, on.y}},
         {"selected", "unselected", "selected", "unselected", "callback"}},
        {"cancelled",
         {{TouchPhase::BEGAN, on.x, on.y}, {TouchPhase::CANCELLED, on.x, on.y}},
         {"selected", "unselected"}},
    };
    RecordingItem* item = buildScreen();
    for (const Case& c : cases) {
        itemLog_.clear();
        for (const Step& s : c.steps) touch(s.phase, s.x, s.y);
        EXPECT_EQ(itemLog_, c.expected) << c.name;
        // The cases share one button, so each must leave it unselected or the next would start
        // with it pressed.
        EXPECT_FALSE(item->isSelected()) << c.name;
        EXPECT_TRUE(layerLog_.empty()) << c.name;
    }
}

TEST_F(MenuTest, ImagesFollowTheItemState) {
    RecordingItem* item = buildScreen();
    Node* normal = item->getNormalImage();
    Node* pressed = item->getSelectedImage();
    Node* disabled = item->getDisabledImage();
    EXPECT_EQ(item->getContentSize(), Size(100, 60));
    // In each state exactly one of the three images is visible.
    EXPECT_TRUE(normal->isVisible() && !pressed->isVisible() && !disabled->isVisible());
    touch(TouchPhase::BEGAN, 320, 480);
    EXPECT_TRUE(!normal->isVisible() && pressed->isVisible() && !disabled->isVisible());
    touch(TouchPhase::ENDED, 320, 480);
    item->setEnabled(false);
    EXPECT_TRUE(!normal->isVisible() && !pressed->isVisible() && disabled->isVisible());

    // No pressed image (an empty name): the normal one stays up while pressed.
    MenuItemImage* plain = MenuItemImage::create(normal_, "", nullptr);
    EXPECT_EQ(plain->getSelectedImage(), nullptr);
    // Called directly, with no menu or touch. With nothing to switch to, hiding the normal image
    // would leave the item blank.
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
}

TEST_F(MenuTest, DisabledHiddenOrSwitchedOffItemsLetTouchesThrough) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer; the
        // menu and the item have to come in as arguments.
        void (*disable)(Menu*, MenuItem*);
    } cases[] = {
        {"item disabled", [](Menu*, MenuItem* item) { item->setEnabled(false); }},
        {"item hidden", [](Menu*, MenuItem* item) { item->setVisible(false); }},
        {"menu disabled", [](Menu* menu, MenuItem*) { menu->setEnabled(false); }},
        {"menu hidden", [](Menu* menu, MenuItem*) { menu->setVisible(false); }},
    };
    RecordingItem* item = buildScreen();
    for (const Case& c : cases) {
        // All four switches are turned on again, so that only the one under test is off.
        item->setEnabled(true);
        item->setVisible(true);
        menu_->setEnabled(true);
        menu_->setVisible(true);
        c.disable(menu_, item);
        itemLog_.clear();
        layerLog_.clear();
        touch(TouchPhase::BEGAN, 320, 480);
        touch(TouchPhase::ENDED, 320, 480);
        EXPECT_TRUE(itemLog_.empty()) << c.name;
        EXPECT_EQ(layerLog_, (Strings{"began", "ended"})) << c.name;
    }
}

TEST_F(MenuTest, ToggleSwitchesBeforeItsCallbackAndPassesPressesOn) {
    Strings onLog, offLog;
    RecordingItem* on = RecordingItem::create(normal_, pressed_, "", &onLog);
    RecordingItem* off = RecordingItem::create(disabled_, pressed_, "", &offLog);
    std::vector<unsigned> seen;
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        [&seen](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        on, off, nullptr);
    Menu* menu = Menu::create(toggle, nullptr);
    menu->setPosition(320, 480);
    scene_->addChild(menu);
    frames(1);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_TRUE(on->isVisible() && !off->isVisible());

    touch(TouchPhase::BEGAN, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    // The item shown at the time of the press is selected and unselected, but its own callback
    // isn't run, or "callback" would stand here too.
    EXPECT_EQ(onLog, (Strings{"selected", "unselected"}));
    EXPECT_TRUE(!on->isVisible() && off->isVisible());
    touch(TouchPhase::BEGAN, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    EXPECT_EQ(offLog, (Strings{"selected", "unselected"}));
    // The index changes before the callback runs: the first tap goes from 0 to 1 and reports 1,
    // the second wraps round and reports 0.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));

    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->getSelectedItem(), off);
    // With two items, 7 is out of range and is ignored, so the index stays 1.
    toggle->setSelectedIndex(7);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    toggle->setEnabled(false);
    EXPECT_FALSE(on->isEnabled() || off->isEnabled());
    touch(TouchPhase::BEGAN, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    // Neither setSelectedIndex() nor a tap on the disabled toggle runs the callback, so the two
    // entries from the taps are all there is.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(MenuTest, LabelItemGrowsWhilePressedAndGreysWhenDisabled) {
    Label* text = Label::createWithTTF("Privacy Policy", fontPath(), 16);
    text->setColor(Color3B(100, 100, 100));
    int taps = 0;
    MenuItemLabel* link = MenuItemLabel::create(text, [&taps](Ref*) { ++taps; });
    EXPECT_EQ(link->getContentSize(), text->getContentSize());
    link->setScale(0.8f);
    // No position is set: a new menu stands at (320, 480), where the touches below land.
    Menu* menu = Menu::create(link, nullptr);
    scene_->addChild(menu);
    frames(1);
    touch(TouchPhase::BEGAN, 320, 480);
    // Six frames, or 0.1 s, are enough for the growth to finish. It multiplies the item's own
    // scale, 0.8 * 1.2 = 0.96, and doesn't start from 1.
    frames(6);
    EXPECT_FLOAT_EQ(link->getScale(), 0.96f);
    touch(TouchPhase::MOVED, 320, 900);
    frames(6);
    EXPECT_FLOAT_EQ(link->getScale(), 0.8f);
    // No frame runs between coming back onto the item and lifting, so the growth has no time to
    // show. The tap still counts, because the touch ends on the item.
    touch(TouchPhase::MOVED, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(link->getScale(), 0.8f);

    link->setEnabled(false);
    EXPECT_EQ(text->getColor(), link->getDisabledColor());
    link->setEnabled(true);
    // Disabling replaces the label's colour, so the item has to remember the earlier one and put
    // it back.
    EXPECT_EQ(text->getColor(), Color3B(100, 100, 100));
}

TEST_F(MenuTest, AlignmentCentresItemsOnTheMenuPosition) {
    MenuItem* a = MenuItem::create();
    MenuItem* b = MenuItem::create();
    MenuItem* c = MenuItem::create();
    a->setContentSize(Size(40, 40));
    b->setContentSize(Size(60, 60));
    c->setContentSize(Size(80, 80));
    // At half scale this item takes up 40 x 40; the layout must go by the scaled size, not by the
    // content size of 80.
    c->setScale(0.5f);
    Menu* menu = Menu::create(a, b, c, nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(320, 480));

    menu->alignItemsVerticallyWithPadding(10);
    // Column height 40 + 10 + 60 + 10 + 40 = 160, from +80 down to -80.
    EXPECT_EQ(a->getPosition(), Vec2(0, 60));
    // The second item's top is at 80 - 40 - 10 = 30 and its middle 30 lower, at 0. The third's top
    // is then at -40, which puts its middle at -60.
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), Vec2(0, -60));

    menu->alignItemsHorizontallyWithPadding(20);
    // Row width 40 + 20 + 60 + 20 + 40 = 180, from -90 to +90.
    EXPECT_EQ(a->getPosition(), Vec2(-70, 0));
    // The second item's left side is at -90 + 40 + 20 = -30, so its middle is at 0. The heights
    // left by the column are reset to 0 as well.
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), Vec2(70, 0));
}

TEST_F(MenuTest, TouchLandsOnTheItemAsDrawnInAScaledLayer) {
    Layer* layer = Layer::create();
    // Scaling about (320, 480) gives x = 320 - 220 * 0.9 = 122 and y = 480 - 380 * 0.9 = 138. The
    // item is drawn 36 units wide, from x 104 to 140, so a touch at x 100 misses it. A hit test
    // that ignored the scale would get both taps below wrong.
    layer->setScale(0.9f);
    scene_->addChild(layer);
    int taps = 0;
    MenuItem* item = MenuItem::create([&taps](Ref*) { ++taps; });
    item->setContentSize(Size(40, 40));
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(100, 100);
    layer->addChild(menu);
    frames(1);
    // The layer shrinks toward the window's middle: (100, 100) is drawn at (122, 138).
    touch(TouchPhase::BEGAN, 100, 100);
    touch(TouchPhase::ENDED, 100, 100);
    EXPECT_EQ(taps, 0);
    touch(TouchPhase::BEGAN, 122, 138);
    touch(TouchPhase::ENDED, 122, 138);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuAndItServesAgainWhenPutBack) {
    RecordingItem* item = buildScreen();
    // Keeps the menu, and the item in it, alive after the callback has taken it out of the layer.
    RefPtr<Menu> kept(menu_);
    item->setCallback([this](Ref*) { menu_->removeFromParent(); });
    touch(TouchPhase::BEGAN, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    frames(1);
    layerLog_.clear();
    touch(TouchPhase::BEGAN, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    // With the menu gone, a touch at the same spot goes to the layer.
    EXPECT_EQ(layerLog_, (Strings{"began", "ended"}));

    int taps = 0;
    // The old callback has to be replaced first, or the next tap would take the menu out again.
    item->setCallback([&taps](Ref*) { ++taps; });
    // The menu returns as a child of the scene, not of the layer, and must hear touches again
    // before the layer's listener does.
    scene_->addChild(kept);
    frames(1);
    layerLog_.clear();
    touch(TouchPhase::BEGAN, 320, 480);
    touch(TouchPhase::ENDED, 320, 480);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(layerLog_.empty());
}

}  // namespace
