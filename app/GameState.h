#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/AtomicFile.h"

// The progress that survives restarts: scores, rope skin, dress and parameters, kept in "/profiledata"
// in the writable directory as 85 little-endian 32-bit integers (340 bytes).
class GameState {
  public:
    static constexpr int LEVEL_COUNT = 48;
    static constexpr int PARAM_COUNT = 32;
    static constexpr int RECORD_VALUES = LEVEL_COUNT + 5 + PARAM_COUNT;
    static constexpr int RECORD_BYTES = RECORD_VALUES * 4;
    // Unlocked and not yet passed with a positive score.
    static constexpr int LEVEL_OPEN = 65535;
    static constexpr int ROPE_SKIN_COUNT = 8;

    static GameState* sharedGameState();

    void readData();
    // Writes the record, at once or through the file write queue when that is asynchronous; the "save"
    // trace event follows the result (a save replaced before its write began has none: the one that
    // replaced it lists its changes).
    void saveData();
    void save() { saveData(); }

    // Level 1..48; other levels give 0.
    int getScore(int level) const;
    void setScore(int level, int value);
    // Every 65535 counts as 0.
    int getTotalScores() const;
    int getParams(int index) const;
    void setParams(int index, int value);

    // A pass of `level` with `score`: keeps the better score and unlocks the next level.
    void recordPass(int level, int score);

    // The dress and skin as they may be used: a stored value out of range counts as the default.
    int ropeSkinInUse() const;
    bool glassesInUse() const { return wearGlasses == 1; }
    bool headphonesInUse() const { return wearHeadphones == 1; }

    // Back to the defaults, then the file of the current writable directory.
    void reload();

    std::string profilePath() const;

    std::array<int32_t, LEVEL_COUNT> scores;
    int32_t reserved1;
    int32_t reserved2;
    int32_t ropeSkin;
    int32_t wearGlasses;
    int32_t wearHeadphones;
    std::array<int32_t, PARAM_COUNT> params;

  private:
    GameState();
    void setDefaults();
    std::array<int32_t, RECORD_VALUES> record() const;
    void applyRecord(const std::array<int32_t, RECORD_VALUES>& values);
    // A save's result, when it comes back: its lines in the log and the "save" trace event.
    void reportSave(const std::string& path, const std::array<int32_t, RECORD_VALUES>& saved,
                    engine::WriteResult result);
    void traceSave(const std::array<int32_t, RECORD_VALUES>& saved, bool written);

    // What the file holds as far as this process knows (advanced by writes that are done): the base for
    // the "save" trace's changes.
    std::array<int32_t, RECORD_VALUES> lastStored_;
    // The file exists but could not be read: it is never written over in this run.
    bool unreadable_ = false;
};
