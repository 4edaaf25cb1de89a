#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {

class Node;

// Base of all listeners; registered with the EventDispatcher under a fixed or a scene-graph priority.
class EventListener : public Ref {
  public:
    Event::Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    virtual bool checkAvailable() const = 0;

    // Set by the dispatcher.
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

  protected:
    explicit EventListener(Event::Type type) : type_(type) {}

  private:
    friend class EventDispatcher;
    Event::Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool removed_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long order_ = 0;
};

}  // namespace engine
