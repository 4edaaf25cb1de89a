#pragma once

namespace engine {

class Node;

// What a listener receives besides the event's own data.
class Event {
  public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION };
    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    // Ends delivery to the listeners after this one.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being served (nullptr for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

  private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
