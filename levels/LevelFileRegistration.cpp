#include <cstdio>

#include "app/SceneRegistry.h"
#include "engine/AtomicFile.h"
#include "levels/LevelFileExport.h"
#include "levels/LevelFileLoad.h"

namespace {

int exportLevel(const app::CommandLineOptions& options) {
    const LevelFile level = exportBuiltInLevel(options.exportLevel);
    if (engine::writeFileAtomically(options.exportPath, writeLevelFile(level)) !=
        engine::WriteResult::Written) {
        std::fprintf(stderr, "swingberry: --export-level: can not write %s\n", options.exportPath.c_str());
        return 2;
    }
    return 0;
}

int checkLevelFile(const app::CommandLineOptions& options) {
    const LevelParseResult read = readLevelFile(options.levelFile);
    if (read.ok) return 0;
    std::fprintf(stderr, "swingberry: --level-file: %s\n", read.error.c_str());
    return 2;
}

const bool registered = app::registerCommand("export-level", exportLevel) &&
                        app::registerCommand("check-level-file", checkLevelFile);

}  // namespace
