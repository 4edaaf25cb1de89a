#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameHooks.h"
#include "app/GameApplication.h"
#include "engine/FrameStats.h"

namespace app {

// One run of the game as the options ask, driven by its caller: the desktop loop in launchGame(), or a
// browser's animation-frame callback calling frame() until it returns false.
class GameSession {
  public:
    // Sets up the files, trace, host and input script and launches the first scene; false when the game
    // does not run (a message has been printed; finish() gives the exit status).
    bool start(const CommandLineOptions& options);
    // One frame; false once the run is over.
    bool frame() { return application_.frame(); }
    void waitForNextFrame() { application_.waitForNextFrame(); }
    // Ends the run, writes what the hooks still owe and closes the trace; the process exit status.
    int finish();

  private:
    bool refuse(const std::string& message);

    GameApplication application_;
    std::unique_ptr<FrameHooks> hooks_;
    engine::FrameStatsFile frameStats_;
};

// Runs the game as the options ask; the process exit status (2 for input that cannot be used).
int launchGame(const CommandLineOptions& options);

// The name of the registered scene the options start on.
std::string firstSceneName(const CommandLineOptions& options);

}  // namespace app
