#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Node.h"

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

// A touchable entry of a Menu (anchor (0.5, 0.5)). The menu calls selected() when a finger goes down on it
// or comes back onto it, unselected() when the finger leaves or lifts, and activate() when it lifts on it.
class MenuItem : public Node {
  public:
    static MenuItem* create(const MenuCallback& callback = nullptr);
    MenuItem();
    bool initWithCallback(const MenuCallback& callback);

    // Calls the callback with this item, when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(const MenuCallback& callback) { callback_ = callback; }

    // The item's box in its parent's space.
    Rect rect() const;
    // Whether a window point (design units) falls on the item as drawn.
    bool containsWorldPoint(const Vec2& worldPoint) const;

  private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// The items of a variadic create(item, ..., nullptr), nullptr entries left out.
template <class... Items>
std::vector<MenuItem*> menuItemList(Items... items) {
    std::vector<MenuItem*> list{static_cast<MenuItem*>(items)...};
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list;
}

}  // namespace engine
