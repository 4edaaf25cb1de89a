/*
 * Packs the build tree into a .deb with CPack, then checks that one package in stages: its file
 * list, its declared dependencies, the unpacked tree, one played level and lintian. A failed pack
 * or unpack ends the test, since the later stages need its result, while a wrong path or
 * dependency is reported and the test goes on. A missing lintian leaves out only the last stage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "InstalledTree.h"

namespace {

using installed::shell;

std::string debianArchitecture() {
    installed::Shell arch = shell("dpkg --print-architecture");
    // Cuts the trailing newline, so "amd64\n" becomes "amd64" and fits into the package's file
    // name.
    return arch.output.substr(0, arch.output.find('\n'));
}

// The paths `dpkg-deb -c` lists, as ./usr/...
std::vector<std::string> packagedPaths(const std::string& deb) {
    std::istringstream listing(shell("dpkg-deb -c " + deb).output);
    std::vector<std::string> paths;
    for (std::string line; std::getline(listing, line);) {
        // The path is the last column, so a listing line ending in "12:00 ./usr/games/" yields
        // "./usr/games/"; dot + 1 drops the space.
        size_t dot = line.find(" ./");
        if (dot != std::string::npos) paths.push_back(line.substr(dot + 1));
    }
    return paths;
}

TEST(DebianPackage, UnpackedPackagePlaysLevelOneAndPassesLintian) {
    if (installed::which("dpkg-deb").empty() || installed::which("dpkg-shlibdeps").empty()) {
        GTEST_SKIP() << "dpkg-dev missing: run setup.sh";
    }
    TempDir dir;
    installed::Shell pack =
        shell("cd " + installed::buildDir() + " && " SWINGBERRY_CPACK " -G DEB -B " + dir.file("pkg"));
    ASSERT_EQ(pack.status, 0) << pack.output;
    const std::string deb = dir.file("pkg/swingberry_5.75.1_" + debianArchitecture() + ".deb");
    ASSERT_TRUE(std::filesystem::is_regular_file(deb)) << pack.output;

    std::vector<std::string> paths = packagedPaths(deb);
    EXPECT_GT(paths.size(), 300u);
    // Searching backwards from position 0 can match only at the start, which makes rfind a prefix
    // test.
    for (const std::string& path : paths) EXPECT_TRUE(path == "./" || path.rfind("./usr/", 0) == 0) << path;
    const std::string depends = shell("dpkg-deb -f " + deb + " Depends").output;
    for (const char* library :
         {"libc6", "libsdl2-2.0-0", "libbox2d", "libopenal1", "libsndfile1", "libtinyxml2"}) {
        EXPECT_NE(depends.find(library), std::string::npos) << depends;
    }

    installed::Shell unpack = shell("dpkg-deb -x " + deb + " " + dir.file("root"));
    ASSERT_EQ(unpack.status, 0) << unpack.output;
    installed::expectNoCheckoutPath(dir.file("root"));
    std::string why;
    EXPECT_TRUE(installed::passesLevelOne(dir, dir.file("root/usr/games/swingberry"), &why)) << why;

    if (installed::which("lintian").empty()) GTEST_SKIP() << "lintian missing: run setup.sh";
    installed::Shell lint = shell("lintian --fail-on error " + deb);
    EXPECT_EQ(lint.status, 0) << lint.output;
}

}  // namespace
