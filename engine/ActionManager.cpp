/*
 * Keeps the running actions of all nodes in one flat list and steps them in the order they were
 * added. While a pass runs, removals only mark entries, since erasing would shift the indices
 * under the loop; the marked ones are dropped together at its end. Outside a pass a removal
 * compacts the list at once. An entry holds a reference to its action but a bare pointer to its
 * node, so a node's entries must be gone before the node is.
 */
#include "engine/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // Done in the destructor's body, while the members still exist, so an action's destructor that
    // calls back in finds working lists.
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // Stored before it is started, so the list already holds its reference if starting the action
    // leads back here.
    entries_.push_back(Entry{action, target, paused, false});
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    if (!updating_) compact();
}

void ActionManager::compact() {
    if (std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; })) return;
    // Released after erasing: a destructor may come back here, and then finds the kept buffer taken.
    std::vector<RefPtr<Action>> released;
    released.swap(releasing_);
    for (Entry& entry : entries_) {
        if (entry.removed) released.push_back(std::move(entry.action));
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
    released.clear();
    // The larger buffer is kept, so that a frame's removals do not allocate.
    if (released.capacity() > releasing_.capacity()) released.swap(releasing_);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : entries_) {
        if (entry.action == action && !entry.removed) {
            // This may compact the list and invalidate the loop's iterators, so the loop must end
            // right after it.
            markRemoved(entry);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target && !entry.removed && entry.action->getTag() == tag) {
            markRemoved(entry);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (entries_.empty()) return;
    bool any = false;
    for (Entry& entry : entries_) {
        if (entry.target == target && !entry.removed) {
            // Marked directly rather than through markRemoved, which could compact the list in the
            // middle of this walk.
            entry.removed = true;
            any = true;
        }
    }
    if (any && !updating_) compact();
}

void ActionManager::removeAllActions() {
    for (Entry& entry : entries_) entry.removed = true;
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (entry.target == target && !entry.removed && entry.action->getTag() == tag) return entry.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                     [target](const Entry& e) { return e.target == target && !e.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target) entry.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target) entry.paused = false;
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions added while stepping start on the next frame.
    std::size_t count = entries_.size();
    // Indexed, because a callback may add an action and reallocate the list. If the first of 3
    // entries adds one, count stays 3 and the new entry waits.
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].paused) continue;
        // Both stay alive through the step even if a callback removes the node.
        RefPtr<Node> target = entries_[i].target;
        RefPtr<Action> action = entries_[i].action;
        action->step(dt);
        // An action removed during its own step is already marked, so it is released without a
        // stop() from here.
        if (!entries_[i].removed && action->isDone()) {
            action->stop();
            entries_[i].removed = true;
        }
    }
    updating_ = false;
    compact();
}

}  // namespace engine
