#pragma once

#include <box2d/box2d.h>

// Finds the draggable fixture (a slider) under a point.
class SimpleQueryCallback : public b2QueryCallback {
  public:
    explicit SimpleQueryCallback(const b2Vec2& p) : point(p) {}
    bool ReportFixture(b2Fixture* f) override;

    b2Vec2 point;
    b2Fixture* fixture = nullptr;
};
