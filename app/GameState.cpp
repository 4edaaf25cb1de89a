/*
 * Keeps the player's progress in memory and mirrors it to one file of fixed layout. The first
 * sharedGameState() sets the defaults and lays the file over them; after that setScore() and
 * setParams() change a field and hand the whole record to the write queue. The result comes back
 * through reportSave() to traceSave(), which compares the saved record with lastStored_ and moves
 * that base on only when the write succeeded. A file that exists but cannot be read sets
 * unreadable_, and saves then end as failed trace events without touching it.
 */
#include "app/GameState.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "audio/AudioManager.h"
#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/FileWriteQueue.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace {

// Record order: scores, reserved1, reserved2, ropeSkin, wearGlasses, wearHeadphones, params.
constexpr int RESERVED1_INDEX = GameState::LEVEL_COUNT;
// Scores take indices 0 to 47, the five named values 48 to 52 and the parameters 53 to 84. Moving
// a value changes the file's layout, so existing files would load into the wrong fields.
constexpr int PARAMS_INDEX = RESERVED1_INDEX + 5;

// Same order as the named arrays in record() and applyRecord(); if they differed, the trace would
// label values wrongly.
const char* const NAMED_VALUES[] = {"reserved1", "reserved2", "ropeSkin", "wearGlasses", "wearHeadphones"};

// Built from shifts, so the result does not depend on the machine's byte order: FF FF 00 00 gives
// 65535, which is LEVEL_OPEN.
int32_t decodeLittleEndian(const unsigned char* bytes) {
    uint32_t value =
        uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

void appendLittleEndian(std::string* bytes, int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes->push_back(static_cast<char>((bits >> shift) & 0xff));
}

std::string recordValueName(int index) {
    if (index < RESERVED1_INDEX) return "level" + std::to_string(index + 1);
    if (index < PARAMS_INDEX) return NAMED_VALUES[index - RESERVED1_INDEX];
    return "params" + std::to_string(index - PARAMS_INDEX);
}

// The sound switch is parameter 0 of the record.
class RecordSoundSwitch : public SoundSwitchStore {
  public:
    int storedSwitch() const override { return GameState::sharedGameState()->getParams(0); }
    void storeSwitch(int on) override { GameState::sharedGameState()->setParams(0, on); }
};
RecordSoundSwitch recordSoundSwitch;

}  // namespace

GameState* GameState::sharedGameState() {
    static GameState instance;
    return &instance;
}

GameState::GameState() {
    AudioManager::setSwitchStore(&recordSoundSwitch);
    // Defaults come first because readData() leaves them standing for a missing file and for the
    // fields a short one does not reach.
    setDefaults();
    readData();
}

void GameState::setDefaults() {
    scores.fill(0);
    scores[0] = LEVEL_OPEN;
    reserved1 = 0;
    reserved2 = 0;
    ropeSkin = 0;
    wearGlasses = 0;
    wearHeadphones = 0;
    params.fill(-1);
    // Taken after the fields are set, so that a new player's first save lists just what differs
    // from the defaults.
    lastStored_ = record();
}

void GameState::reload() {
    // Saves still on their way reach the file (and the trace) before it is read back.
    engine::FileWriteQueue::getInstance()->flush();
    setDefaults();
    readData();
}

std::string GameState::profilePath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + "/profiledata";
}

std::array<int32_t, GameState::RECORD_VALUES> GameState::record() const {
    std::array<int32_t, RECORD_VALUES> values;
    for (int i = 0; i < LEVEL_COUNT; ++i) values[i] = scores[i];
    const int32_t named[] = {reserved1, reserved2, ropeSkin, wearGlasses, wearHeadphones};
    for (int i = 0; i < 5; ++i) values[RESERVED1_INDEX + i] = named[i];
    for (int i = 0; i < PARAM_COUNT; ++i) values[PARAMS_INDEX + i] = params[i];
    return values;
}

void GameState::applyRecord(const std::array<int32_t, RECORD_VALUES>& values) {
    for (int i = 0; i < LEVEL_COUNT; ++i) scores[i] = values[i];
    int32_t* named[] = {&reserved1, &reserved2, &ropeSkin, &wearGlasses, &wearHeadphones};
    for (int i = 0; i < 5; ++i) *named[i] = values[RESERVED1_INDEX + i];
    for (int i = 0; i < PARAM_COUNT; ++i) params[i] = values[PARAMS_INDEX + i];
}

