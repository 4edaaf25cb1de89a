#pragma once

#include <string>
#include <vector>

#include "support/TempDir.h"

// One run of the built game, its standard output and error kept in files of `dir`.
struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
    // The most memory the game held at once.
    long peakKilobytes = 0;
};

GameRun runGame(const TempDir& dir, const std::vector<std::string>& args);
// The same for any program: `words` are the program's path and its arguments.
GameRun runProgram(const TempDir& dir, std::vector<std::string> words);

// One body of a `--state` file.
struct BodyState {
    int kind = 0;
    float x = 0;
    float y = 0;
    std::string type;
    int ropeCount = -1;
};

// What the acceptance checks read from a `--state` file.
struct SceneState {
    bool read = false;
    int rewardsPlaced = -1;
    int rewardsCollected = -1;
    int score = -1;
    std::vector<BodyState> bodies;
};

SceneState parseSceneState(const std::string& json);

// One line of a `--trace` file: its frame, its event and the whole line for its other fields.
struct TraceEvent {
    long frame = -1;
    std::string event;
    std::string line;

    // The number after "name": in the line, or `missing` when the line has none.
    long number(const std::string& name, long missing = -1) const;
    // The string after "name": in the line, empty when the line has none.
    std::string text(const std::string& name) const;
};

std::vector<TraceEvent> parseTrace(const std::string& lines);
