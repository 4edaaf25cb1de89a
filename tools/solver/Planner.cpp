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
// Cuts are tried now and after these waits, to catch a swing at the right moment.
constexpr int CUT_WAITS[] = {0, 8, 15, 23, 30, 45, 60, 90};
constexpr float DRAG_STOPS[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
constexpr float DRAG_SPEED = 12.0f;
constexpr float FAST_DRAG_SPEED = 40.0f;
constexpr int TILT_FRAMES[] = {8, 20};
constexpr int PLAIN_WAITS[] = {30, 90};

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

bool HintPlan::isNext(Box2DSprite* object) const {
    auto found = steps_.find(object);
    return found != steps_.end() && found->second.count(next_);
}

int HintPlan::credit(Box2DSprite* object) {
    auto found = steps_.find(object);
    if (found == steps_.end()) return 0;
    const std::set<int>& steps = found->second;
    if (!steps.count(next_)) {
        auto later = steps.upper_bound(next_);
        if (later == steps.end()) return 0;
        next_ = *later;
        doneThisStep_.clear();
    }
    doneThisStep_.insert(object);
    bool stepDone = std::all_of(steps_.begin(), steps_.end(), [this](const auto& entry) {
        return !entry.second.count(next_) || doneThisStep_.count(entry.first);
    });
    if (stepDone) {
        ++next_;
        doneThisStep_.clear();
    }
    return 1;
}

double scoreOf(const Outcome& o) {
    if (o.passed) return 1e9;
    double score =
        1000.0 * o.rewardsAtNode + 700.0 * o.rewardsAhead + 150.0 * o.hintCredit + 60.0 * o.newPoints;
    score -= std::min(o.closest, 1000.0f);
    if (o.failsAhead) score -= 400.0;
    return score - 0.05 * double(o.frames);
}

std::vector<Candidate> candidatesFor(const SceneProbe& probe, const HintPlan& plan) {
    std::vector<Candidate> out;
    auto add = [&out](int wait, std::unique_ptr<Gesture> g) { out.push_back(Candidate{wait, std::move(g)}); };
    Box2DSprite* hero = probe.hero();
    if (!hero) return out;
    std::vector<RopeView> ropes = probe.ropes();
    std::vector<Box2DSprite*> tied;
    for (const RopeView& rope : ropes) {
        if (rope.point) tied.push_back(rope.point);
    }
    for (int wait : CUT_WAITS) {
        for (Box2DSprite* point : tied) add(wait, makeCut({point}, CutPlace::NearHero));
        if (tied.size() > 1) add(wait, makeCut(tied, CutPlace::NearHero));
    }
    for (const RailView& rail : probe.rails()) {
        float now = rail.along();
        for (float stop : DRAG_STOPS) {
            float along = stop * rail.halfLength;
            if (std::fabs(along - now) < 0.2f * rail.halfLength) continue;
            add(0, makeDrag(rail.slider, along, DRAG_SPEED));
            if (std::fabs(stop) == 1.0f) add(0, makeDrag(rail.slider, along, FAST_DRAG_SPEED));
        }
    }
    if (hero->ropeCount > 0) {
        bool vertical = probe.layer()->world->GetGravity().y != 0;
        for (int frames : TILT_FRAMES) {
            for (float side : {1.0f, -1.0f})
                add(0, vertical ? makeTilt(side, 0, frames) : makeTilt(0, side, frames));
        }
    }
    for (int wait : PLAIN_WAITS) add(wait, makeWait(1));
    (void)plan;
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
