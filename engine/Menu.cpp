/*
 * Turns one touch at a time into presses on a menu's items. The listener built by initWithArray()
 * is registered in onEnter() and taken off in onExit(); its callbacks lead to onTouchBegan(),
 * onTouchMoved() and onTouchEnded(), which share tracking_ and selectedItem_. Hit tests and
 * alignment both work from the sorted list that items() returns.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace engine {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createWith<Menu>([&](Menu* menu) { return menu->initWithArray(items); });
}

Menu::Menu() {
    // A menu's tint reaches its items.
    setCascadeColorEnabled(true);
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    for (MenuItem* item : items) addChild(item);
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch*, Event*) { onTouchEnded(true); };
    listener->onTouchCancelled = [this](Touch*, Event*) { onTouchEnded(false); };
    // Kept for the menu's whole life, so that each onEnter() can register the same listener again.
    listener_ = listener;
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    registration_ =
        Director::getInstance()->getEventDispatcher()->listenWithSceneGraphPriority(listener_.get(), this);
}

void Menu::onExit() {
    // A press in progress ends without activating, which also clears tracking_; left set, it would
    // make onTouchBegan() refuse touches after the menu enters again.
    if (tracking_) onTouchEnded(false);
    registration_.reset();
    Node::onExit();
}

std::vector<MenuItem*> Menu::items() {
    sortAllChildren();
    std::vector<MenuItem*> found;
    for (Node* child : getChildren()) {
        if (MenuItem* item = dynamic_cast<MenuItem*>(child)) found.push_back(item);
    }
    return found;
}

MenuItem* Menu::itemForTouch(const Touch* touch) {
    std::vector<MenuItem*> candidates = items();
    // Front to back: the item drawn last is on top.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        MenuItem* item = *it;
        // A hidden or disabled item is passed over, so one beneath it can still take the touch.
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch->getLocation()))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one finger is tracked, a second is refused.
    if (tracking_ || !enabled_ || !isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    // May become null when the finger slides off; tracking_ stays true, so sliding back onto an
    // item selects it.
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(bool activate) {
    if (!tracking_) return;
    // The callback may remove the menu or the item; both live until it returns.
    RefPtr<Menu> keepMenu(this);
    RefPtr<MenuItem> item = selectedItem_;
    // State is cleared before the callback runs, so if it takes the menu off the scene, onExit()
    // finds no press to end a second time.
    tracking_ = false;
    selectedItem_.reset();
    if (!item) return;
    item->unselected();
    if (activate) item->activate();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Forgetting the pressed item keeps the lift from activating it after removal, while the touch
    // itself stays tracked.
    if (tracking_ && child == selectedItem_.get()) {
        selectedItem_->unselected();
        selectedItem_.reset();
    }
    Node::removeChild(child, cleanup);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    std::vector<MenuItem*> column = items();
    // Starting at -padding leaves one gap fewer than items. Two items 40 high with padding 5 give
    // 85, so top is 42.5 and the centres land at 22.5 and -22.5.
    float height = -padding;
    for (MenuItem* item : column) height += item->getContentSize().height * item->getScaleY() + padding;
    float top = height / 2;
    for (MenuItem* item : column) {
        float itemHeight = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, top - itemHeight / 2);
        top -= itemHeight + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    std::vector<MenuItem*> row = items();
    float width = -padding;
    for (MenuItem* item : row) width += item->getContentSize().width * item->getScaleX() + padding;
    float left = -width / 2;
    for (MenuItem* item : row) {
        float itemWidth = item->getContentSize().width * item->getScaleX();
        // Positions are item centres, matching the middle anchor MenuItem sets. Widths 100 and 60
        // with padding 10 span 170, from -85, giving centres at -35 and 55.
        item->setPosition(left + itemWidth / 2, 0);
        left += itemWidth + padding;
    }
}

}  // namespace engine
