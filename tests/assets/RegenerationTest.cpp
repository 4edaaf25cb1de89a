#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "AssetFiles.h"

namespace {

// The generator is the source of the committed assets: a fresh run must give the same bytes.
TEST(Generator, FreshRunMatchesCommittedFiles) {
    if (std::system("/usr/bin/python3 -c 'import PIL' >/dev/null 2>&1 && command -v sox >/dev/null && "
                    "command -v lame >/dev/null") != 0) {
        GTEST_SKIP() << "python3-pil, sox or lame missing: run setup.sh";
    }
    char report[] = "/tmp/sbassetsXXXXXX";
    const int fd = mkstemp(report);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string command =
        "/usr/bin/python3 " + assets::kRoot + "/../tools/generate_assets.py --check >" + report + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string output = assets::readFile(report);
    unlink(report);
    EXPECT_EQ(status, 0) << output;
}

}  // namespace
