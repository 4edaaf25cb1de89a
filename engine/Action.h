#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. An action runs on one node at a time.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Progress 0..1 (1 = the final values, exactly).
    virtual void update(float progress) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    Node* target_ = nullptr;

  private:
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }

  protected:
    void setDuration(float duration) { duration_ = duration; }

  private:
    float duration_ = 0;
};

// Runs over a duration: step() accumulates time and calls update() with the progress. The frame on
// which the time has elapsed applies progress 1.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    bool initWithDuration(float duration);

  private:
    double elapsed_ = 0;
    bool done_ = false;
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

}  // namespace engine
