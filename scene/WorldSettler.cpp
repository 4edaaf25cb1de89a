#include "scene/WorldSettler.h"

#include <algorithm>

#include "scene/ContactListener.h"

namespace {
constexpr float PRESETTLE_STEP = 1.0f / 60.0f;
constexpr int VELOCITY_ITERATIONS = 3;
constexpr int POSITION_ITERATIONS = 2;

// Settlers not finished yet; touched on the main thread only.
std::vector<WorldSettler*>& unfinished() {
    static std::vector<WorldSettler*> settlers;
    return settlers;
}

void takeSettlingSteps(b2World& world) {
    for (int i = 0; i < settling::PRESETTLE_STEPS; ++i)
        world.Step(PRESETTLE_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}
}  // namespace

void settling::settleAtOnce(b2World& world) {
    WorldSettler::finishAll();
    takeSettlingSteps(world);
}

// The fixture pairs of the contacts that begin on the worker, kept for the game's listener.
class WorldSettler::Recorder : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override {
        if (pairs.size() < ContactListener::MAX_PAIRS)
            pairs.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
    }

    std::vector<ContactListener::Pair> pairs;
};

WorldSettler::WorldSettler(b2World& world, ContactListener& listener)
    : world_(world), listener_(&listener), recorder_(std::make_unique<Recorder>()) {
    start();
}

WorldSettler::WorldSettler(b2World& world) : world_(world) {
    start();
}

void WorldSettler::start() {
    finishAll();
    if (recorder_) world_.SetContactListener(recorder_.get());
    unfinished().push_back(this);
    job_ = std::make_unique<engine::BackgroundJob>([this] { takeSettlingSteps(world_); });
}

WorldSettler::~WorldSettler() {
    finish();
}

void WorldSettler::finish() {
    if (finished_) return;
    finished_ = true;
    job_->wait();
    if (listener_) {
        world_.SetContactListener(listener_);
        for (const ContactListener::Pair& pair : recorder_->pairs)
            listener_->add(pair.fixtureA, pair.fixtureB);
        recorder_.reset();
    }
    auto& settlers = unfinished();
    settlers.erase(std::remove(settlers.begin(), settlers.end(), this), settlers.end());
}

bool WorldSettler::ranOnWorker() const {
    return job_->onWorker();
}

void WorldSettler::finishAll() {
    while (!unfinished().empty()) unfinished().back()->finish();
}
