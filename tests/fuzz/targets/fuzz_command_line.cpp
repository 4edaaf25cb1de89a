// The command line: each line of the input is one argument. Every outcome is a run, a text to print or
// one message with exit status 2.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzScratch.h"

namespace {

// --data-dir creates what it names: keep every path inside a scratch directory, whatever the input says.
std::string confined(std::string arg) {
    while (!arg.empty() && arg[0] == '/') arg.erase(0, 1);
    for (size_t dots = arg.find(".."); dots != std::string::npos; dots = arg.find("..", dots))
        arg[dots] = '_';
    return arg;
}

// What --data-dir made goes at once: hundreds of thousands of directories would take minutes to remove.
void removeCreatedDirectories() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(fuzzScratch().path(), ignored)) {
        if (entry.is_directory(ignored)) std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (fuzzScratch().path().empty() || chdir(fuzzScratch().path().c_str()) != 0) std::abort();
    fuzzScratch().write("script.txt", "0 down 1 320 480\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        args.push_back(confined(text.substr(start, end - start)));
        start = end + 1;
    }
    app::CommandLineResult result = app::parseCommandLine(args);
    removeCreatedDirectories();
    bool failed = result.action == app::CommandLineResult::Action::Fail;
    if (failed != (result.exitStatus() == 2)) std::abort();
    if (result.action != app::CommandLineResult::Action::Run && result.text.empty()) std::abort();
    return 0;
}
