#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AssetFiles.h"

namespace {

// The generator is the source of the committed assets: a fresh run must give the same bytes.
TEST(Generator, FreshRunMatchesCommittedFiles) {
    const std::string root = assets::kRoot + "/..";
    if (std::system("/usr/bin/python3 -c 'import PIL' >/dev/null 2>&1 && command -v sox >/dev/null && "
                    "command -v lame >/dev/null") != 0) {
        GTEST_SKIP() << "python3-pil, sox or lame missing: run setup.sh";
    }
    const std::string command =
        "/usr/bin/python3 " + root + "/tools/generate_assets.py --check >/tmp/sb-assets-check.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << assets::readFile("/tmp/sb-assets-check.txt");
}

}  // namespace
