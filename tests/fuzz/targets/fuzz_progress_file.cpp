// The progress file: whatever bytes it holds, loading takes its complete values in order (defaults after),
// and a save followed by a reload gives back exactly what was loaded.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/GameState.h"
#include "engine/FileUtils.h"
#include "fuzz/FuzzScratch.h"

namespace {

using Record = std::array<int32_t, GameState::RECORD_VALUES>;

Record recordOf(const GameState& state) {
    Record values;
    size_t next = 0;
    for (int32_t score : state.scores) values[next++] = score;
    for (int32_t named :
         {state.reserved1, state.reserved2, state.ropeSkin, state.wearGlasses, state.wearHeadphones}) {
        values[next++] = named;
    }
    for (int32_t param : state.params) values[next++] = param;
    return values;
}

Record expectedAfterLoading(const uint8_t* data, size_t size) {
    Record values;
    values.fill(0);
    values[0] = GameState::LEVEL_OPEN;
    for (int i = 0; i < GameState::PARAM_COUNT; ++i) values[GameState::LEVEL_COUNT + 5 + i] = -1;
    for (size_t i = 0; i < values.size() && 4 * i + 4 <= size; ++i) {
        const uint8_t* b = data + 4 * i;
        values[i] =
            int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    return values;
}

void requireRoundTrip(GameState* state) {
    Record before = recordOf(*state);
    state->save();
    if (fuzzScratch().read("profiledata").size() != size_t(GameState::RECORD_BYTES)) std::abort();
    state->reload();
    if (recordOf(*state) != before) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (fuzzScratch().path().empty()) std::abort();
    engine::FileUtils::getInstance()->setWritablePath(fuzzScratch().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFuzzInput("profiledata", data, size);
    GameState* state = GameState::sharedGameState();
    state->reload();
    if (recordOf(*state) != expectedAfterLoading(data, size)) std::abort();
    int skin = state->ropeSkinInUse();
    if (skin < 0 || skin >= GameState::ROPE_SKIN_COUNT) std::abort();
    state->getTotalScores();
    requireRoundTrip(state);
    // A pass on top of whatever the file held must survive the same way.
    if (size >= 3) {
        state->recordPass(1 + data[0] % GameState::LEVEL_COUNT, data[1] | data[2] << 8);
        requireRoundTrip(state);
    }
    return 0;
}
