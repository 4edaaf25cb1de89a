/*
 * Pairs frame data with the action that plays it. An Animation holds the frames, delay and loop
 * count; an Animate keeps a reference to one and reads its frames and loops again at each update,
 * so one Animation can serve several Animates.
 */
#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace engine {

// Sprite frames shown one after another, `delay` seconds each, `loops` times.
class Animation : public Ref {
  public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay = 0,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    void setDelayPerUnit(float delay) { delay_ = delay; }
    float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Show the sprite's frame from before the animation when it ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // 4 frames of 0.25 seconds in 2 loops last 2 seconds; without frames it is 0.
    float getDuration() const { return delay_ * frames_.size() * loops_; }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Plays an Animation on a Sprite.
class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Animation* getAnimation() const { return animation_.get(); }

  private:
    RefPtr<Animation> animation_;
    // Null when there is nothing to restore; set at start, cleared at stop.
    RefPtr<SpriteFrame> originalFrame_;
    // Index of the frame last set on the sprite; -1 makes the first update set one.
    int shownIndex_ = -1;
};

}  // namespace engine
