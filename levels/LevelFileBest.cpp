/*
 * Keeps one best score for each level text in a small file that is read in full for each query and
 * rewritten in full for each new record. Both entry points first turn the level path into a
 * checksum key and then look it up in the map from readBest.
 */
#include "levels/LevelFileBest.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/FileWriteQueue.h"
#include "engine/Log.h"
#include "levels/LevelFileLoad.h"

namespace {

// More levels than anyone keeps; a damaged file cannot make the game read without end.
constexpr size_t MOST_LEVELS = 4096;
constexpr int BEST_POSSIBLE = 1000;

std::string bestFilePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + "/levelbest";
}

// A write still on its way is what the file is about to hold.
std::map<std::string, int> readBest() {
    std::map<std::string, int> best;
    std::string text;
    const std::string path = bestFilePath();
    // The queued bytes come first: reading the old file while a write is pending would lose that
    // record at the next rewrite.
    if (!engine::FileWriteQueue::getInstance()->pendingBytes(path, &text) &&
        !engine::FileUtils::getInstance()->getContents(path, &text)) {
        return best;
    }
    std::istringstream in(text);
    std::string key;
    int score = 0;
    // Reading stops at the first pair that does not parse; the entries before it are kept.
    while (best.size() < MOST_LEVELS && in >> key >> score) {
        if (key.size() == 16 && score > 0 && score <= BEST_POSSIBLE) best[key] = score;
    }
    return best;
}

std::string keyOf(const std::string& levelPath) {
    const LevelParseResult read = readLevelFile(levelPath);
    // The checksum covers the level as written back from its parsed form, so comments and spacing
    // do not change the key.
    return read.ok ? levelChecksum(writeLevelFile(read.level)) : "";
}

}  // namespace

int levelFileBest(const std::string& levelPath) {
    const std::map<std::string, int> best = readBest();
    auto found = best.find(keyOf(levelPath));
    return found == best.end() ? 0 : found->second;
}

void recordLevelFilePass(const std::string& levelPath, int score) {
    const std::string key = keyOf(levelPath);
    std::map<std::string, int> best = readBest();
    // best[key] is 0 for a level without a record, so its first positive score is stored.
    if (key.empty() || score <= best[key]) return;
    best[key] = score;
    std::string text;
    for (const auto& entry : best) text += entry.first + " " + std::to_string(entry.second) + "\n";
    const std::string path = bestFilePath();
    auto logFailure = [path](engine::WriteResult result, bool replaced) {
        if (!replaced && result != engine::WriteResult::Written)
            engine::log("can not write %s", path.c_str());
    };
    engine::FileWriteQueue::getInstance()->write({path, text, ""}, logFailure);
}
