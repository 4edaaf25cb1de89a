/*
 * Runs the per-frame work of a session from one hook that the Director calls before each frame.
 * beforeFrame() first writes the states of the frame just drawn, then either ends the run at the
 * limit or injects the input that is due. Input comes from two lists, the script's own events and
 * a program-wide list filled by playInputFromNextFrame(), and both go through dispatch(). Each
 * list is read by an index that only moves forward, so its events must be in frame order. After
 * the run, finish() reports how many states were not written.
 */
#include "app/FrameHooks.h"

#include <algorithm>

#include "app/SceneRegistry.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileWriteQueue.h"
#include "engine/Log.h"

namespace app {

FrameHooks::FrameHooks(std::vector<InputEvent> events, std::vector<FrameFile> states, long frameLimit)
    : events_(std::move(events)), states_(std::move(states)), frameLimit_(frameLimit) {}

void FrameHooks::install() {
    // The hook captures this, so the object must stay alive for as long as the Director may call
    // it.
    engine::Director::getInstance()->setBeforeFrameHook([this](long frame) { beforeFrame(frame); });
}

void FrameHooks::beforeFrame(long frame) {
    // The frame before this one has been drawn: its state is what it showed.
    writeStatesOf(frame - 1);
    // With a limit of 10, frames 0 to 9 are played. The call for frame 10 writes the state of
    // frame 9 above, ends the Director and returns before any input is sent.
    if (frameLimit_ >= 0 && frame >= frameLimit_) {
        engine::Director* director = engine::Director::getInstance();
        director->stopAnimation();
        director->end();
        return;
    }
    while (nextEvent_ < events_.size() && events_[nextEvent_].frame <= frame) dispatch(events_[nextEvent_++]);
    dispatchPlayedAlong(frame);
}

int FrameHooks::finish() {
    for (const FrameFile& state : states_) {
        engine::logWarning("frame %ld was not reached: no state written to %s", state.frame,
                           state.path.c_str());
    }
    // Adds the states never reached to those whose write failed. Clearing the list keeps a second
    // call from counting them twice.
    unwritten_ += static_cast<int>(states_.size());
    states_.clear();
    return unwritten_;
}

void FrameHooks::writeStatesOf(long frame) {
    // Moves the states of this frame to the end and keeps the order within both groups: for frame
    // 3, the frames 1, 3, 5, 3 become 1, 5, 3, 3 and due points at the first 3.
    auto due = std::stable_partition(states_.begin(), states_.end(),
                                     [frame](const FrameFile& state) { return state.frame != frame; });
    // A test reads the progress file beside the state.
    if (due != states_.end()) engine::FileWriteQueue::getInstance()->flush();
    for (auto state = due; state != states_.end(); ++state) {
        const StateWriter& write = stateWriter();
        // With no writer registered the state counts as unwritten, just like a failed write.
        if (!write || !write(state->path)) {
            engine::logError("can not write state %s", state->path.c_str());
            ++unwritten_;
        }
    }
    // Failed ones are removed too: they are already counted, and finish() must not report their
    // frame as not reached.
    states_.erase(due, states_.end());
}

namespace {

struct PlayedAlong {
    std::vector<InputEvent> events;
    size_t next = 0;
    long firstFrame = 0;
};

// One list for the whole program, so that playInputFromNextFrame() can fill it without having a
// FrameHooks at hand.
PlayedAlong& playedAlong() {
    static PlayedAlong along;
    return along;
}

}  // namespace

// Replaces whatever was still waiting to be played. If the Director's total is 100, firstFrame is
// 101, and an event of frame 5 is due at frame 106.
void playInputFromNextFrame(std::vector<InputEvent> events) {
    PlayedAlong& along = playedAlong();
    along.events = std::move(events);
    along.next = 0;
    along.firstFrame = engine::Director::getInstance()->getTotalFrames() + 1;
}

void FrameHooks::dispatchPlayedAlong(long frame) {
    PlayedAlong& along = playedAlong();
    while (along.next < along.events.size() && along.events[along.next].frame + along.firstFrame <= frame) {
        dispatch(along.events[along.next++]);
    }
}

// For touches x and y are a position; for Accel the same two fields hold the reading.
void FrameHooks::dispatch(const InputEvent& event) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::Vec2 location(event.x, event.y);
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            return dispatcher->dispatchTouch(engine::TouchPhase::BEGAN, event.touchId, location);
        case InputEvent::Kind::TouchMove:
            return dispatcher->dispatchTouch(engine::TouchPhase::MOVED, event.touchId, location);
        case InputEvent::Kind::TouchUp:
            return dispatcher->dispatchTouch(engine::TouchPhase::ENDED, event.touchId, location);
        case InputEvent::Kind::TouchCancel:
            return dispatcher->dispatchTouch(engine::TouchPhase::CANCELLED, event.touchId, location);
        case InputEvent::Kind::BackDown:
            return dispatcher->dispatchKey(engine::KeyCode::KEY_BACK, true);
        case InputEvent::Kind::BackUp:
            return dispatcher->dispatchKey(engine::KeyCode::KEY_BACK, false);
        case InputEvent::Kind::Accel: {
            engine::Acceleration reading;
            reading.x = event.x;
            reading.y = event.y;
            // The time follows from the event's own frame at 60 frames a second, so it repeats
            // exactly: frame 90 gives 1.5 seconds.
            reading.timestamp = event.frame / 60.0;
            return dispatcher->dispatchAcceleration(reading);
        }
    }
}

}  // namespace app
