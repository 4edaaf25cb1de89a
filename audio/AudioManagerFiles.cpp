#include <memory>

#include "audio/AudioManager.h"
#include "engine/AtomicFile.h"
#include "engine/BackgroundJob.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// A sound's copy in the writable directory and the packaged file it is made from, both full paths, so
// that a worker can make it without asking the search path.
struct CopyPaths {
    std::string copy;
    std::string packaged;
};

CopyPaths pathsFor(const std::string& copy, const std::string& name) {
    return {copy, engine::FileUtils::getInstance()->fullPathForFilename(name)};
}

// Copies being made ahead of their first use, one batch at a time. Made after the file utilities, so
// that a batch still running at exit is waited for before those go.
std::unique_ptr<engine::BackgroundJob>& copyingAhead() {
    static std::unique_ptr<engine::BackgroundJob> job;
    return job;
}

void waitForCopiesAhead() {
    if (copyingAhead()) copyingAhead()->wait();
}

bool directoryIsThere(const std::string& copy) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    size_t separator = copy.find_last_of("/\\");
    if (separator == std::string::npos) return true;
    std::string directory = copy.substr(0, separator);
    if (files->isDirectoryExist(directory) || files->createDirectory(directory)) return true;
    engine::logError("AudioManager Failed to create directory: %s", directory.c_str());
    return false;
}

// A copy of another size than the package's was torn or belongs to another version: it is made again.
bool copyIsCurrent(const CopyPaths& paths) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    long long copied = files->getFileSize(paths.copy);
    if (copied < 0) return false;
    long long packaged = paths.packaged.empty() ? -1 : files->getFileSize(paths.packaged);
    return packaged < 0 || packaged == copied;
}

// Full paths and plain files only, logging nothing: a worker may run it once the directory is there.
void copyPackagedFile(const CopyPaths& paths) {
    std::string data;
    if (paths.packaged.empty() || !engine::FileUtils::getInstance()->getContents(paths.packaged, &data) ||
        data.empty())
        return;
    // Through a temporary file: a run killed while copying leaves no part of a sound under its name.
    engine::writeFileAtomically(paths.copy, data);
}

void makeCopyCurrent(const CopyPaths& paths) {
    engine::removeStaleTemporaries(paths.copy);
    if (!copyIsCurrent(paths)) copyPackagedFile(paths);
}

}  // namespace

std::string AudioManager::writablePathFor(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + "/" + name;
}

void AudioManager::copyFromPreset(const std::string& name) {
    waitForCopiesAhead();
    std::string copy = writablePathFor(name);
    if (directoryIsThere(copy)) copyPackagedFile(pathsFor(copy, name));
}

void AudioManager::copyAhead(const std::vector<std::string>& names) {
    // Loading copies nothing either without a device.
    if (!startIfNeeded()) return;
    std::vector<CopyPaths> batch;
    for (const std::string& name : names) {
        std::string copy = writablePathFor(name);
        if (directoryIsThere(copy)) batch.push_back(pathsFor(copy, name));
    }
    waitForCopiesAhead();
    copyingAhead() = std::make_unique<engine::BackgroundJob>([batch] {
        for (const CopyPaths& paths : batch) makeCopyCurrent(paths);
    });
}

std::unique_ptr<Sound> AudioManager::loadSound(const std::string& name, AudioType type) {
    std::string path = writablePathFor(name);
    waitForCopiesAhead();
    if (directoryIsThere(path)) makeCopyCurrent(pathsFor(path, name));
    // Music is long: decoding it whole would hold up the frame that starts it.
    std::unique_ptr<Sound> sound =
        type == AudioType::Bgm ? Sound::streamFromFile(path) : Sound::fromFile(path);
    if (!sound) engine::logError("AudioManager Failed to load sound");
    return sound;
}
