/*
 * Keeps the player's levels as files in one folder and ties each solution to the level it was
 * found for. Levels are written through the level writer, and a solution starts with the checksum
 * of that writer's text. Sharing therefore checks the level against its solution before it makes a
 * code, and importing compares texts to tell a level already here from another of the same name. A
 * name goes through isValidName() before anything is written under it, since it becomes part of a
 * path.
 */
#include "levels/LevelLibrary.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "levels/LevelFileLoad.h"
#include "levels/LevelShareCode.h"

namespace levelLibrary {

namespace {

const std::string LEVEL_SUFFIX = ".level";
const std::string PROVES = "# proves ";
constexpr int MOST_NAME_TRIES = 99;

// Hashes the level as the writer spells it, not the file's bytes, so a file that merely writes the
// same values differently keeps its proof.
std::string checksumOf(const LevelFile& level) {
    return levelChecksum(writeLevelFile(level));
}

bool writeText(const std::string& path, const std::string& text) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The folder is made at the first write, not at start-up.
    if (!files->isDirectoryExist(directory()) && !files->createDirectory(directory())) return false;
    return engine::writeFileAtomically(path, text) == engine::WriteResult::Written;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// level2 before level10: runs of digits compare as numbers, the rest as text.
bool comesBefore(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Unless both sides are at a digit, single characters are compared.
        if (!isDigit(a[i]) || !isDigit(b[j])) {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
            continue;
        }
        size_t endA = i, endB = j;
        while (endA < a.size() && isDigit(a[endA])) ++endA;
        while (endB < b.size() && isDigit(b[endB])) ++endB;
        std::string numberA = a.substr(i, endA - i), numberB = b.substr(j, endB - j);
        // Leading zeros do not count. For a run of zeros only, find_first_not_of gives npos, which
        // min turns into the whole length: "000" becomes empty.
        numberA.erase(0, std::min(numberA.find_first_not_of('0'), numberA.size()));
        numberB.erase(0, std::min(numberB.find_first_not_of('0'), numberB.size()));
        // Without leading zeros the longer run is the larger number: "2" comes before "10".
        // Comparing text rather than converting it means a long run can not overflow.
        if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
        if (numberA != numberB) return numberA < numberB;
        i = endA, j = endB;
    }
    // One name has run out: "level" comes before "level2".
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    // "level02" and "level2" tie as numbers. Plain text decides, so that different names never
    // compare as equal and the sorted order is fixed.
    return a < b;
}

}  // namespace

bool isValidName(const std::string& name) {
    if (name.empty() || name.size() > LONGEST_NAME) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::string directory() {
    return engine::FileUtils::getInstance()->getWritablePath() + "/levels";
}

std::string levelPath(const std::string& name) {
    return directory() + "/" + name + LEVEL_SUFFIX;
}

std::string solutionPath(const std::string& name) {
    return directory() + "/" + name + ".solution";
}

std::vector<std::string> names() {
    std::vector<std::string> found;
    DIR* folder = opendir(directory().c_str());
    if (!folder) return found;
    while (dirent* entry = readdir(folder)) {
        const std::string file = entry->d_name;
        // A file called just ".level" has no name left and is passed over.
        if (file.size() <= LEVEL_SUFFIX.size()) continue;
        const std::string name = file.substr(0, file.size() - LEVEL_SUFFIX.size());
        if (file.compare(name.size(), LEVEL_SUFFIX.size(), LEVEL_SUFFIX) == 0 && isValidName(name)) {
            found.push_back(name);
        }
    }
    closedir(folder);
    std::sort(found.begin(), found.end(), comesBefore);
    // Cut after sorting, so the names dropped are the last in order, whatever order readdir gave.
    if (found.size() > MOST_LEVELS) found.resize(MOST_LEVELS);
    return found;
}

bool save(const std::string& name, const LevelFile& level) {
    return isValidName(name) && writeText(levelPath(name), writeLevelFile(level));
}

bool rename(const std::string& from, const std::string& to, std::string* error) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!isValidName(to)) {
        *error = "a name is 1 to 32 letters, digits, _ or -";
        return false;
    }
    // This has to come before the test for a taken name, which would find the level itself.
    if (to == from) return true;
    if (files->isFileExist(levelPath(to))) {
        *error = "a level named " + to + " exists";
        return false;
    }
    // A level not saved yet has no file to move, so the new name is simply accepted.
    if (!isValidName(from) || !files->isFileExist(levelPath(from))) return true;
    if (std::rename(levelPath(from).c_str(), levelPath(to).c_str()) != 0) {
        *error = "can not rename " + from;
        return false;
    }
    const bool proven = files->isFileExist(solutionPath(from));
    if (proven && std::rename(solutionPath(from).c_str(), solutionPath(to).c_str()) != 0) {
        // A level apart from its proof would have to be proven again: the old name stays.
        std::rename(levelPath(to).c_str(), levelPath(from).c_str());
        *error = "can not rename " + from;
        return false;
    }
    return true;
}

bool saveSolution(const std::string& name, const LevelFile& level, const std::string& script) {
    return isValidName(name) && writeText(solutionPath(name), PROVES + checksumOf(level) + "\n" + script);
}

bool isProven(const std::string& name) {
    std::string solution;
    if (!isValidName(name) || !engine::FileUtils::getInstance()->getContents(solutionPath(name), &solution)) {
        return false;
    }
    const LevelParseResult read = readLevelFile(levelPath(name));
    // Compares the prefix and the 16 digits, not the script after them. A level changed since then
    // has another checksum and needs a new proof; a solution file that is too short does not match
    // either.
    return read.ok && solution.compare(0, PROVES.size() + 16, PROVES + checksumOf(read.level)) == 0;
}

std::string shareCode(const std::string& name, std::string* error) {
    const LevelParseResult read = readLevelFile(levelPath(name));
    // Checked before the proof, so that an unreadable level reports the reader's own error.
    if (!read.ok) {
        *error = read.error;
        return "";
    }
    if (!isProven(name)) {
        *error = "level " + name + " is not proven solvable yet: verify it first";
        return "";
    }
    return shareCodeFor(name, read.level);
}

std::string import(const std::string& code, std::string* error) {
    const SharedLevel shared = readShareCode(code);
    if (!shared.ok) {
        *error = shared.error;
        return "";
    }
    const std::string text = writeLevelFile(shared.level);
    for (int attempt = 1; attempt <= MOST_NAME_TRIES; ++attempt) {
        const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
        // The base gives way to the suffix: a 32-character name is cut to 30 before "-2", so the
        // result is still a valid name.
        const std::string name = shared.name.substr(0, LONGEST_NAME - suffix.size()) + suffix;
        std::string existing;
        const bool taken = engine::FileUtils::getInstance()->getContents(levelPath(name), &existing);
        // Importing the same code twice gives back the first copy's name and writes nothing.
        if (taken && existing == text) return name;
        if (taken) continue;
        if (writeText(levelPath(name), text)) return name;
        *error = "can not write " + levelPath(name);
        return "";
    }
    *error = "too many levels are named " + shared.name;
    return "";
}

}  // namespace levelLibrary
