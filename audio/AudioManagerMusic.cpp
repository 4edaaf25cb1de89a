/*
 * Runs the background music: one looping entry of the sound table, cross-faded with rising speed
 * into a companion voice kept as the entry's first copy. _bgmId names the current entry, and
 * without one the pause, resume, rewind and speed calls do nothing. Starting or resuming music
 * also schedules update(), which refills the voices of the whole table, effects included.
 */
#include <cmath>
#include <cstdlib>

#include "audio/AudioDevice.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Trace.h"

namespace {

// Wanders a little from one update to the next so that the speed sound never holds still.
float pitchDrift = 0.0f;

const char* const FEED_KEY = "AudioManager::update";

float clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

// Where `value` lies between `low` and `high`, from 0 to 1.
float progress(float value, float low, float high) {
    // An empty range would divide by zero; it becomes a step instead, 0 below `high` and 1 from
    // there on.
    if (!(high > low)) return value >= high ? 1.0f : 0.0f;
    return clamp((value - low) / (high - low), 0.0f, 1.0f);
}

}  // namespace

SoundData* AudioManager::currentMusic() {
    return _bgmId < 0 ? nullptr : findSoundById(_sounds, _bgmId);
}

int AudioManager::playBgm(const std::string& name) {
    return playBgmWith(name, nullptr);
}

int AudioManager::playBgm(const std::string& name, const std::string& companionName) {
    return playBgmWith(name, &companionName);
}

int AudioManager::playBgmWith(const std::string& name, const std::string* companionName) {
    if (!startIfNeeded()) return -1;
    feedEveryFrame();
    const SoundData* known = find(name);
    // A paused piece is still the current one, so asking for it again leaves it paused until
    // resumeBgm().
    if (known && known->id == _bgmId) return _bgmId;
    if (!known && !preload(name, AudioType::Bgm)) return -1;
    // Comes after the load, so that a piece that cannot be loaded leaves the old music playing.
    stopBgm();
    SoundData& music = _sounds[name];
    music.sound->setVolume(getGlobalVolume());
    music.sound->setLooping(true);
    music.sound->start();
    engine::Trace::getInstance()->write("music", engine::TraceFields().add("file", name));
    if (music.copies.empty()) {
        // Without a file of its own the companion is a second voice of the same piece. If neither
        // can be made the music plays alone and setBgmSpeed() has no effect.
        std::unique_ptr<Sound> companion =
            companionName ? loadSound(*companionName, AudioType::Bgm) : music.sound->copy();
        if (companion) {
            // Runs along silently from the start, so that the cross-fade has only volumes and
            // pitches to change.
            companion->setVolume(0.0f);
            companion->setLooping(true);
            companion->start();
            music.copies.push_back(std::move(companion));
        }
    }
    _bgmId = music.id;
    return _bgmId;
}

void AudioManager::stopBgm() {
    // Must come first: pauseBgm() finds the voices through _bgmId.
    pauseBgm();
    _bgmId = -1;
}

void AudioManager::pauseBgm() {
    if (SoundData* music = currentMusic()) music->forEachVoice([](Sound& voice) { voice.stop(); });
}

void AudioManager::resumeBgm() {
    SoundData* music = currentMusic();
    if (!music) return;
    feedEveryFrame();
    music->forEachVoice([](Sound& voice) { voice.start(); });
}

void AudioManager::update() {
    if (!initialized()) return;
    // Every voice refilled in one pass gets the same number, and the next pass a new one.
    long tick = _ticks++;
    for (auto& [name, entry] : _sounds) entry.forEachVoice([tick](Sound& voice) { voice.refill(tick); });
}

void AudioManager::feedEveryFrame() {
    // The engine forgets its schedules when it is reset, so the music asks again each time it starts.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The key and the address of _sounds together identify the schedule, so repeated calls do not
    // add a second one.
    if (scheduler->isScheduled(FEED_KEY, &_sounds)) return;
    scheduler->schedule([](float) { update(); }, &_sounds, 0, false, FEED_KEY);
}

void AudioManager::rewindBgm() {
    if (SoundData* music = currentMusic()) music->forEachVoice([](Sound& voice) { voice.seekToStart(); });
}

void AudioManager::setBgmSpeed(float speed) {
    SoundData* music = currentMusic();
    // A speed of 3900 lies halfway between 800 and 7000 and gives a progress of 0.5.
    if (music && !music->copies.empty())
        update_bgm(music->copies[0].get(), music->sound.get(), speed, 800, 7000);
}

void AudioManager::update_bgm(Sound* companion, Sound* primary, float value, float low, float high) {
    if (!companion || !primary || !initialized()) return;
    float t = progress(value, low, high);
    float r = static_cast<float>(std::rand() / 2147483648.0);
    // Where RAND_MAX is 2^31 - 1, one call moves the drift by at most 0.0005 either way.
    pitchDrift = clamp(pitchDrift + (r - 0.5f) * 0.001f, -0.05f, 0.05f);
    float g = clamp(t + pitchDrift, 0.0f, 1.0f);
    float s = getGlobalVolume();
    // At g = 0.5 the primary has pitch 1.1 and 0.6 of the volume, the companion pitch 1.3 and 0.5
    // of it.
    primary->setPitch((1 - g) + 1.2f * g);
    primary->setVolume(s * ((1 - g) + 0.2f * g));
    companion->setPitch((1 - g) + 1.6f * g);
    // At the low end the drift lifts g to 0.05 at most, so the companion stays silent there.
    companion->setVolume(g < 0.1f ? 0.0f : s * g);
    // Near the low end the primary's pitch also wobbles, by at most 0.018 either way.
    if (g < 0.2f) {
        float time = static_cast<float>(_engine->clockFrames());
        primary->setPitch((1 - g) + 1.2f * g + 0.01f * std::sin(23 * time) + 0.008f * std::sin(37 * time));
    }
    if (g > 0.8f) {
        float time = static_cast<float>(_engine->clockFrames());
        // Quickens the companion's wobble as `value` rises; k is 1 at `high`.
        float k = value / high;
        companion->setPitch((1 - g) + 1.6f * g + 0.01f * std::sin((30 * k + 10) * time) +
                            0.02f * std::sin((5 * k + 3) * time));
    }
}
