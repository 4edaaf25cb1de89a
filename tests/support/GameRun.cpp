/*
 * Runs a program as a child process, waits for it, and hands back its exit status, captured output
 * and peak memory; the parsers then pull values out of the JSON text of state and trace files with
 * regular expressions. These expect keys in a fixed order with no spaces around the colons, so a
 * changed format shows up as missing values and not as an error.
 */
#include "support/GameRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <regex>
#include <sstream>

extern char** environ;

GameRun runGame(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> words = {SWINGBERRY_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    return runProgram(dir, words);
}

GameRun runProgram(const TempDir& dir, std::vector<std::string> words) {
    // These pointers lead into the strings of `words`, so that vector must stay unchanged until
    // the spawn; the null ends the list.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, dir.file("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, dir.file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    GameRun run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A program that cannot be started leaves status at -1 and both outputs empty.
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // Death by a signal is reported as a shell does it: signal 11 gives 139.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakKilobytes = usage.ru_maxrss;
    run.out = dir.read("stdout");
    run.err = dir.read("stderr");
    return run;
}

namespace {

// The exponent group does not capture, so each use adds just one group and the numbering in
// parseSceneState holds.
const char* const NUMBER = "(-?[0-9.]+(?:e[-+]?[0-9]+)?)";

long numberAfter(const std::string& text, const std::string& name, long missing) {
    std::smatch found;
    // The quotes around the name keep "score" from matching inside a longer key; the first match
    // in the text wins.
    if (!std::regex_search(text, found, std::regex("\"" + name + "\":(-?[0-9]+)"))) return missing;
    return std::stol(found[1]);
}

}  // namespace

SceneState parseSceneState(const std::string& json) {
    SceneState state;
    state.rewardsPlaced = numberAfter(json, "rewardsPlaced", -1);
    state.rewardsCollected = numberAfter(json, "rewardsCollected", -1);
    state.score = numberAfter(json, "score", -1);
    const std::regex body(std::string("\\{\"kind\":([0-9]+),\"x\":") + NUMBER + ",\"y\":" + NUMBER +
                          ",\"angle\":[^,]+,\"type\":\"([a-z]+)\"(?:,\"ropeCount\":([0-9]+))?");
    for (std::sregex_iterator it(json.begin(), json.end(), body), end; it != end; ++it) {
        const std::smatch& m = *it;
        BodyState b;
        b.kind = std::stoi(m[1]);
        b.x = std::stof(m[2]);
        b.y = std::stof(m[3]);
        b.type = m[4];
        // Without a rope count the group is unmatched and the field keeps its -1.
        if (m[5].matched) b.ropeCount = std::stoi(m[5]);
        state.bodies.push_back(b);
    }
    state.read = state.rewardsPlaced >= 0 && !state.bodies.empty();
    return state;
}

long TraceEvent::number(const std::string& name, long missing) const {
    return numberAfter(line, name, missing);
}

std::string TraceEvent::text(const std::string& name) const {
    std::smatch found;
    if (!std::regex_search(line, found, std::regex("\"" + name + "\":\"([^\"]*)\""))) return "";
    return found[1];
}

std::vector<TraceEvent> parseTrace(const std::string& lines) {
    std::vector<TraceEvent> events;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        TraceEvent event;
        // The line goes in first because number() and text() search it; a line without these
        // fields still becomes an event, with frame -1 and an empty name.
        event.line = line;
        event.frame = event.number("frame");
        event.event = event.text("event");
        events.push_back(event);
    }
    return events;
}
