// The desktop host's answers (--host): any text loads or is refused with the file's line, and every call it
// overrides answers from the list it was given, for ever.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "host/DesktopAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::DesktopAnswers& answers = host::DesktopAnswers::shared();
    answers.load(writeFuzzInput("host.txt", data, size));
    std::string name;
    answers.packageName(&name);
    for (const char* call : {"geneAD", "hasGS"}) {
        for (int code : {0, 3, 8, 9, 51, 52, -1}) {
            int answer = 0;
            for (int i = 0; i < 4; ++i) answers.next(call, code, &answer);
        }
    }
    return 0;
}
