#pragma once

#include <vector>

#include "engine/Action.h"

namespace engine {

class Node;

// The running actions of all nodes. Safe against actions and nodes removed by an action's own step.
class ActionManager {
  public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

  private:
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        bool paused;
        bool removed;
    };
    void markRemoved(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    // Kept empty between compactions for its capacity.
    std::vector<RefPtr<Action>> releasing_;
    bool updating_ = false;
};

}  // namespace engine
