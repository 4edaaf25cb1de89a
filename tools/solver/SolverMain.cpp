// Finds input that passes a level: swingberry_solver --level N --out FILE [--budget SECONDS] [--jobs N]
// [--verbose]. Exit status 0 once a script is found and the game binary passes it, 1 when none is found.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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
        } else if (flag == "--level" && hasValue) {
            settings->level = std::atoi(argv[++i]);
        } else if (flag == "--out" && hasValue) {
            settings->outPath = argv[++i];
        } else if (flag == "--budget" && hasValue) {
            settings->budgetSeconds = std::atof(argv[++i]);
        } else if (flag == "--jobs" && hasValue) {
            settings->jobs = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return settings->level >= 1 && settings->level <= 48 && !settings->outPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
    solver::SearchSettings settings;
    if (!parse(argc, argv, &settings)) {
        std::fprintf(
            stderr,
            "usage: swingberry_solver --level N --out FILE [--budget SECONDS] [--jobs N] [--verbose]\n");
        return 2;
    }
    char dataDir[] = "/tmp/swingberry-solver-XXXXXX";
    if (!mkdtemp(dataDir)) return 2;
    solver::SessionOptions session;
    session.level = settings.level;
    session.dataDir = dataDir;
    solver::Search search(settings);
    return solver::runLevelSession(session, [&search](long frame) { search.onFrame(frame); });
}
