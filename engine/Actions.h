/*
 * Declares the ready-made actions: containers that run other actions, intervals that change one
 * property of a node, eases that reshape progress, and instant ones. Most intervals supply only
 * update(progress) and what they capture at the start, leaving the timekeeping to
 * ActionInterval::step. Containers and eases hold references to their inner actions and override
 * startWithTarget and stop as well, because the ActionManager knows only the outermost action.
 * Values that depend on the node belong in startWithTarget, not in create, as an action may start
 * long after it is made.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

// Runs its actions one after the other.
class Sequence : public ActionInterval {
  public:
    // Sequence::create(a, b, c, nullptr): the list ends at the first nullptr.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        // Each argument must convert to FiniteTimeAction*, so a RepeatForever, which has no
        // duration, does not compile here. The end has to be written nullptr: NULL would be
        // deduced as an integer and fail to convert.
        return createWithList({first, rest...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    static Sequence* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    bool initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last);
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    // The place in the list has to be remembered between calls, since update() is given only the
    // progress of the whole sequence.
    std::size_t current_ = 0;
    float currentStart_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return createWithList({first, rest...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    static Spawn* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    bool initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last);
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    // Shorter actions end before the spawn does: beside one of 3 seconds, an action of 1 second is
    // over at progress 1/3.
    std::vector<bool> finished_;
};

// Runs an action a number of times.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    // Runs already finished, out of times_. With 4 runs, progress 0.6 is 2.4 runs in, so 2 are
    // complete and the third is under way.
    unsigned completed_ = 0;
};

// Restarts its action each time it ends; never done.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float progress) override;
    // ActionManager::update therefore never retires it; it goes on until it is removed by pointer,
    // by tag or with its target's actions.
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner_; }

  private:
    bool initWithAction(ActionInterval* action);
    RefPtr<ActionInterval> inner_;
};

// Changes nothing on the node; the inherited step() still counts the time, which makes it a gap
// between the actions of a Sequence.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    void update(float) override {}
};

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    // Protected so that MoveBy can fill in the end and reuse update(). The start is not an
    // argument of create, so it has to come from the target.
    Vec2 start_, end_;
};

// A MoveTo whose end is found when it starts.
class MoveBy : public MoveTo {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    // From (10, 0) a delta of (5, 0) ends at (15, 0). After another move in a Sequence, the sum is
    // made from where that move left the node.
    void startWithTarget(Node* target) override;

  private:
    Vec2 delta_;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// A ScaleTo whose end is found when it starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    // Only the start differs from ScaleTo; the interpolation is inherited, so a change to
    // ScaleTo::update changes this action too.
    void startWithTarget(Node* target) override;

  private:
    float byX_ = 1, byY_ = 1;
};

// Degrees, clockwise.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  private:
    float start_ = 0, delta_ = 0;
};

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    // Opacity runs from 0, transparent, to 255, opaque.
    uint8_t start_ = 255, end_ = 255;
};

// Adds only a factory: starting and interpolating are FadeTo's, as they are for FadeOut.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  private:
    // Three channels only, so a tint can run together with a fade in a Spawn without both writing
    // the opacity.
    Color3B start_, end_;
};

// Blinks the target's visibility `times` times over the duration; the visibility ends as it began.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    unsigned times_ = 1;
    // Has to be recorded at the start, since the blinking itself overwrites the node's visibility.
    bool originalVisible_ = true;
};

// Reshapes the progress of an inner action with a rate.
class ActionEase : public ActionInterval {
  public:
    // Leaves update() undefined, so this class cannot be created by itself; each ease below
    // supplies its own curve.
    void startWithTarget(Node* target) override;
    void stop() override;

  protected:
    // T is the concrete ease, so create returns its exact type. The init call sits here, where the
    // protected initWithAction is accessible.
    template <class T>
    static T* createEase(ActionInterval* action, float rate) {
        return createWith<T>([&](T* ease) { return ease->initWithAction(action, rate); });
    }
    bool initWithAction(ActionInterval* action, float rate);
    RefPtr<ActionInterval> inner_;
    float rate_ = 1;
};

// progress^rate.
class EaseIn : public ActionEase {
  public:
    static EaseIn* create(ActionInterval* action, float rate) { return createEase<EaseIn>(action, rate); }
    // With rate 2, progress 0.5 becomes 0.25, a slow start. For a positive rate, 0 and 1 map to
    // themselves, so the inner action still ends on its final values.
    void update(float progress) override;
};

// progress^(1/rate).
class EaseOut : public ActionEase {
  public:
    static EaseOut* create(ActionInterval* action, float rate) { return createEase<EaseOut>(action, rate); }
    // With rate 2, progress 0.25 becomes 0.5, a fast start. The rate is a divisor here and must
    // not be 0.
    void update(float progress) override;
};

// EaseIn over the first half, EaseOut over the second.
class EaseInOut : public ActionEase {
  public:
    static EaseInOut* create(ActionInterval* action, float rate) {
        return createEase<EaseInOut>(action, rate);
    }
    void update(float progress) override;
};

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> callback);
    void update(float progress) override;

  private:
    // Called when the action runs, not when it is made, so whatever the callback captures by
    // pointer or reference must live until then.
    std::function<void()> callback_;
};

// Calls back with the target node.
class CallFuncN : public ActionInstant {
  public:
    // The node is handed over at the call, so one callback can serve many nodes without capturing
    // any of them.
    static CallFuncN* create(std::function<void(Node*)> callback);
    void update(float progress) override;

  private:
    std::function<void(Node*)> callback_;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create();
    // The parent may drop the last other reference to the node here; the local references in
    // ActionManager::update keep the node and the outermost action alive until the step returns.
    void update(float progress) override;
};

// Being a FiniteTimeAction, it can stand in a Sequence, for example before a fade, as can Hide
// after one.
class Show : public ActionInstant {
  public:
    static Show* create();
    void update(float progress) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    void update(float progress) override;
};

}  // namespace engine
