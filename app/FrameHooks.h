#pragma once

#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"

namespace app {

// What the command line asks of each frame: the input script's events, injected before the frame's input
// dispatch, and the puzzle scene's state written once a requested frame has been drawn.
class FrameHooks {
  public:
    FrameHooks(std::vector<InputEvent> events, std::vector<FrameFile> states);

    // Installs beforeFrame() as the Director's before-frame hook.
    void install();
    void beforeFrame(long frame);
    // After the run of `framesRun` frames: the states of its last frame; a state never reached is logged.
    void finish(long framesRun);

  private:
    void dispatch(const InputEvent& event) const;
    void writeStatesOf(long frame);

    std::vector<InputEvent> events_;
    size_t nextEvent_ = 0;
    std::vector<FrameFile> states_;
};

}  // namespace app
