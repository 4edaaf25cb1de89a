/*
 * Loads sounds on demand into a table by name and plays effects from it, on a device opened by the
 * first call that needs one. _globalId is both the started flag and the next entry id: -1 means
 * not started, 0 or more means running. The music methods work on the same table and pick their
 * entry by _bgmId. destroy() returns to the unstarted state, after which the next call that needs
 * sound opens a device again.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Trace.h"

// Defined before the table so that every voice is gone before its device closes.
std::unique_ptr<AudioDevice> AudioManager::_engine;
SoundTable AudioManager::_sounds;
int AudioManager::_bgmId = -1;
int AudioManager::_globalId = -1;
long AudioManager::_ticks = 0;
AudioOutput AudioManager::_output = AudioOutput::Device;
bool AudioManager::_startFailed = false;

namespace {

// Keeps the switch for this run only; -1 means that nothing has been stored yet.
class MemorySwitch : public SoundSwitchStore {
  public:
    int storedSwitch() const override { return stored_; }
    void storeSwitch(int on) override { stored_ = on; }

  private:
    int stored_ = -1;
};

MemorySwitch memorySwitch;
SoundSwitchStore* switchStore = &memorySwitch;

}  // namespace

bool AudioManager::startIfNeeded() {
    if (_globalId >= 0) return true;
    if (_startFailed) return false;
    _engine = AudioDevice::open(_output);
    if (!_engine) {
        _startFailed = true;
        engine::logError("AudioManager Failed to init miniaudio engine");
        return false;
    }
    _globalId = 0;
    return true;
}

bool AudioManager::initialized() {
    return _globalId >= 0;
}

bool AudioManager::init() {
    return startIfNeeded();
}

// The chosen output and the switch store survive, so a restart mixes to the same place under the
// same switch.
void AudioManager::destroy() {
    // The voices must go while the device and its context are still open.
    _sounds.clear();
    _engine.reset();
    _globalId = -1;
    _bgmId = -1;
    _startFailed = false;
}

bool AudioManager::isValid(int id) {
    return id >= 0 && findSoundById(_sounds, id) != nullptr;
}

bool AudioManager::preload(const std::string& name, AudioType type) {
    if (!startIfNeeded()) return false;
    // A loaded name keeps its entry and the type it was first loaded with, whatever `type` says
    // now.
    if (_sounds.count(name)) return true;
    std::unique_ptr<Sound> sound = loadSound(name, type);
    if (!sound) return false;
    SoundData& entry = _sounds[name];
    entry.sound = std::move(sound);
    entry.type = type;
    // Taken only after a successful load: the first entry gets 0, the next 1, and a failed load
    // uses up no id.
    entry.id = _globalId++;
    return true;
}

int AudioManager::playEffect(const std::string& name) {
    if (!startIfNeeded()) return -1;
    if (!_sounds.count(name) && !preload(name, AudioType::Effect)) return -1;
    SoundData& entry = _sounds[name];
    Sound* voice = entry.idleCopy();
    if (!voice) {
        std::unique_ptr<Sound> copy = entry.sound->copy();
        if (!copy) return -1;
        // Stays valid after the move below, which hands over ownership but leaves the Sound where
        // it is.
        voice = copy.get();
        entry.copies.push_back(std::move(copy));
    }
    voice->setVolume(getGlobalVolume());
    voice->start();
    engine::Trace::getInstance()->write("sound", engine::TraceFields().add("file", name));
    // The id names the entry, not the voice: two overlapping plays of one file return the same
    // number.
    return entry.id;
}

float AudioManager::getGlobalVolume() {
    int stored = switchStore->storedSwitch();
    // Nothing stored counts as on.
    if (stored < 0) return 1.0f;
    return std::min(static_cast<float>(stored), 1.0f);
}

void AudioManager::setGlobalVolume(float volume) {
    // NaN too: it has no integer to store.
    if (!(volume >= 0.0f) || volume > 1.0f) volume = 1.0f;
    // The cast drops the fraction, so 0.5 is stored as 0, while 1.5 was reset to 1.0 above and is
    // stored as 1.
    switchStore->storeSwitch(static_cast<int>(volume));
    SoundData* music = currentMusic();
    if (!music) return;
    music->sound->setVolume(getGlobalVolume());
    // Companions stay silent until update_bgm() next sets their level.
    for (std::unique_ptr<Sound>& copy : music->copies) copy->setVolume(0.0f);
}

void AudioManager::setSwitchStore(SoundSwitchStore* store) {
    switchStore = store ? store : &memorySwitch;
}

void AudioManager::stop(int id) {
    if (SoundData* entry = findSoundById(_sounds, id)) entry->sound->stop();
}

void AudioManager::startEngine() {
    if (!initialized()) return;
    // _globalId is 0 or more only while _engine is open, so the pointer needs no test of its own.
    if (_engine->resume()) {
        engine::log("AudioManager Miniaudio engine start successfully");
    } else {
        engine::logError("AudioManager Failed to start miniaudio engine after interruption");
    }
}

void AudioManager::stopEngine() {
    if (!initialized()) return;
    if (_engine->pause()) {
        engine::log("AudioManager Miniaudio engine stop successfully");
    } else {
        engine::logError("AudioManager Failed to stop miniaudio engine after interruption");
    }
}

void AudioManager::setOutput(AudioOutput output) {
    _output = output;
}

bool AudioManager::renderMix(int frames, std::vector<float>* samples) {
    if (!initialized()) return false;
    // The loop below would run no pass and report success, so the device answers for such a count.
    if (frames <= 0) return _engine->render(frames, samples);
    samples->clear();
    std::vector<float> piece;
    // 44100 / 60 is 735 frames: a request for 1000 is mixed as 735 and then 265, with an update()
    // before each.
    const int perFrame = AudioDevice::LOOPBACK_FREQUENCY / 60;
    for (int done = 0; done < frames; done += perFrame) {
        update();
        // A failure leaves the pieces mixed so far in `samples`.
        if (!_engine->render(std::min(perFrame, frames - done), &piece)) return false;
        samples->insert(samples->end(), piece.begin(), piece.end());
    }
    return true;
}

bool AudioManager::mixOneFrame() {
    // Kept between calls so that its storage is reused every frame.
    static std::vector<float> samples;
    return renderMix(AudioDevice::LOOPBACK_FREQUENCY / 60, &samples);
}

const SoundData* AudioManager::find(const std::string& name) {
    auto found = _sounds.find(name);
    // Points into the table, so it must not be used after destroy().
    return found == _sounds.end() ? nullptr : &found->second;
}
