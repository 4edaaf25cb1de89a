/*
 * Turns player moves into input, one frame per step() call, and checks on the live scene whether
 * they worked. Cuts and drags plan and put their fingers down on the first call, tilts and waits
 * note the scene's state there, and later calls play out the rest until step() returns true. A
 * move that cannot be done sets failed_, which is meaningful once step() has returned true.
 * Objects are used once, since their counters are not reset. Geometry is worked out in physics
 * metres and converted to window coordinates just before a touch is sent.
 */
#include "tools/solver/Gestures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Director.h"
#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"
#include "tools/solver/Swipes.h"

namespace solver {

namespace {

using Phase = app::InputEvent::Kind;

// A drag is over once the slider is this close to where the finger holds it and this slow, or after
// the finger has held still for HOLD_FRAMES.
constexpr float DRAG_ARRIVED = 0.03f;
// Both tests are needed: a slider may rush past the goal, or stand still before it has got there.
constexpr float DRAG_SETTLED_SPEED = 0.05f;
constexpr int HOLD_FRAMES = 40;

std::string frameText(float fx, float fy) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", fx, fy);
    return text;
}

// Fractions of a 640 by 960 frame that is centred vertically in the window. With a window height
// of 1136 the margin is 88, so a point at height 568 gives (568 - 88) / 960 = 0.5.
b2Vec2 framePointOf(const b2Vec2& metres) {
    float height = engine::Director::getInstance()->getWinSize().height;
    return b2Vec2(metres.x * PTM / 640.0f, (metres.y * PTM - 0.5f * (height - 960.0f)) / 960.0f);
}

class CutGesture : public Gesture {
  public:
    CutGesture(std::vector<Box2DSprite*> points, const HeldTilt& tilt)
        : points_(std::move(points)), tilt_(tilt) {}

    bool step(long frame, const SceneProbe& probe, InputSink& sink) override {
        // The tilt starts with the finger going down and is counted on its own, so it may outlast
        // the swipe.
        if (tilted_ < tilt_.frames) {
            sink.accel(frame, tilt_.ax, tilt_.ay);
            ++tilted_;
        }
        if (start_ < 0) return begin(frame, probe, sink);
        // Frame 0 is the touch down in begin(); then come the middle point, the end point and the
        // release, one a frame.
        long k = frame - start_;
        for (size_t i = 0; i < swipes_.size(); ++i) {
            // Finger ids start at 1, and each rope has its own finger, so several ropes are
            // crossed in the same frames.
            int id = int(i) + 1;
            if (k == 1) sink.touch(frame, Phase::TouchMove, id, probe.toWindow(swipes_[i].across));
            if (k == 2) sink.touch(frame, Phase::TouchMove, id, probe.toWindow(swipes_[i].to));
            if (k == 3) sink.touch(frame, Phase::TouchUp, id, probe.toWindow(swipes_[i].to));
        }
        // Checked once, as the fingers lift. A rope lost later, during a longer tilt, does not
        // fail the gesture.
        if (k == 3) checkRopes();
        // With a 10-frame tilt the swipe is done on the fourth call but the gesture ends on the
        // tenth; without a tilt it ends on the fourth.
        return k >= 3 && tilted_ >= tilt_.frames;
    }

    Kind kind() const override { return Kind::Cut; }
    std::vector<Box2DSprite*> objects() const override { return points_; }

    std::string describe(const SceneProbe& probe) const override {
        std::string text = "cut the rope at";
        for (Box2DSprite* point : points_) text += " " + framePlaceOf(probe, point);
        if (tilt_.frames > 0) {
            char held[64];
            std::snprintf(held, sizeof held, ", tilting (%.2f, %.2f) for %d frames", tilt_.ax, tilt_.ay,
                          tilt_.frames);
            text += held;
        }
        return text;
    }

