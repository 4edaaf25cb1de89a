#pragma once

#include <box2d/box2d.h>

class ContactListener;

// Box2D destroys a body's joints and fixtures with it and says goodbye to each: whatever the scene still
// holds of them is cleared here, so no cached pointer outlives what it points to.
class DestructionListener : public b2DestructionListener {
  public:
    DestructionListener(b2MouseJoint*& drag, ContactListener& contacts) : drag_(drag), contacts_(contacts) {}

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

  private:
    b2MouseJoint*& drag_;
    ContactListener& contacts_;
};
