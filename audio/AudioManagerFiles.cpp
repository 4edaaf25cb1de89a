#include <cstdio>

#include "audio/AudioManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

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
    files->getPackageFile(name, &data);
    FILE* file = std::fopen(target.c_str(), "wb");
    if (!file) return;
    bool written = !data.empty() && std::fwrite(data.data(), 1, data.size(), file) == data.size();
    bool closed = std::fclose(file) == 0;
    // A partial copy would be taken for the sound from now on.
    if (!written || !closed) files->removeFile(target);
}

std::unique_ptr<Sound> AudioManager::loadSound(const std::string& name) {
    std::string path = writablePathFor(name);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) copyFromPreset(name);
    std::unique_ptr<Sound> sound = Sound::fromFile(path);
    if (!sound) engine::logError("AudioManager Failed to load sound");
    return sound;
}
