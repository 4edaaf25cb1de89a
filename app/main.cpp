#include <cstdio>
#include <cstring>

#include "app/Version.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Ver %s (%s)\n", app::versionNumber(), app::versionDate());
            return 0;
        }
    }
    std::fprintf(stderr, "swingberry: nothing to run yet\n");
    return 0;
}
