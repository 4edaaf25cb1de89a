/*
 * Plays one process's part of the search, a frame at a time. Once the start is calm, onFrame hands
 * over to coordinate, which comes back either in a forked child with a move set up or in the root,
 * which then waits for a later start. From there each move runs through Waiting, Acting and
 * Settling; reachedState then starts the next move, forks the moves to try, or records the score
 * and enters Lookahead. Passing, failing and running out of look-ahead all end the process through
 * finish. Gestures record into sink_, which children inherit by fork along with the credit and the
 * rope points reached.
 */
#include <algorithm>
#include <cstdio>

#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"
#include "tools/solver/LevelSession.h"
#include "tools/solver/Search.h"

namespace solver {

namespace {
// After a cut, the next state is the hero held by a rope again and swinging no more (or lying still, or
// after a long fall). Acting from calm states keeps a solution from hanging on the chaotic details of a
// rope that has just grown, which differ in their last bits between window heights.
constexpr int CALM_FRAMES = 10;
constexpr float CALM_SPEED = 0.2f;
// A whipping rope would carry the difference between window heights into the next move.
constexpr float CALM_SEGMENT_SPEED = 0.5f;
// Half a second at 60 frames a second, for a hero that no rope has caught since the cut.
constexpr int RESTING_FRAMES = 30;
constexpr float RESTING_SPEED = 0.3f;
constexpr int LONGEST_FALL = 360;
// Counts every frame on a rope since the cut, so a hero that swings on and on still yields a state
// after five seconds.
constexpr int LONGEST_SWING = 300;
// The first move waits at most this long for the ropes to calm down after the level's settling.
constexpr int LONGEST_START = 300;
// The unguided search starts once the ropes have been calm this long: a rope tied at the start lies
// folded and still in its first frame.
constexpr int START_CALM_FRAMES = 5;
// After a plan's last move, how long to look for the pass.
constexpr int PLAN_LOOKAHEAD = 900;
}  // namespace

Search::Search(SearchSettings settings) : settings_(std::move(settings)) {}

// Runs once per frame. finish() does not return, so below the first check the layer is known to
// exist.
void Search::onFrame(long frame) {
    mainSceneLayer* layer = runningLevelLayer();
    if (!layer) {
        if (role_ == Role::Plan) std::fprintf(stderr, "the level scene is gone at frame %ld\n", frame);
        outcome_.failed = true;
        finish();
    }
    SceneProbe probe(layer);
    if (phase_ == Phase::Start) {
        if (!readyToStart(frame, probe)) return;
        // Not rebuilt for the second start: coordinate has emptied the plan by then, and building
        // it again would bring the hint back.
        if (settings_.followHint && !wideMoves_) plan_.build(settings_.level, probe);
        // Rope points in use at the start count as reached from the outset, so holding on to them
        // is not taken for progress.
        for (Box2DSprite* point : probe.ropePoints()) {
            if (point->tiedTo) everTied_.insert(point);
        }
        shareState();
        if (settings_.plan.empty()) {
            coordinate(frame, probe);
        } else {
            role_ = Role::Plan;
            path_ = settings_.plan;
            showState(frame, probe);
            startMove(probe);
        }
    }
    // Passing is tested first, so a frame that shows both a pass and a failure counts as a pass. A
    // failure during the look-ahead only sets failsAhead, which leaves the state open to
    // expansion, while a failure during a move discards it.
    if (probe.passed()) succeed(frame);
    if (probe.failed()) {
        if (role_ == Role::Plan) std::fprintf(stderr, "the level failed at frame %ld\n", frame);
        (phase_ == Phase::Lookahead ? outcome_.failsAhead : outcome_.failed) = true;
        finish();
    }
    track(probe);
    step(frame, probe);
}

// Must run once per frame, as it counts calm frames in a row and one fast segment resets the
// count. With firstFrame 1 and startFrom_ 0, the start comes at frame 301 at the latest, calm or
// not.
bool Search::readyToStart(long frame, const SceneProbe& probe) {
    if (frame < settings_.firstFrame) return false;
    const bool calm = probe.fastestSegmentSpeed() < CALM_SEGMENT_SPEED;
    startCalm_ = calm ? startCalm_ + 1 : 0;
    const int calmFrames = wideMoves_ ? START_CALM_FRAMES : 1;
    return startCalm_ >= calmFrames || frame >= std::max(settings_.firstFrame, startFrom_) + LONGEST_START;
}

void Search::step(long frame, const SceneProbe& probe) {
    switch (phase_) {
        case Phase::Waiting:
        case Phase::Acting:
            act(frame, probe);
            break;
        case Phase::Settling:
            if (settled(probe)) reachedState(frame, probe);
            break;
        case Phase::Lookahead:
            // With 150 look-ahead frames, a state reached at frame F is watched up to F + 150, and
            // the process ends there.
            if (--lookaheadLeft_ <= 0) {
                if (role_ == Role::Plan) showState(frame, probe);
                finish();
            }
            break;
        case Phase::Start:
            break;
    }
}

void Search::startMove(const SceneProbe& probe) {
    gesture_ = gestureFor(path_[nextMove_], probe);
    waitLeft_ = path_[nextMove_].waitFrames;
    phase_ = Phase::Waiting;
    settled_ = caught_ = calm_ = slow_ = 0;
}

void Search::act(long frame, const SceneProbe& probe) {
    if (phase_ == Phase::Waiting) {
        // With waitFrames 2 the gesture skips this frame and the next and begins on the third;
        // with 0 it begins at once.
        if (waitLeft_-- > 0) return;
        phase_ = Phase::Acting;
        if (gesture_->kind() != Gesture::Kind::Wait) {
            char when[32];
            std::snprintf(when, sizeof when, " at %.2f s", double(frame) / 60.0);
            sink_.note(gesture_->describe(probe) + when);
        }
    }
    if (!gesture_->step(frame, probe, sink_)) return;
    if (gesture_->failed()) {
        if (role_ == Role::Plan)
            std::fprintf(stderr, "the gesture failed: %s\n", gesture_->describe(probe).c_str());
        outcome_.failed = true;
        finish();
    }
    for (Box2DSprite* object : gesture_->objects()) hintCredit_ += plan_.credit(object);
    phase_ = Phase::Settling;
}

// Called once per frame from the frame after the gesture ends. Only cuts need settling; after
// other gestures, or with the hero gone, the state counts as reached straight away.
bool Search::settled(const SceneProbe& probe) {
    Box2DSprite* hero = probe.hero();
    if (gesture_->kind() != Gesture::Kind::Cut || !hero) return true;
    // The increment must happen whatever the move, since the fall limit below relies on it. An
    // atOnce move goes on only if a rope still holds the hero at this first check.
    if (settled_++ == 0 && hero->ropeCount > 0 && path_[nextMove_].atOnce) return true;
    const float speed = hero->body->GetLinearVelocity().Length();
    if (hero->ropeCount > 0) ++caught_;
    const bool ropesCalm = probe.fastestSegmentSpeed() < CALM_SEGMENT_SPEED;
    // Cut pieces count towards the segment speed too, so a falling remnant can hold up calm until
    // LONGEST_SWING ends the wait.
    calm_ = hero->ropeCount > 0 && speed < CALM_SPEED && ropesCalm ? calm_ + 1 : 0;
    slow_ = speed < RESTING_SPEED ? slow_ + 1 : 0;
    // One frame on a rope is enough to switch to this rule for the rest of the move, even if the
    // hero comes loose again.
    if (caught_ > 0) return calm_ >= CALM_FRAMES || caught_ >= LONGEST_SWING;
    return slow_ >= RESTING_FRAMES || settled_ >= LONGEST_FALL;
}

void Search::reachedState(long frame, const SceneProbe& probe) {
    ++nextMove_;
    if (role_ == Role::Plan) showState(frame, probe);
    if (nextMove_ < path_.size()) {
        startMove(probe);
        // Steps within the same frame, so a move without a wait begins on the frame that reached
        // the state and no idle frame slips in between.
        step(frame, probe);
        return;
    }
    if (role_ == Role::Score || role_ == Role::Plan) {
        // The score is fixed here; what the look-ahead collects goes to rewardsAhead, and rope
        // points it reaches are not counted.
        outcome_.rewards = probe.layer()->rewardsCollected;
        outcome_.hintCredit = hintCredit_;
        outcome_.pointsReached = int(everTied_.size());
        outcome_.frame = frame;
        outcome_.signature = signatureOf(probe);
        phase_ = Phase::Lookahead;
        lookaheadLeft_ = role_ == Role::Plan ? PLAN_LOOKAHEAD : settings_.lookaheadFrames;
        return;
    }
    // Returns only in a forked child that has its one move set up; the expanding process reports
    // and exits inside the call.
    if (expandHere(probe)) step(frame, probe);
}

void Search::showState(long frame, const SceneProbe& probe) const {
    if (nextMove_ == 0) {
        std::vector<Box2DSprite*> points = probe.ropePoints();
        for (size_t i = 0; i < points.size(); ++i) {
            std::fprintf(stderr, "rope point %zu: kind %d at %s\n", i, points[i]->kind(),
                         framePlaceOf(probe, points[i]).c_str());
        }
    }
    Box2DSprite* hero = probe.hero();
    b2Vec2 g = probe.layer()->world->GetGravity();
    std::string tied;
    std::vector<Box2DSprite*> points = probe.ropePoints();
    for (size_t i = 0; i < points.size(); ++i) {
        if (hero && points[i]->tiedTo == hero) tied += " " + std::to_string(i);
    }
    std::fprintf(stderr,
                 "frame %ld after %zu moves: hero %s, tied to%s, rewards %d of %d, gravity (%.0f, %.0f)\n",
                 frame, nextMove_, hero ? framePlaceOf(probe, hero).c_str() : "gone", tied.c_str(),
                 probe.layer()->rewardsCollected, probe.layer()->rewardsPlaced, g.x, g.y);
}

void Search::track(const SceneProbe& probe) {
    Box2DSprite* hero = probe.hero();
    if (!hero) return;
    int rewards = probe.layer()->rewardsCollected;
    // Adds only the change since the last frame: with 1 reward at the reached state and 3 by the
    // end of the look-ahead, rewardsAhead is 2.
    if (phase_ == Phase::Lookahead && lastRewards_ >= 0) outcome_.rewardsAhead += rewards - lastRewards_;
    lastRewards_ = rewards;
    const b2Vec2 at = hero->body->GetPosition();
    outcome_.closest = std::min(outcome_.closest, b2Distance(at, probe.target()) * PTM);
    std::vector<Box2DSprite*> next = plan_.nextObjects();
    // Without hinted objects left the distance is 0; otherwise it starts huge, so that the nearest
    // object sets it. One already tied to the hero counts as 0.
    float hint = next.empty() ? 0.0f : 1e9f;
    for (Box2DSprite* point : next) {
        hint =
            std::min(hint, point->tiedTo == hero ? 0.0f : b2Distance(at, point->body->GetPosition()) * PTM);
    }
    outcome_.closestHint = std::min(outcome_.closestHint, hint);
    for (Box2DSprite* point : probe.ropePoints()) {
        if (point->tiedTo == hero) everTied_.insert(point);
    }
}

}  // namespace solver
