// The deployment configuration file: any text loads or is refused, and every table the host asks for can
// be built from what it left.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "host/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Config& config = host::Config::shared();
    config.load(writeFuzzInput("deploy.conf", data, size));
    host::ConfigTable ids = host::adDefaultIdTable();
    host::ConfigTable servers = host::parseServerTable();
    if (ids.size() != 27 || servers.size() != 4) std::abort();
    for (const auto& [key, value] : ids) {
        if (!value.empty() && config.keyOf(value).empty()) std::abort();
        if (host::lookUp(ids, key) != value) std::abort();
    }
    config.get(host::link::kHome);
    return 0;
}
