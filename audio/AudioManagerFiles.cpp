#include <map>
#include <memory>

#include "audio/AudioManager.h"
#include "audio/StreamedPcm.h"
#include "audio/StreamedSound.h"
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

// Music opened ahead, by the full path of its copy: the decoder and the head it decoded.
using Streams = std::map<std::string, std::shared_ptr<StreamedPcm>>;

// Music being prepared ahead of its first play, one batch at a time; what it opened is the main thread's
// once the job is waited for. Made after the file utilities, so that a batch still running at exit is
// waited for before those go.
struct WorkAhead {
    std::unique_ptr<engine::BackgroundJob> job;
    std::shared_ptr<Streams> streams = std::make_shared<Streams>();
};

WorkAhead& workAhead() {
    static WorkAhead work;
    return work;
}

void waitForWorkAhead() {
    if (workAhead().job) workAhead().job->wait();
}

// The stream opened ahead from the copy at `path`, if any; it is taken, not shared.
std::shared_ptr<StreamedPcm> takeStream(const std::string& path) {
    Streams& streams = *workAhead().streams;
    auto found = streams.find(path);
    if (found == streams.end()) return nullptr;
    std::shared_ptr<StreamedPcm> stream = std::move(found->second);
    streams.erase(found);
    return stream;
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

// True when it had to copy.
bool makeCopyCurrent(const CopyPaths& paths) {
    engine::removeStaleTemporaries(paths.copy);
    if (copyIsCurrent(paths)) return false;
    copyPackagedFile(paths);
    return true;
}

}  // namespace

std::string AudioManager::writablePathFor(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + "/" + name;
}

void AudioManager::copyFromPreset(const std::string& name) {
    waitForWorkAhead();
    std::string copy = writablePathFor(name);
    if (directoryIsThere(copy)) copyPackagedFile(pathsFor(copy, name));
}

void AudioManager::prepareMusicAhead(const std::vector<std::string>& names) {
    // Without a device nothing is copied or played.
    if (!startIfNeeded()) return;
    std::vector<CopyPaths> batch;
    for (const std::string& name : names) {
        std::string copy = writablePathFor(name);
        if (directoryIsThere(copy)) batch.push_back(pathsFor(copy, name));
    }
    waitForWorkAhead();
    std::shared_ptr<Streams> streams = workAhead().streams;
    workAhead().job = std::make_unique<engine::BackgroundJob>([batch, streams] {
        for (const CopyPaths& paths : batch) {
            makeCopyCurrent(paths);
            if (std::shared_ptr<StreamedPcm> stream = StreamedPcm::open(paths.copy))
                (*streams)[paths.copy] = stream;
        }
    });
}

std::unique_ptr<Sound> AudioManager::loadSound(const std::string& name, AudioType type) {
    std::string path = writablePathFor(name);
    waitForWorkAhead();
    bool copied = directoryIsThere(path) && makeCopyCurrent(pathsFor(path, name));
    // A stream opened ahead read the copy that was there then.
    std::shared_ptr<StreamedPcm> ahead = takeStream(path);
    // Music is long: decoding it whole would hold up the frame that starts it.
    std::unique_ptr<Sound> sound;
    if (type == AudioType::Effect) {
        sound = Sound::fromFile(path);
    } else {
        sound = ahead && !copied ? StreamedSound::on(std::move(ahead)) : Sound::streamFromFile(path);
    }
    if (!sound) engine::logError("AudioManager Failed to load sound");
    return sound;
}
