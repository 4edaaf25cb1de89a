#include "audio/AudioManager.h"
#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// A copy of another size than the package's was torn or belongs to another version: it is made again.
bool copyIsCurrent(const std::string& copy, const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    long long copied = files->getFileSize(copy);
    if (copied < 0) return false;
    long long packaged = files->getFileSize(files->fullPathForFilename(name));
    return packaged < 0 || packaged == copied;
}

}  // namespace

std::string AudioManager::writablePathFor(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + "/" + name;
}

void AudioManager::copyFromPreset(const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string target = writablePathFor(name);
    size_t separator = target.find_last_of("/\\");
    if (separator != std::string::npos) {
        std::string directory = target.substr(0, separator);
        if (!files->isDirectoryExist(directory) && !files->createDirectory(directory)) {
            engine::logError("AudioManager Failed to create directory: %s", directory.c_str());
            return;
        }
    }
    std::string data;
    if (!files->getPackageFile(name, &data) || data.empty()) return;
    // Through a temporary file: a run killed while copying leaves no part of a sound under its name.
    engine::writeFileAtomically(target, data);
}

std::unique_ptr<Sound> AudioManager::loadSound(const std::string& name, AudioType type) {
    std::string path = writablePathFor(name);
    engine::removeStaleTemporaries(path);
    if (!copyIsCurrent(path, name)) copyFromPreset(name);
    // Music is long: decoding it whole would hold up the frame that starts it.
    std::unique_ptr<Sound> sound =
        type == AudioType::Bgm ? Sound::streamFromFile(path) : Sound::fromFile(path);
    if (!sound) engine::logError("AudioManager Failed to load sound");
    return sound;
}
