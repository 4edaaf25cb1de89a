#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/Sound.h"

// What an entry of the sound table was loaded for.
enum class AudioType : int32_t {
    Bgm = 0,
    Effect = 1,
};

// One loaded file: the primary voice it was decoded into and the voices made from it.
struct SoundData {
    // An effect's primary is never started: it only serves as the source of copies.
    std::unique_ptr<Sound> sound;
    // An effect's extra voices, or the music's companion.
    std::vector<std::unique_ptr<Sound>> copies;
    AudioType type = AudioType::Effect;
    int32_t id = -1;

    // The primary, then every copy.
    void forEachVoice(const std::function<void(Sound&)>& action);
    // The first copy that does not play, or nullptr.
    Sound* idleCopy();
};

// Loaded sounds by file name.
using SoundTable = std::map<std::string, SoundData>;

// The entry with `id`, or nullptr.
SoundData* findSoundById(SoundTable& table, int id);
