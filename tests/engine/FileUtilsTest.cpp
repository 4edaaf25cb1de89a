/*
 * Checks where FileUtils puts and finds files, and how Trace quotes text. The writable path tests
 * work under fresh temporary directories, one with a path set outright and one with a path derived
 * from the environment. The search test resolves names through an ordered list of resource sets
 * below a package root.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/FileUtils.h"
#include "engine/Trace.h"
#include "support/GameResources.h"

namespace {

TEST(FileUtils, WritablePathIsCreatedWithParents) {
    char base[] = "/tmp/sbfilesXXXXXX";
    // mkdtemp fills in the X characters in place, so base has to be a writable array and names the
    // real directory only after this call.
    ASSERT_NE(mkdtemp(base), nullptr);
    engine::FileUtils files;
    files.setWritablePath(std::string(base) + "/a/b/");
    // The trailing slash given above is dropped from the stored path.
    EXPECT_EQ(files.getWritablePath(), std::string(base) + "/a/b");
    EXPECT_TRUE(files.isDirectoryExist(std::string(base) + "/a/b"));
}

// The writable directory the game did not choose lies under the data home and carries the name the game
// gave; the environment is put back afterwards.
TEST(FileUtils, DefaultWritablePathCarriesTheApplicationName) {
    char base[] = "/tmp/sbfilesXXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    const std::string home = std::string(base) + "/home";
    const std::string dataHome = std::string(base) + "/data";
    const char* savedHome = getenv("HOME");
    const char* savedXdg = getenv("XDG_DATA_HOME");
    // Copied into strings because a later setenv or unsetenv may invalidate the pointers getenv
    // returned.
    const std::string homeBefore = savedHome ? savedHome : "";
    const std::string xdgBefore = savedXdg ? savedXdg : "";
    struct Case {
        const char* xdg;
        std::string expected;
    };
    // An empty XDG_DATA_HOME counts as unset: both fall back to .local/share under HOME.
    for (const Case& c :
         {Case{nullptr, home + "/.local/share/somegame"}, Case{"", home + "/.local/share/somegame"},
          Case{dataHome.c_str(), dataHome + "/somegame"}}) {
        setenv("HOME", home.c_str(), 1);
        if (c.xdg) {
            setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // A new object for each case, so no path worked out under the previous environment can
        // carry over.
        engine::FileUtils files;
        files.setApplicationName("somegame");
        EXPECT_EQ(files.getWritablePath(), c.expected);
        EXPECT_TRUE(files.isDirectoryExist(c.expected));
    }
    // The saved pointers are only tested for null here; the values come from the copies. A
    // variable that was unset is unset again rather than left empty.
    savedHome ? setenv("HOME", homeBefore.c_str(), 1) : unsetenv("HOME");
    savedXdg ? setenv("XDG_DATA_HOME", xdgBefore.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(FileUtils, SearchPathFindsPackageFiles) {
    engine::FileUtils files;
    files.setPackageRoot(gameResources());
    files.setSearchPaths({"no-such-set"});
    EXPECT_EQ(files.fullPathForFilename("no-such-file.png"), "");

    // A lookup remembered for one resource set is not served after the set changes.
    const std::string root = gameResources();
    files.setSearchPaths({"iphone", "ipad"});
    EXPECT_EQ(files.fullPathForFilename("orange.png"), root + "/iphone/orange.png");
    EXPECT_EQ(files.fullPathForFilename("orange.png"), root + "/iphone/orange.png");
    // With iphone gone from the list the same name must now resolve to the ipad copy.
    files.setSearchPaths({"ipad"});
    EXPECT_EQ(files.fullPathForFilename("orange.png"), root + "/ipad/orange.png");
}

TEST(Trace, QuotesControlCharacters) {
    // A newline gets its short escape, while byte 1, which has none, becomes a four-digit unicode
    // escape.
    EXPECT_EQ(engine::Trace::quote("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
}

}  // namespace
