#pragma once

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/Types.h"

namespace solver {

// Feeds input to the running scene as the binary's script player does, and keeps every line it fed, so
// that the history written out as a script replays the same run. Touch points are whole design units and
// readings have two decimals: what the script file holds is exactly what was fed.
class InputSink {
  public:
    void touch(long frame, app::InputEvent::Kind phase, int id, engine::Vec2 window);
    void accel(long frame, float ax, float ay);
    // A comment line before the next event, saying what the following input does.
    void note(const std::string& text);

    const std::vector<app::InputEvent>& history() const { return history_; }
    // The script: every event with its notes, and a last comment with the frame of the pass.
    std::string script(long passFrame) const;
    // The same events moved by dy in y (a taller window moves the level frame up).
    static std::vector<app::InputEvent> shifted(const std::vector<app::InputEvent>& events, float dy);

  private:
    void feed(const app::InputEvent& event);

    std::vector<app::InputEvent> history_;
    std::vector<std::pair<size_t, std::string>> notes_;
};

// Writes events in the script format; passFrame < 0 writes no pass line.
std::string formatScript(const std::vector<app::InputEvent>& events,
                         const std::vector<std::pair<size_t, std::string>>& notes, long passFrame);

}  // namespace solver
