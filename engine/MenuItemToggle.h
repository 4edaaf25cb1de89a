#pragma once

#include <vector>

#include "engine/MenuItem.h"

namespace engine {

// An item that shows one of its sub-items and moves on to the next each time it is activated (before its
// callback runs). Presses and enabling reach the shown sub-item, so its own pressed look plays.
class MenuItemToggle : public MenuItem {
  public:
    static MenuItemToggle* createWithCallback(const MenuCallback& callback,
                                              const std::vector<MenuItem*>& items);
    // createWithCallback(callback, item, ..., nullptr)
    template <class... Items>
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, MenuItem* first, Items... rest) {
        return createWithCallback(callback, menuItemList(first, rest...));
    }
    static MenuItemToggle* create(MenuItem* item);
    bool initWithCallback(const MenuCallback& callback, const std::vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return subItems_; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

  private:
    std::vector<MenuItem*> subItems_;  // children of this item; only the selected one is visible
    unsigned selectedIndex_ = 0;
};

}  // namespace engine
