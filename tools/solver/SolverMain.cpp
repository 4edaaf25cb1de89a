// Finds input that passes a level: swingberry_solver --level N|--level-file FILE --out FILE [--budget
// SECONDS] [--jobs N]
// [--verbose]. Exit status 0 once a script is found and the game binary passes it, 1 when none is found.
// With --plan FILE it searches nothing: it plays the moves of FILE (one a line, as the verbose log shows
// them: "cut 0 +15", "drag 2 -1 40", "tilt 1 0 20", "wait 30", "until 600") and shows the state after
// each; a plan that passes is written to --out like a found solution.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/solver/LevelSession.h"
#include "tools/solver/Search.h"

namespace {

bool parse(int argc, char** argv, solver::SearchSettings* settings) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        bool hasValue = i + 1 < argc;
        if (flag == "--verbose") {
            settings->verbose = true;
        } else if (flag == "--no-hint") {
            settings->followHint = false;
        } else if (flag == "--level" && hasValue) {
            settings->level = std::atoi(argv[++i]);
        } else if (flag == "--level-file" && hasValue) {
            settings->levelFile = argv[++i];
            settings->level = 0;
            settings->followHint = false;
        } else if (flag == "--out" && hasValue) {
            settings->outPath = argv[++i];
        } else if (flag == "--budget" && hasValue) {
            settings->budgetSeconds = std::atof(argv[++i]);
        } else if (flag == "--jobs" && hasValue) {
            settings->jobs = std::atoi(argv[++i]);
        } else if (flag == "--plan" && hasValue) {
            std::ifstream in(argv[++i]);
            solver::Move move;
            for (std::string line; std::getline(in, line);) {
                if (solver::parseMove(line, &move)) settings->plan.push_back(move);
            }
        } else {
            return false;
        }
    }
    const bool levelChosen = !settings->levelFile.empty() || (settings->level >= 1 && settings->level <= 48);
    return levelChosen && !settings->outPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
    solver::SearchSettings settings;
    if (!parse(argc, argv, &settings)) {
        std::fprintf(stderr,
                     "usage: swingberry_solver --level N|--level-file FILE --out FILE [--budget SECONDS] "
                     "[--jobs N] [--verbose] "
                     "[--no-hint] [--plan FILE]\n");
        return 2;
    }
    char dataDir[] = "/tmp/swingberry-solver-XXXXXX";
    if (!mkdtemp(dataDir)) return 2;
    solver::SessionOptions session;
    session.level = settings.level;
    session.levelFile = settings.levelFile;
    session.dataDir = dataDir;
    solver::Search search(settings);
    return solver::runLevelSession(session, [&search](long frame) { search.onFrame(frame); });
}
