/*
 * Replays a found script through the real game in two window heights and accepts it only if both
 * runs pass. verifyWithBinary makes a temporary directory, writes a shifted copy of the script for
 * the taller window and calls runOnce for each height. Each run leaves a trace there, which
 * tracePasses reads, so the directory has to outlive both runs.
 */
#include "tools/solver/Verify.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/InputScript.h"
#include "tools/solver/InputSink.h"

namespace solver {

namespace {

// The solution test gives a pass this many frames after the frame its script names: the taller window's
// run may reach the goal a little later.
constexpr long PASS_MARGIN = 60;

// Wraps the text in single quotes for the shell; a quote inside closes the string, adds an escaped
// quote and reopens it, so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The trace shows the pass of `level` and, before it, a reward line with every reward taken.
bool tracePasses(const std::string& tracePath, int level) {
    std::ifstream in(tracePath);
    bool allRewards = false;
    // The closing comma keeps level 4 from matching a line for level 48.
    const std::string passLine = "\"event\":\"pass\",\"level\":" + std::to_string(level) + ",";
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"event\":\"reward\"") != std::string::npos) {
            // The starting values differ, so counts that cannot be read never compare as equal.
            int collected = -1, placed = -2;
            std::sscanf(line.c_str() + line.find("\"collected\""), "\"collected\":%d,\"placed\":%d",
                        &collected, &placed);
            // A later reward line replaces the verdict of an earlier one; 3 collected of 3 placed
            // gives true, 2 of 3 false.
            allRewards = collected == placed;
        }
        if (line.find(passLine) != std::string::npos) return allRewards;
    }
    return false;
}

bool runOnce(int level, const std::string& levelFile, const std::string& script, long frames, int height,
             const std::string& work) {
    // The height in the name gives each run its own trace.
    std::string trace = work + "/trace" + std::to_string(height) + ".jsonl";
    const std::string which =
        levelFile.empty() ? " --level " + std::to_string(level) : " --level-file " + shellQuoted(levelFile);
    std::string command = shellQuoted(gameBinary()) + " --headless" + which + " --window 640x" +
                          std::to_string(height) + " --frames " + std::to_string(frames) + " --script " +
                          shellQuoted(script) + " --trace " + shellQuoted(trace) + " --data-dir " +
                          shellQuoted(work) + " > /dev/null 2>&1";
    // A zero exit status is not enough by itself: the trace must also show the pass with all
    // rewards.
    bool passed = std::system(command.c_str()) == 0 && tracePasses(trace, level);
    std::fprintf(stderr, "level %d at 640x%d through %s: %s\n", level, height, gameBinary().c_str(),
                 passed ? "passes" : "does NOT pass");
    return passed;
}

}  // namespace

std::string gameBinary() {
    const char* set = std::getenv("SWINGBERRY_SOLVER_BINARY");
    return set ? set : SWINGBERRY_SOLVER_DEFAULT_BINARY;
}

bool verifyWithBinary(int level, const std::string& levelFile, const std::string& scriptPath,
                      long passFrame) {
    char work[] = "/tmp/swingberry-verify-XXXXXX";
    if (!mkdtemp(work)) return false;
    app::InputScriptResult script = app::loadInputScript(scriptPath);
    if (!script.ok) return false;
    std::string tall = std::string(work) + "/tall.txt";
    // 88 is half of the 176 units between the two heights. The temporary stream closes at the end
    // of this statement, so the file is complete before the game opens it.
    std::ofstream(tall) << formatScript(InputSink::shifted(script.events, 88.0f), {}, -1);
    const long frames = passFrame + PASS_MARGIN;
    // The taller run starts only if the first one passed.
    bool passes = runOnce(level, levelFile, scriptPath, frames, 960, work) &&
                  runOnce(level, levelFile, tall, frames, 1136, work);
    std::system(("rm -rf " + shellQuoted(work)).c_str());
    return passes;
}

}  // namespace solver
