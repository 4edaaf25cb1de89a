#include "levels/LevelFileBest.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "levels/LevelFileLoad.h"

namespace {

// More levels than anyone keeps; a damaged file cannot make the game read without end.
constexpr size_t MOST_LEVELS = 4096;
constexpr int BEST_POSSIBLE = 1000;

std::string bestFilePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + "/levelbest";
}

std::map<std::string, int> readBest() {
    std::map<std::string, int> best;
    std::string text;
    if (!engine::FileUtils::getInstance()->getContents(bestFilePath(), &text)) return best;
    std::istringstream in(text);
    std::string key;
    int score = 0;
    while (best.size() < MOST_LEVELS && in >> key >> score) {
        if (key.size() == 16 && score > 0 && score <= BEST_POSSIBLE) best[key] = score;
    }
    return best;
}

std::string keyOf(const std::string& levelPath) {
    const LevelParseResult read = readLevelFile(levelPath);
    return read.ok ? levelChecksum(writeLevelFile(read.level)) : "";
}

}  // namespace

int levelFileBest(const std::string& levelPath) {
    const std::map<std::string, int> best = readBest();
    auto found = best.find(keyOf(levelPath));
    return found == best.end() ? 0 : found->second;
}

bool recordLevelFilePass(const std::string& levelPath, int score) {
    const std::string key = keyOf(levelPath);
    std::map<std::string, int> best = readBest();
    if (key.empty() || score <= best[key]) return true;
    best[key] = score;
    std::string text;
    for (const auto& entry : best) text += entry.first + " " + std::to_string(entry.second) + "\n";
    if (engine::writeFileAtomically(bestFilePath(), text) == engine::WriteResult::Written) return true;
    engine::log("can not write %s", bestFilePath().c_str());
    return false;
}
