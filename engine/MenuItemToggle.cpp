/*
 * Shows one sub-item at a time and steps to the next on each activation. Every sub-item is both a
 * child node, which the node tree retains, and a bare pointer in subItems_, so adding and removing
 * must change the two together. setSelectedIndex is where visibility, size and position are
 * brought in line with the index, and the other methods that alter the list or the index go
 * through it. Presses are passed on to whichever item is shown at that moment.
 */
#include "engine/MenuItemToggle.h"

#include <algorithm>

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
    return createWith<MenuItemToggle>(
        [&](MenuItemToggle* toggle) { return toggle->initWithCallback(callback, items); });
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    return createWithCallback(nullptr, menuItemList(item));
}

bool MenuItemToggle::initWithCallback(const MenuCallback& callback, const std::vector<MenuItem*>& items) {
    MenuItem::initWithCallback(callback);
    for (MenuItem* item : items) addSubItem(item);
    // With an empty list this call is ignored and the toggle starts with no shown item.
    setSelectedIndex(0);
    return true;
}

// The item must come without a parent, since addChild takes it in here. Selecting the current
// index again hides the newcomer, or shows it if it is the first.
void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    subItems_.push_back(item);
    addChild(item);
    setSelectedIndex(selectedIndex_);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= subItems_.size()) return;
    selectedIndex_ = index;
    for (MenuItem* item : subItems_) item->setVisible(item == subItems_[index]);
    MenuItem* shown = subItems_[index];
    // The box follows the shown item, so the toggle's size can change with the index.
    setContentSize(shown->getContentSize());
    // The shown item covers this item's box exactly.
    shown->setPosition(shown->getAnchorPointInPoints());
}

void MenuItemToggle::activate() {
    // The index moves before the base class acts, so a callback run from there reads the new one.
    // With three items, index 2 gives (2 + 1) % 3 = 0.
    if (isEnabled() && !subItems_.empty()) setSelectedIndex((selectedIndex_ + 1) % subItems_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items are switched too, so that each has the right state when its turn comes.
    for (MenuItem* item : subItems_) item->setEnabled(enabled);
}

void MenuItemToggle::removeChild(Node* child, bool cleanup) {
    auto found = std::find(subItems_.begin(), subItems_.end(), child);
    if (found != subItems_.end()) {
        subItems_.erase(found);
        // Keeps the index in range: with three items and index 2, removing one leaves min(2, 1) =
        // 1.
        selectedIndex_ = std::min<unsigned>(selectedIndex_, subItems_.empty() ? 0 : subItems_.size() - 1);
        setSelectedIndex(selectedIndex_);
    }
    MenuItem::removeChild(child, cleanup);
}

void MenuItemToggle::removeAllChildrenWithCleanup(bool cleanup) {
    subItems_.clear();
    selectedIndex_ = 0;
    MenuItem::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
