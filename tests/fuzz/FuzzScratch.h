#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

// Where a fuzz target writes the files it reads back: memory when the machine has it, since a file
// rewritten on a disk costs milliseconds each time and the fuzzer would then run a few hundred inputs.
inline const TempDir& fuzzScratch() {
    static TempDir dir(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    return dir;
}

// The fuzzer's input as the file `name` in the scratch directory; its path.
inline std::string writeFuzzInput(const std::string& name, const uint8_t* data, size_t size) {
    if (fuzzScratch().path().empty() ||
        !fuzzScratch().write(name, std::string(reinterpret_cast<const char*>(data), size))) {
        std::abort();
    }
    return fuzzScratch().file(name);
}
