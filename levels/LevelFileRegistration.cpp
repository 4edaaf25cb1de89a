/*
 * Runs the command line's level tools: export, check, import and share. Each handler takes the
 * parsed options, leaves the work to the level library or the level reader and writer, and returns
 * 0 on success or 2 after a message on stderr. The handlers are registered by name while static
 * objects are initialised, before main() runs.
 */
#include <cstdio>

#include "app/SceneRegistry.h"
#include "engine/AtomicFile.h"
#include "levels/LevelFileExport.h"
#include "levels/LevelFileLoad.h"
#include "levels/LevelLibrary.h"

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

int importLevel(const app::CommandLineOptions& options) {
    std::string error;
    const std::string name = levelLibrary::import(options.importCode, &error);
    // An empty name means failure: import() refuses names that are not valid, and a valid name is
    // never empty.
    if (name.empty()) {
        std::fprintf(stderr, "swingberry: --import-level: %s\n", error.c_str());
        return 2;
    }
    std::printf("imported %s into %s\n", name.c_str(), levelLibrary::levelPath(name).c_str());
    return 0;
}

int shareLevel(const app::CommandLineOptions& options) {
    std::string error;
    const std::string code = levelLibrary::shareCode(options.shareName, &error);
    if (code.empty()) {
        std::fprintf(stderr, "swingberry: --share-level: %s\n", error.c_str());
        return 2;
    }
    // Only the code goes to stdout, so that it can be piped; messages go to stderr.
    std::printf("%s\n", code.c_str());
    return 0;
}

// The && chain stops at the first registration that returns false, which would leave the later
// commands unregistered.
const bool registered = app::registerCommand("export-level", exportLevel) &&
                        app::registerCommand("import-level", importLevel) &&
                        app::registerCommand("share-level", shareLevel) &&
                        app::registerCommand("check-level-file", checkLevelFile);

}  // namespace
