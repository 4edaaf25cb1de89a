/*
 * Gives the game tests a shared package directory holding generated sound in place of real music.
 * The first call of package() creates the audio folder and writes the same short tone under both
 * music names; later calls return the same directory untouched.
 */
#include "GameTestSetup.h"

#include <cmath>
#include <filesystem>

namespace {

void appendLittleEndian(std::string* bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A tenth of a second of a quiet tone as 16-bit mono WAV; the decoder goes by
// the content, not the name.
std::string shortTone() {
    const uint32_t rate = 22050;
    const uint32_t samples = rate / 10;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header plus 2 bytes for each of
    // the 2205 samples, so 36 + 4410 = 4446.
    appendLittleEndian(&wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(&wav, 16, 4);
    appendLittleEndian(&wav, 1, 2);
    appendLittleEndian(&wav, 1, 2);
    appendLittleEndian(&wav, rate, 4);
    appendLittleEndian(&wav, rate * 2, 4);
    appendLittleEndian(&wav, 2, 2);
    appendLittleEndian(&wav, 16, 2);
    wav += "data";
    appendLittleEndian(&wav, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        auto sample = static_cast<int16_t>(1000 * std::sin(i * 0.05));
        appendLittleEndian(&wav, static_cast<uint16_t>(sample), 2);
    }
    return wav;
}

}  // namespace

const TempDir& GameTest::package() {
    static TempDir dir;
    static bool filled = false;
    if (!filled) {
        filled = true;
        std::filesystem::create_directories(dir.file("audio"));
        for (const char* music : {"audio/menubgaudio.mp3", "audio/bgaudio.mp3"})
            dir.write(music, shortTone());
    }
    return dir;
}
