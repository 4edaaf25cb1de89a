/*
 * Turns touches and tilt readings into events, gives them to the running scene and writes them out
 * as a script. touch() and accel() round first and then hand the event to feed(), which stores and
 * dispatches the same values; rounding later would let the script differ from what the scene
 * received. Notes are kept apart from the events and joined to them by position when
 * formatScript() writes the text.
 */
#include "tools/solver/InputSink.h"

#include <cmath>
#include <cstdio>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerAcceleration.h"

namespace solver {

namespace {

const char* phaseWord(app::InputEvent::Kind kind) {
    switch (kind) {
        case app::InputEvent::Kind::TouchDown:
            return "down";
        case app::InputEvent::Kind::TouchMove:
            return "move";
        case app::InputEvent::Kind::TouchUp:
            return "up";
        case app::InputEvent::Kind::TouchCancel:
            return "cancel";
        default:
            return "";
    }
}

engine::TouchPhase touchPhaseOf(app::InputEvent::Kind kind) {
    switch (kind) {
        case app::InputEvent::Kind::TouchDown:
            return engine::TouchPhase::BEGAN;
        case app::InputEvent::Kind::TouchMove:
            return engine::TouchPhase::MOVED;
        case app::InputEvent::Kind::TouchUp:
            return engine::TouchPhase::ENDED;
        // Covers TouchCancel. Tilt events do not get here, because feed() returns before the call.
        default:
            return engine::TouchPhase::CANCELLED;
    }
}

float hundredths(float value) {
    return std::round(value * 100.0f) / 100.0f;
}

std::string line(const app::InputEvent& e) {
    char text[96];
    if (e.kind == app::InputEvent::Kind::Accel) {
        std::snprintf(text, sizeof text, "%ld accel %.2f %.2f\n", e.frame, e.x, e.y);
    } else {
        // A finger 0 put down at (320, 480) in frame 12 becomes "12 down 0 320 480".
        std::snprintf(text, sizeof text, "%ld %s %d %.0f %.0f\n", e.frame, phaseWord(e.kind), e.touchId, e.x,
                      e.y);
    }
    return text;
}

}  // namespace

void InputSink::touch(long frame, app::InputEvent::Kind phase, int id, engine::Vec2 window) {
    app::InputEvent e;
    e.frame = frame;
    e.kind = phase;
    e.touchId = id;
    e.x = std::round(window.x);
    e.y = std::round(window.y);
    feed(e);
}

void InputSink::accel(long frame, float ax, float ay) {
    app::InputEvent e;
    e.frame = frame;
    e.kind = app::InputEvent::Kind::Accel;
    e.x = hundredths(ax);
    e.y = hundredths(ay);
    feed(e);
}

void InputSink::note(const std::string& text) {
    // The history's size is the index the next event will get, so a note made after three events
    // is written before the fourth.
    notes_.emplace_back(history_.size(), text);
}

void InputSink::feed(const app::InputEvent& e) {
    history_.push_back(e);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (e.kind == app::InputEvent::Kind::Accel) {
        engine::Acceleration reading;
        reading.x = e.x;
        reading.y = e.y;
        // Seconds at 60 frames each: frame 90 gives 1.5.
        reading.timestamp = e.frame / 60.0;
        dispatcher->dispatchAcceleration(reading);
        return;
    }
    dispatcher->dispatchTouch(touchPhaseOf(e.kind), e.touchId, engine::Vec2(e.x, e.y));
}

std::string InputSink::script(long passFrame) const {
    return formatScript(history_, notes_, passFrame);
}

std::vector<app::InputEvent> InputSink::shifted(const std::vector<app::InputEvent>& events, float dy) {
    std::vector<app::InputEvent> out = events;
    for (app::InputEvent& e : out) {
        // The y of a tilt event is a reading in g, not a place in the window, so it keeps its
        // value.
        if (e.kind != app::InputEvent::Kind::Accel) e.y += dy;
    }
    return out;
}

std::string formatScript(const std::vector<app::InputEvent>& events,
                         const std::vector<std::pair<size_t, std::string>>& notes, long passFrame) {
    std::string out;
    size_t nextNote = 0;
    // Runs one step past the last event so that notes made after it are written too. The notes
    // must be in rising order of position, as note() leaves them, since one out of order would
    // hold back those after it.
    for (size_t i = 0; i <= events.size(); ++i) {
        while (nextNote < notes.size() && notes[nextNote].first == i)
            out += "# " + notes[nextNote++].second + "\n";
        if (i < events.size()) out += line(events[i]);
    }
    if (passFrame >= 0) out += app::PASS_MARK + std::to_string(passFrame) + "\n";
    return out;
}

}  // namespace solver