  private:
    // Plans all swipes before sending the first touch, so a failure here leaves no finger down.
    // Returning true means the gesture is over at once, always with failed_ set.
    bool begin(long frame, const SceneProbe& probe, InputSink& sink) {
        start_ = frame;
        if (points_.empty()) {
            failed_ = true;
            return true;
        }
        std::vector<RopeView> ropes = probe.ropes(), keep;
        for (const RopeView& rope : ropes) {
            bool target = std::find(points_.begin(), points_.end(), rope.point) != points_.end();
            // Ropes without a point are left out, as checkRopes() could not tell afterwards
            // whether they survived.
            if (!target && rope.point) {
                untouched_.push_back(rope.point);
                keep.push_back(rope);
            }
        }
        for (Box2DSprite* point : points_) {
            auto rope = std::find_if(ropes.begin(), ropes.end(),
                                     [point](const RopeView& r) { return r.point == point; });
            Swipe swipe;
            // A target with no rope at the moment fails the whole cut, even if the other targets
            // could be reached.
            if (rope == ropes.end() || !planSwipe(*rope, keep, probe, &swipe)) {
                failed_ = true;
                return true;
            }
            swipes_.push_back(swipe);
        }
        for (size_t i = 0; i < swipes_.size(); ++i) {
            sink.touch(frame, Phase::TouchDown, int(i) + 1, probe.toWindow(swipes_[i].from));
        }
        return false;
    }

    // The targets must be cut, every other rope kept.
    void checkRopes() {
        for (Box2DSprite* point : points_) {
            if (point->tiedTo) failed_ = true;
        }
        for (Box2DSprite* kept : untouched_) {
            if (!kept->tiedTo) failed_ = true;
        }
    }

    // One swipe is planned per entry, in this order, so an entry's index also gives its finger id.
    std::vector<Box2DSprite*> points_;
    HeldTilt tilt_;
    int tilted_ = 0;
    std::vector<Box2DSprite*> untouched_;
    long start_ = -1;
    std::vector<Swipe> swipes_;
};

class DragGesture : public Gesture {
  public:
    DragGesture(Box2DSprite* slider, float along, float speed)
        : slider_(slider), along_(along), speed_(speed) {}

    bool step(long frame, const SceneProbe& probe, InputSink& sink) override {
        if (start_ < 0) return begin(frame, probe, sink);
        RailView rail = railOf(probe);
        engine::Vec2 toGoal = goal_ - finger_;
        float left = toGoal.length();
        // At a speed of 10 and a distance of 25 the finger moves 10, 10 and 5, landing exactly on
        // the goal; holding starts on the next call. The threshold also keeps the division below
        // away from zero.
        if (left > 0.5f) {
            finger_ = left <= speed_ ? goal_ : finger_ + toGoal * (speed_ / left);
            sink.touch(frame, Phase::TouchMove, 1, finger_);
            return false;
        }
        ++held_;
        bool arrived = std::fabs(rail.along() - along_) < DRAG_ARRIVED &&
                       slider_->body->GetLinearVelocity().Length() < DRAG_SETTLED_SPEED;
        // After HOLD_FRAMES the slider is let go wherever it is. That is not a failure: the search
        // scores the position that came out.
        if (!arrived && held_ < HOLD_FRAMES) return false;
        sink.touch(frame, Phase::TouchUp, 1, finger_);
        return true;
    }

    Kind kind() const override { return Kind::Drag; }
    std::vector<Box2DSprite*> objects() const override { return {slider_}; }

    std::string describe(const SceneProbe& probe) const override {
        RailView rail = railOf(probe);
        b2Vec2 to = framePointOf(rail.pointAt(along_));
        return "drag the slider at " + framePlaceOf(probe, slider_) + " to " + frameText(to.x, to.y);
    }

  private:
    // Looked up afresh on every call, since the probe is built anew for each frame. An empty view,
    // with no slider, means the rail was not found.
    RailView railOf(const SceneProbe& probe) const {
        for (const RailView& rail : probe.rails()) {
            if (rail.slider == slider_) return rail;
        }
        return RailView{};
    }

    bool begin(long frame, const SceneProbe& probe, InputSink& sink) {
        start_ = frame;
        RailView rail = railOf(probe);
        if (!rail.slider) {
            failed_ = true;
            return true;
        }
        // Keeps the goal on the rail: with a half length of 2 m, a request for 3 m becomes 2 m.
        along_ = std::max(-rail.halfLength, std::min(rail.halfLength, along_));
        b2Vec2 at = slider_->body->GetPosition();
        // Tries the slider's centre first, then points 12 and 24 units to either side along the
        // rail, for when something else would take the touch at the centre.
        for (float offset : {0.0f, 12.0f, -12.0f, 24.0f, -24.0f}) {
            b2Vec2 grab = at + (offset / PTM) * rail.axis;
            finger_ = probe.toWindow(grab);
            // Rounded before the hit test, so that the tested point is exactly the one touched.
            finger_ = engine::Vec2(std::round(finger_.x), std::round(finger_.y));
            if (probe.sliderUnder(finger_) != slider_) continue;
            // The goal is shifted by the same offset as the grip, so that the slider's centre, not
            // the finger, ends up at along_.
            goal_ = probe.toWindow(rail.pointAt(along_) + (grab - at));
            sink.touch(frame, Phase::TouchDown, 1, finger_);
            // The touch takes effect within the call, so the joint shows right away whether the
            // slider was gripped. If not, the finger is lifted again and the gesture fails without
            // trying the remaining offsets.
            b2MouseJoint* joint = probe.layer()->mouseJoint;
            if (joint && joint->GetBodyB() == slider_->body) return false;
            sink.touch(frame, Phase::TouchUp, 1, finger_);
            break;
        }
        failed_ = true;
        return true;
    }

