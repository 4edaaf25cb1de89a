#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace app {

// A file to write at a given frame (--screenshot N:FILE, --state N:FILE).
struct FrameFile {
    long frame = 0;
    std::string path;
};

struct CommandLineOptions {
    bool headless = false;
    long frames = -1;     // -1: until the player quits
    int windowWidth = 0;  // 0: the default size
    int windowHeight = 0;
    int level = 0;  // 0: none asked for
    int score = 0;
    std::string screen;  // "": the splash screen, or the puzzle scene with --level
    std::string dataDir;
    std::string resourcesDir;  // "": found beside the executable (see app/ResourceRoot.h)
    std::string language;      // "", "en" or "zh"
    std::string scriptPath;
    std::string tracePath;
    std::string frameStatsPath;
    std::vector<FrameFile> screenshots;
    std::vector<FrameFile> states;
    std::string hostPath;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // --export-level N FILE: write built-in level N as a level file and quit.
    int exportLevel = 0;
    std::string exportPath;
    // --level-file FILE: play a level file.
    std::string levelFile;
    // --import-level CODE: read a share code into the data directory's levels and quit.
    std::string importCode;
    // --share-level NAME: print the share code of a proven level of the data directory and quit.
    std::string shareName;
    // Not an option: set by a host whose windowed frames must each be exactly 1/60 s (a browser's test mode).
    bool fixedStep = false;
};

struct CommandLineResult {
    enum class Action { Run, Print, Fail };
    Action action = Action::Run;
    CommandLineOptions options;
    // The help or version text for Print, one line saying what is wrong for Fail.
    std::string text;
    // 0 for Run and Print, 2 for bad input.
    int exitStatus() const { return action == Action::Fail ? 2 : 0; }
};

// The arguments after the program name. Files named by the options are checked here: a script or host
// file must be readable, the data directory must exist or be creatable, and files to write must have
// an existing directory.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

}  // namespace app
