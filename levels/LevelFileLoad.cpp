/*
 * Reads a level file into memory, hands the text to the parser and, on success, wraps the parsed
 * level in a layer. Failures travel as a message in the result, and only the layer function logs
 * them.
 */
#include "levels/LevelFileLoad.h"

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "levels/LevelFileLayer.h"
#include "levels/LevelOperations.h"

LevelParseResult readLevelFile(const std::string& path) {
    LevelParseResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "can not read " + path;
        return result;
    }
    // One byte more than a level may have, so that a longer file is told apart.
    std::string text(levelLimits::FILE_BYTES + 1, '\0');
    in.read(&text[0], std::streamsize(text.size()));
    // Cuts the buffer to what was read. An oversized file keeps its one extra byte, and the parser
    // refuses it.
    text.resize(size_t(in.gcount()));
    result = parseLevelFile(text);
    if (!result.ok) result.error = path + ": " + result.error;
    return result;
}

mainSceneLayer* createLevelLayerFromFile(const std::string& path) {
    LevelParseResult read = readLevelFile(path);
    if (!read.ok) {
        engine::log("%s", read.error.c_str());
        return nullptr;
    }
    return particleLevelFile::create(std::move(read.level));
}