    Box2DSprite* slider_;
    float along_;
    float speed_;
    long start_ = -1;
    int held_ = 0;
    engine::Vec2 finger_;
    engine::Vec2 goal_;
};

// What a wait or a held tilt may stop at: the hero's ropes and the rewards taken.
int changeMark(const SceneProbe& probe) {
    Box2DSprite* hero = probe.hero();
    return (hero ? hero->ropeCount : -1) * 1000 + probe.layer()->rewardsCollected;
}

class TiltGesture : public Gesture {
  public:
    TiltGesture(float ax, float ay, int frames, bool untilChange)
        : ax_(ax), ay_(ay), frames_(frames), untilChange_(untilChange) {}

    bool step(long frame, const SceneProbe& probe, InputSink& sink) override {
        int mark = changeMark(probe);
        // The mark is taken on the first call, so a change is measured against the gesture's start
        // and cannot end it on that call.
        if (done_ == 0) mark_ = mark;
        // A change ends the tilt before this frame's reading is sent.
        if (untilChange_ && mark != mark_) return true;
        sink.accel(frame, ax_, ay_);
        // The count is tested after sending, so at least one reading goes out even if frames_ is
        // 0.
        return ++done_ >= frames_;
    }

    Kind kind() const override { return Kind::Tilt; }

    std::string describe(const SceneProbe&) const override {
        char text[80];
        std::snprintf(text, sizeof text, "tilt (%.2f, %.2f) for %s%d frames", ax_, ay_,
                      untilChange_ ? "a change, at most " : "", frames_);
        return text;
    }

  private:
    float ax_, ay_;
    int frames_;
    bool untilChange_;
    int done_ = 0;
    int mark_ = 0;
};

// Waits `frames` frames, or with untilChange only until a rope grows or goes or a reward is taken.
class WaitGesture : public Gesture {
  public:
    WaitGesture(int frames, bool untilChange) : frames_(frames), untilChange_(untilChange) {}

    bool step(long, const SceneProbe& probe, InputSink&) override {
        int state = changeMark(probe);
        if (done_ == 0) state_ = state;
        if (untilChange_ && state != state_) return true;
        // A wait of 5 ends on its fifth call and one of 0 still takes a frame. It sends no input,
        // so the frames pass without a touch or reading from this gesture.
        return ++done_ >= frames_;
    }

    Kind kind() const override { return Kind::Wait; }
    std::string describe(const SceneProbe&) const override {
        return (untilChange_ ? "wait for a change, at most " : "wait ") + std::to_string(frames_) + " frames";
    }

  private:
    int frames_;
    bool untilChange_;
    int done_ = 0;
    int state_ = 0;
};

}  // namespace

// The points are moved into the gesture but remain plain pointers, so the sprites must outlive it.
std::unique_ptr<Gesture> makeCut(std::vector<Box2DSprite*> points, const HeldTilt& tilt) {
    return std::make_unique<CutGesture>(std::move(points), tilt);
}

std::unique_ptr<Gesture> makeDrag(Box2DSprite* slider, float along, float speed) {
    return std::make_unique<DragGesture>(slider, along, speed);
}

std::unique_ptr<Gesture> makeTilt(float ax, float ay, int frames, bool untilChange) {
    return std::make_unique<TiltGesture>(ax, ay, frames, untilChange);
}

std::unique_ptr<Gesture> makeWait(int frames, bool untilChange) {
    return std::make_unique<WaitGesture>(frames, untilChange);
}

std::string framePlaceOf(const SceneProbe& probe, const Box2DSprite* point) {
    // Goes by homeOf() for sliders too, so a drag is described by the slider's home and not by
    // where its body is now.
    b2Vec2 f = framePointOf(probe.homeOf(point));
    return frameText(f.x, f.y);
}

}  // namespace solver
