#include "tools/solver/Planner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "levels/HintTable.h"
#include "levels/LevelFrame.h"
#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace solver {

namespace {

// A hint label belongs to the rope point it stands on or beside.
constexpr float LABEL_REACH = 60.0f / PTM;
// Cuts of a swinging hero are tried now and after these waits, to catch the swing at the right moment;
// a hero at rest is cut at once, or, where spikes and boards move, after the longer waits.
constexpr int SWING_CUT_WAITS[] = {0, 8, 15, 23, 30, 45, 60, 90};
constexpr int CALM_CUT_WAITS[] = {0};
constexpr int TIMED_CUT_WAITS[] = {0, 30, 60, 90, 120, 180, 240};
constexpr float CALM_SPEED = 0.2f;
constexpr float DRAG_STOPS[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
constexpr float DRAG_SPEED = 12.0f;
constexpr float FAST_DRAG_SPEED = 40.0f;
constexpr int TILT_FRAMES[] = {8, 20};
constexpr int PLAIN_WAITS[] = {30, 90, 180};
constexpr int LONGEST_WAIT = 600;
// A slider that holds the hero or whose rail passes this close to it is tried at more places.
constexpr float SLIDER_REACH = 140.0f / PTM;

std::set<int> stepsOf(const char* text) {
    std::set<int> out;
    for (const char* p = text; *p;) {
        if (*p >= '0' && *p <= '9') {
            char* end = nullptr;
            out.insert(int(std::strtol(p, &end, 10)));
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// "(RT)" and "(LT)" tell the two sliders on crossing rails apart: the one rising to the right or left.
bool labelFits(const char* text, const SceneProbe& probe, Box2DSprite* point) {
    bool right = std::strncmp(text, "(RT)", 4) == 0, left = std::strncmp(text, "(LT)", 4) == 0;
    if (!right && !left) return true;
    for (const RailView& rail : probe.rails()) {
        if (rail.slider != point) continue;
        return rail.axis.y > 0.1f && (right ? rail.axis.x > 0.1f : rail.axis.x < -0.1f);
    }
    return false;
}

float distanceToRail(const RailView& rail, const b2Vec2& p) {
    float t = std::max(-rail.halfLength, std::min(rail.halfLength, b2Dot(p - rail.origin, rail.axis)));
    return b2Distance(p, rail.pointAt(t));
}

bool worthDragging(const RailView& rail, const Box2DSprite* hero) {
    return rail.slider->tiedTo == hero || distanceToRail(rail, hero->body->GetPosition()) < SLIDER_REACH;
}

uint64_t mix(uint64_t h, int64_t v) {
    h ^= uint64_t(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

int64_t quantize(float v, float step) {
    return int64_t(std::lround(v / step));
}

}  // namespace

void HintPlan::build(int level, const SceneProbe& probe) {
    std::vector<Box2DSprite*> points = probe.ropePoints();
    for (const HintMark& mark : hintMarksForLevel(level)) {
        std::set<int> steps = stepsOf(mark.text);
        if (steps.empty()) continue;
        engine::Vec2 at = levelFramePoint(mark.framePoint.x, mark.framePoint.y);
        b2Vec2 label(at.x / PTM, at.y / PTM);
        Box2DSprite* best = nullptr;
        float bestDistance = LABEL_REACH;
        for (Box2DSprite* point : points) {
            float d = b2Distance(label, probe.homeOf(point));
            if (d <= bestDistance && labelFits(mark.text, probe, point)) {
                best = point;
                bestDistance = d;
            }
        }
        if (best) steps_[best].insert(steps.begin(), steps.end());
    }
}

int HintPlan::credit(Box2DSprite* object) {
    auto found = steps_.find(object);
    if (found == steps_.end()) return 0;
    const std::set<int>& steps = found->second;
    int earned = 1;
    if (!steps.count(next_)) {
        // Working ahead of the plan earns nothing but lets it follow from there.
        auto later = steps.upper_bound(next_);
        if (later == steps.end()) return 0;
        next_ = *later;
        doneThisStep_.clear();
        earned = 0;
    }
    doneThisStep_.insert(object);
    bool stepDone = std::all_of(steps_.begin(), steps_.end(), [this](const auto& entry) {
        return !entry.second.count(next_) || doneThisStep_.count(entry.first);
    });
    if (stepDone) {
        ++next_;
        doneThisStep_.clear();
    }
    return earned;
}

std::vector<Box2DSprite*> HintPlan::nextObjects() const {
    std::vector<Box2DSprite*> out;
    for (const auto& entry : steps_) {
        if (entry.second.count(next_) && !doneThisStep_.count(entry.first)) out.push_back(entry.first);
    }
    return out;
}

double priorityOf(const Outcome& o, int depth) {
    double score =
        1000.0 * o.rewards + 700.0 * o.rewardsAhead + 150.0 * o.hintCredit + 60.0 * o.pointsReached;
    score -= 0.5 * std::min(o.closest, 1000.0f) + 0.5 * std::min(o.closestHint, 1000.0f);
    if (o.failsAhead) score -= 400.0;
    return score - 0.05 * double(o.frame) + 10.0 * depth;
}

namespace {

std::vector<int> cutWaits(bool calm, bool timed) {
    if (!calm) return std::vector<int>(std::begin(SWING_CUT_WAITS), std::end(SWING_CUT_WAITS));
    if (timed) return std::vector<int>(std::begin(TIMED_CUT_WAITS), std::end(TIMED_CUT_WAITS));
    return std::vector<int>(std::begin(CALM_CUT_WAITS), std::end(CALM_CUT_WAITS));
}

void addCuts(const std::vector<int>& tied, const std::vector<int>& waits, std::vector<Move>* out) {
    for (int wait : waits) {
        for (int point : tied) out->push_back(cutMove(wait, {point}));
        if (tied.size() > 1) out->push_back(cutMove(wait, tied));
    }
}

void addDrags(const SceneProbe& probe, const std::vector<Box2DSprite*>& points, std::vector<Move>* out) {
    for (const RailView& rail : probe.rails()) {
        const int slider = int(std::find(points.begin(), points.end(), rail.slider) - points.begin());
        bool near = worthDragging(rail, probe.hero());
        float now = rail.along();
        for (float stop : DRAG_STOPS) {
            if (!near && std::fabs(stop) == 0.5f) continue;
            if (std::fabs(stop * rail.halfLength - now) < 0.2f * rail.halfLength) continue;
            out->push_back(dragMove(slider, stop, DRAG_SPEED));
            if (near && std::fabs(stop) == 1.0f) out->push_back(dragMove(slider, stop, FAST_DRAG_SPEED));
        }
    }
}

// A hero on several ropes is also cut from one and the next move follows at once, while it swings: some
// routes need cuts in quick succession.
constexpr int AT_ONCE_CUT_WAITS[] = {0, 15, 30};
// A tilt held every frame pushes hard: long enough to lay the hero onto a neighbouring rope point, and
// let go as soon as a rope catches it or it takes a reward.
constexpr int HELD_TILT_FRAMES = 90;
// A hero on two ropes or more may be cut from one while the phone is held tilted, to swing it away.
constexpr int CUT_TILT_FRAMES = 30;

Move sidewaysTilt(const SceneProbe& probe, float side, int frames, bool held) {
    return probe.layer()->world->GetGravity().y != 0 ? tiltMove(side, 0, frames, held)
                                                     : tiltMove(0, side, frames, held);
}

// Moves that widen the search: quick cuts, cuts under a held tilt and tilts held until something changes.
void addWideMoves(const SceneProbe& probe, const std::vector<int>& tied, std::vector<Move>* out) {
    for (float side : {1.0f, -1.0f}) out->push_back(sidewaysTilt(probe, side, HELD_TILT_FRAMES, true));
    if (tied.size() < 2) return;
    for (int point : tied) {
        for (int wait : AT_ONCE_CUT_WAITS) {
            Move cut = cutMove(wait, {point});
            cut.atOnce = true;
            out->push_back(cut);
        }
        for (float side : {1.0f, -1.0f}) {
            Move cut = cutMove(0, {point});
            const Move push = sidewaysTilt(probe, side, CUT_TILT_FRAMES, false);
            cut.ax = push.ax;
            cut.ay = push.ay;
            cut.frames = push.frames;
            out->push_back(cut);
        }
    }
}

// Tilts push across the gravity, to either side.
void addTilts(const SceneProbe& probe, bool calm, std::vector<Move>* out) {
    for (int frames : TILT_FRAMES) {
        for (float side : {1.0f, -1.0f}) {
            Move move = sidewaysTilt(probe, side, frames, false);
            for (int wait : calm ? std::vector<int>{0} : std::vector<int>{0, 15, 30}) {
                move.waitFrames = wait;
                out->push_back(move);
            }
        }
    }
}

}  // namespace

std::vector<Move> movesFrom(const SceneProbe& probe, bool wide) {
    std::vector<Move> out;
    Box2DSprite* hero = probe.hero();
    if (!hero) return out;
    std::vector<Box2DSprite*> points = probe.ropePoints();
    std::vector<int> tied;
    for (const RopeView& rope : probe.ropes()) {
        if (rope.point)
            tied.push_back(int(std::find(points.begin(), points.end(), rope.point) - points.begin()));
    }
    const bool calm = hero->body->GetLinearVelocity().Length() < CALM_SPEED;
    const bool timed = probe.hasMovingObjects();
    addCuts(tied, cutWaits(calm, timed), &out);
    addDrags(probe, points, &out);
    if (hero->ropeCount > 0) addTilts(probe, calm, &out);
    if (wide && hero->ropeCount > 0) addWideMoves(probe, tied, &out);
    // Waiting changes nothing for a hero at rest among things that do not move.
    if (calm && !timed && hero->ropeCount > 0) return out;
    for (int wait : PLAIN_WAITS) out.push_back(waitMove(wait, 1, false));
    out.push_back(waitMove(0, LONGEST_WAIT, true));
    return out;
}

uint64_t signatureOf(const SceneProbe& probe) {
    uint64_t h = 1469598103934665603ULL;
    for (Box2DSprite* point : probe.ropePoints()) h = mix(h, point->tiedTo ? 1 : 0);
    for (Box2DSprite* reward : probe.rewardsLeft()) h = mix(h, int64_t(reinterpret_cast<uintptr_t>(reward)));
    b2Vec2 g = probe.layer()->world->GetGravity();
    h = mix(h, quantize(g.x, 1.0f));
    h = mix(h, quantize(g.y, 1.0f));
    for (const RailView& rail : probe.rails()) h = mix(h, quantize(rail.along() * PTM, 6.0f));
    if (Box2DSprite* hero = probe.hero()) {
        b2Vec2 p = hero->body->GetPosition(), v = hero->body->GetLinearVelocity();
        h = mix(h, quantize(p.x * PTM, 12.0f));
        h = mix(h, quantize(p.y * PTM, 12.0f));
        h = mix(h, quantize(v.x, 0.4f));
        h = mix(h, quantize(v.y, 0.4f));
    }
    return h;
}

}  // namespace solver
