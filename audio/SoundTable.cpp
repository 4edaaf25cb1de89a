/*
 * Walks the voices of a loaded file, and looks entries up by id with a linear search because the
 * table is keyed by name.
 */
#include "audio/SoundTable.h"

void SoundData::forEachVoice(const std::function<void(Sound&)>& action) {
    action(*sound);
    for (std::unique_ptr<Sound>& copy : copies) action(*copy);
}

Sound* SoundData::idleCopy() {
    for (std::unique_ptr<Sound>& copy : copies) {
        if (!copy->isPlaying()) return copy.get();
    }
    return nullptr;
}

SoundData* findSoundById(SoundTable& table, int id) {
    for (auto& [name, entry] : table) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}
