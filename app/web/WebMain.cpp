// The browser's entry: the page (web/page.js) turns the address's query into the command line's arguments;
// the browser's animation frames drive the game one frame each.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLaunch.h"

namespace {

// Lives as long as the page: main() returns before the first frame.
app::GameSession& session() {
    static app::GameSession instance;
    return instance;
}

// web/page.js: tells the page (and the browser tests) how the run ended.
void reportExit(int status) {
    EM_ASM({ Module.gameExited($0); }, status);
}

void frame() {
    if (session().frame()) return;
    emscripten_cancel_main_loop();
    reportExit(session().finish());
}

// A run that feeds input, writes a trace or stops after a number of frames is a test: every animation
// frame then advances exactly 1/60 s, as a headless run does, whatever the screen's refresh rate.
bool isTestRun(const app::CommandLineOptions& options) {
    return !options.scriptPath.empty() || !options.tracePath.empty() || options.frames >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLineResult parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.action != app::CommandLineResult::Action::Run) {
        std::fprintf(stderr, "swingberry: %s\n", parsed.text.c_str());
        reportExit(parsed.exitStatus());
        return parsed.exitStatus();
    }
    parsed.options.fixedStep = isTestRun(parsed.options);
    if (!session().start(parsed.options)) {
        reportExit(session().finish());
        return 2;
    }
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
