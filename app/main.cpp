/*
 * Parses the arguments without the program name, then prints the requested text and exits with 0,
 * reports a failure on stderr and exits with 2, or runs the game and exits with its result.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLaunch.h"

int main(int argc, char** argv) {
    app::CommandLineResult parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.action) {
        case app::CommandLineResult::Action::Print:
            std::fputs(parsed.text.c_str(), stdout);
            return 0;
        case app::CommandLineResult::Action::Fail:
            std::fprintf(stderr, "swingberry: %s\n", parsed.text.c_str());
            return 2;
        case app::CommandLineResult::Action::Run:
            break;
    }
    return app::launchGame(parsed.options);
}
