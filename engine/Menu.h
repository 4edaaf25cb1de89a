#pragma once

#include <vector>

#include "engine/EventListenerTouch.h"
#include "engine/ListenerRegistration.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"

namespace engine {

// Holds menu items and serves their touches through a swallowing scene-graph listener: a touch that begins
// on an enabled, visible item belongs to the menu alone; elsewhere it passes on. Items are placed relative
// to the menu's position (by default the middle of the window).
class Menu : public Node {
  public:
    // create(item, ..., nullptr) or create().
    template <class... Items>
    static Menu* create(Items... items) {
        return createWithArray(menuItemList(items...));
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return createWithArray(menuItemList(item)); }
    Menu();
    bool initWithArray(const std::vector<MenuItem*>& items);

    // Items in a column (row) centred on the menu's position, in child order, `padding` apart.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void removeChild(Node* child, bool cleanup = true) override;
    void onEnter() override;
    void onExit() override;

    static constexpr float kDefaultPadding = 5;

  private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(bool activate);
    MenuItem* itemForTouch(const Touch* touch);
    std::vector<MenuItem*> items();

    RefPtr<EventListener> listener_;
    // While the menu is on the running scene.
    ListenerRegistration<> registration_;
    RefPtr<MenuItem> selectedItem_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