void GameState::readData() {
    std::string path = profilePath();
    engine::removeStaleTemporaries(engine::symlinkTarget(path));
    // Cleared on each read, so a reload() from another directory can save again.
    unreadable_ = false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file && (errno == ENOENT || errno == ENOTDIR)) {
        // No file yet is every first launch.
        engine::logDebug("can not open file %s", path.c_str());
        return;
    }
    unsigned char bytes[RECORD_BYTES];
    size_t got = file ? std::fread(bytes, 1, sizeof bytes, file) : 0;
    // errno is taken before fclose(), which may change it.
    int error = file ? (std::ferror(file) ? errno : 0) : errno;
    if (file) std::fclose(file);
    if (error != 0) {
        // Only a missing file means a new player: this one is kept as it is for a later run to read.
        unreadable_ = true;
        engine::logError("can not read file %s: %s; playing with defaults, it is not written over",
                         path.c_str(), std::strerror(error));
        return;
    }
    // A short file fills the fields its complete values reach; the rest keep their defaults.
    std::array<int32_t, RECORD_VALUES> values = record();
    // Whole values only: 10 bytes read give 2 values, and the last 2 bytes are dropped.
    for (size_t i = 0; i < got / 4; ++i) values[i] = decodeLittleEndian(bytes + 4 * i);
    applyRecord(values);
    lastStored_ = values;
    engine::logDebug("read data");
}

void GameState::saveData() {
    std::string path = profilePath();
    if (unreadable_) {
        engine::logError("can not write file %s: it could not be read", path.c_str());
        traceSave(record(), false);
        return;
    }
    // The callback gets its own copy, since the fields may have changed again by the time the
    // result arrives.
    const std::array<int32_t, RECORD_VALUES> saved = record();
    std::string bytes;
    bytes.reserve(RECORD_BYTES);
    for (int32_t value : saved) appendLittleEndian(&bytes, value);
    // A data directory removed while the game runs is made again rather than losing every later save.
    engine::FileWrite write{engine::symlinkTarget(path), std::move(bytes),
                            engine::FileUtils::getInstance()->getWritablePath()};
    engine::FileWriteQueue::getInstance()->write(
        std::move(write), [this, path, saved](engine::WriteResult result, bool replaced) {
            // A save replaced by a newer one before its write began leaves its changes to that one's event.
            if (!replaced) reportSave(path, saved, result);
        });
}

void GameState::reportSave(const std::string& path, const std::array<int32_t, RECORD_VALUES>& saved,
                           engine::WriteResult result) {
    if (result == engine::WriteResult::CannotCreate) engine::logError("can not create file %s", path.c_str());
    if (result == engine::WriteResult::CannotWrite) engine::logError("can not write file %s", path.c_str());
    if (result == engine::WriteResult::Written) engine::logDebug("write data done");
    traceSave(saved, result == engine::WriteResult::Written);
}

void GameState::traceSave(const std::array<int32_t, RECORD_VALUES>& saved, bool written) {
    std::string changed;
    for (int i = 0; i < RECORD_VALUES; ++i) {
        if (saved[i] == lastStored_[i]) continue;
        if (!changed.empty()) changed += ",";
        changed += recordValueName(i) + "=" + std::to_string(saved[i]);
    }
    // After a failed save the base stays where it was, so the next save lists the same changes
    // again.
    if (written) lastStored_ = saved;
    engine::Trace::getInstance()->write(
        "save", engine::TraceFields().add("changed", changed).add("written", written));
}

int GameState::getScore(int level) const {
    if (level < 1 || level > LEVEL_COUNT) return 0;
    return scores[level - 1];
}

void GameState::setScore(int level, int value) {
    if (level < 1 || level > LEVEL_COUNT) return;
    scores[level - 1] = value;
    saveData();
}

int GameState::getTotalScores() const {
    // Wide sum: a damaged file must not overflow it.
    int64_t total = 0;
    for (int32_t score : scores) total += score == LEVEL_OPEN ? 0 : score;
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int GameState::getParams(int index) const {
    // -1 is also the default of a parameter that was never set, so the result does not tell the
    // two cases apart.
    if (index < 0 || index >= PARAM_COUNT) return -1;
    return params[index];
}

void GameState::setParams(int index, int value) {
    if (index < 0 || index >= PARAM_COUNT) return;
    params[index] = value;
    saveData();
}

void GameState::recordPass(int level, int score) {
    int best = getScore(level);
    // An open level holds 65535, which a score such as 850 would not beat, so it counts as 0 here.
    if (best == LEVEL_OPEN) best = 0;
    if (score > best) setScore(level, score);
    // Only a locked level, stored as 0, is opened, so replaying level 3 does not wipe a score on
    // level 4. Level 48 has no successor. Each setScore() saves, so a first pass can save twice.
    if (level < LEVEL_COUNT && getScore(level + 1) == 0) setScore(level + 1, LEVEL_OPEN);
}

int GameState::ropeSkinInUse() const {
    // The stored value is left alone: 8 or -1 is used as skin 0 but stays in the record.
    return ropeSkin >= 0 && ropeSkin < ROPE_SKIN_COUNT ? ropeSkin : 0;
}
