#pragma once

#include <string>
#include <vector>

#include "support/GameRun.h"

// The events of a trace named `name`, in order.
inline std::vector<const TraceEvent*> eventsNamed(const std::vector<TraceEvent>& events,
                                                  const std::string& name) {
    std::vector<const TraceEvent*> found;
    for (const TraceEvent& event : events) {
        if (event.event == name) found.push_back(&event);
    }
    return found;
}

// One text field of each event.
inline std::vector<std::string> texts(const std::vector<const TraceEvent*>& events,
                                      const std::string& field) {
    std::vector<std::string> values;
    for (const TraceEvent* event : events) values.push_back(event->text(field));
    return values;
}

// One number field of each event.
inline std::vector<long> numbers(const std::vector<const TraceEvent*>& events, const std::string& field) {
    std::vector<long> values;
    for (const TraceEvent* event : events) values.push_back(event->number(field));
    return values;
}
