#pragma once

#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"

namespace app {

// What the command line asks of each frame: the input script's events, injected before the frame's input
// dispatch, and the puzzle scene's state written once a requested frame has been drawn (at the start of
// the next one). The frame limit is kept here too: the run gets one more, empty frame in which the last
// drawn frame's state is written and the Director is ended.
// Input to play as if a script held it, its frames counted from the next frame on (the level editor's
// Watch replays a solution this way, through the same path as --script).
void playInputFromNextFrame(std::vector<InputEvent> events);

class FrameHooks {
  public:
    // frameLimit -1: no limit.
    FrameHooks(std::vector<InputEvent> events, std::vector<FrameFile> states, long frameLimit);

    // Installs beforeFrame() as the Director's before-frame hook.
    void install();
    void beforeFrame(long frame);
    // The frames to ask of the engine's run loop: the limit and the closing frame.
    long framesToRun() const { return frameLimit_ < 0 ? -1 : frameLimit_ + 1; }
    // After the run: logs the states whose frame was never reached; how many states were not written.
    int finish();

  private:
    static void dispatch(const InputEvent& event);
    void dispatchPlayedAlong(long frame);
    void writeStatesOf(long frame);

    std::vector<InputEvent> events_;
    size_t nextEvent_ = 0;
    std::vector<FrameFile> states_;
    long frameLimit_;
    int unwritten_ = 0;
};

}  // namespace app
