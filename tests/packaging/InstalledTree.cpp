/*
 * Gives the packaging tests their tools: running shell commands, searching an installed tree for
 * build paths, and playing the game without the source tree's resources. Playing a level builds a
 * command line that, where the system permits, first mounts an empty directory over Resources/ in
 * a private mount table, and then reads the outcome from the trace the game wrote. The probe for
 * that permission runs once per process and is remembered.
 */
#include "InstalledTree.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>

namespace installed {

namespace {

// How this system lets a test give itself a private mount table: "-m" (root), "-rm" (user namespace) or "".
std::string unshareFlags() {
    static const std::string flags = [] {
        if (which("unshare").empty()) return std::string();
        // Runs a real command because unshare may be installed while the system still refuses the
        // namespace.
        if (shell("unshare -m true").status == 0) return std::string("-m");
        return std::string(shell("unshare -rm true").status == 0 ? "-rm" : "");
    }();
    return flags;
}

}  // namespace

std::string sourceDir() {
    // Resolving the "/../.." gives the plain path, which matters because filesContaining compares
    // bytes.
    return std::filesystem::weakly_canonical(SWINGBERRY_TEST_DIR "/../..").string();
}

std::string buildDir() {
    return SWINGBERRY_BUILD_DIR;
}

Shell shell(const std::string& command) {
    Shell result;
    // The pipe carries standard output alone; the redirection adds the error text to it.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> chunk;
    size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        result.output.append(chunk.data(), got);
    int status = pclose(pipe);
    // An exit code of 2 comes back as 2, while a shell ended by a signal gives -1, the same value
    // as when popen fails.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string which(const std::string& program) {
    Shell found = shell("command -v " + program);
    return found.status == 0 ? found.output.substr(0, found.output.find('\n')) : "";
}

std::vector<std::string> filesContaining(const std::string& root, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string bytes = TempDir::readPath(entry.path().string());
        if (bytes.find(text) != std::string::npos) found.push_back(entry.path().string());
    }
    return found;
}

void expectNoCheckoutPath(const std::string& root) {
#ifdef SWINGBERRY_SANITIZED
    (void)root;
#else
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // offending files.
    EXPECT_EQ(filesContaining(root, sourceDir()), std::vector<std::string>());
    EXPECT_EQ(filesContaining(root, buildDir()), std::vector<std::string>());
#endif
}

GameRun runHidingSourceResources(const TempDir& dir, const std::string& game,
                                 const std::vector<std::string>& args) {
    // This changes the test process itself, so the variable stays unset after the call.
    unsetenv("SWINGBERRY_RESOURCES");
    std::vector<std::string> words = {game};
    const std::string flags = unshareFlags();
    if (!flags.empty()) {
        std::filesystem::create_directories(dir.file("empty"));
        // After the script, sh takes the next word as $0 (the empty directory) and the one after
        // as $1 (Resources). The shift drops $1, so "$@" is the game and the arguments appended
        // below; the game must therefore stay last here. A failed mount keeps the game from
        // starting.
        words = {which("unshare"),
                 flags,
                 "sh",
                 "-c",
                 "mount --bind \"$0\" \"$1\" && shift && exec \"$@\"",
                 dir.file("empty"),
                 sourceDir() + "/Resources",
                 game};
    }
    words.insert(words.end(), args.begin(), args.end());
    return runProgram(dir, words);
}

bool passesLevelOne(const TempDir& dir, const std::string& game, std::string* why) {
    GameRun run = runHidingSourceResources(
        dir, game,
        {"--headless", "--level", "1", "--frames", "600", "--data-dir", dir.file("data"), "--script",
         sourceDir() + "/tests/solutions/level01.txt", "--trace", dir.file("level1.jsonl")});
    for (const TraceEvent& event : parseTrace(dir.read("level1.jsonl"))) {
        // Exit status 0 alone is not enough: without a pass event for level 1 the run counts as
        // failed.
        if (event.event == "pass" && event.number("level") == 1) return run.status == 0;
    }
    *why = "status " + std::to_string(run.status) + ": " + run.err;
    return false;
}

}  // namespace installed
