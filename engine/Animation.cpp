/*
 * Stores sprite frames with their timing and plays them on a sprite. Starting an Animate resets
 * the shown index and may keep the sprite's current frame; each update turns progress into a frame
 * index, and stop puts the kept frame back. A target that is not a Sprite is left unchanged.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"

namespace engine {

Animation* Animation::create() {
    return makeAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay,
                                             unsigned loops) {
    Animation* animation = makeAutoreleased<Animation>();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delay_ = delay;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null frames are dropped, so they take up no time in getDuration().
    if (frame) frames_.push_back(frame);
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return createWith<Animate>([&](Animate* a) {
        a->animation_ = animation;
        // The duration is read once here; frames or delays changed later do not alter the length
        // of this action.
        return a->initWithDuration(animation->getDuration());
    });
}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shownIndex_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite && animation_->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    // target_ is read before the base class's stop() runs.
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && originalFrame_) sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

// Equal delays: frame k shows from k/n to (k+1)/n of each loop; the last one stays at the end.
void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const std::vector<RefPtr<SpriteFrame>>& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    int count = int(frames.size());
    float loops = float(std::max(animation_->getLoops(), 1u));
    // The fraction is the place within the current loop. With 4 frames and 2 loops, progress 0.625
    // gives 1.25, so 0.25 of the second loop and index 1. At progress 1 it would fall back to 0,
    // so the end is handled separately.
    float inLoop = progress * loops - std::floor(progress * loops);
    // The small bias keeps a frame boundary reached by summed frame times on the later frame.
    int index = progress >= 1 ? count - 1 : std::min(count - 1, int(inLoop * float(count) + 1e-4f));
    if (index == shownIndex_) return;
    shownIndex_ = index;
    sprite->setSpriteFrame(frames[std::size_t(index)]);
}

}  // namespace engine
