#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/FileUtils.h"
#include "engine/Trace.h"
#include "support/GameResources.h"

namespace {

TEST(FileUtils, WritablePathIsCreatedWithParents) {
    char base[] = "/tmp/sbfilesXXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    engine::FileUtils files;
    files.setWritablePath(std::string(base) + "/a/b/");
    EXPECT_EQ(files.getWritablePath(), std::string(base) + "/a/b");
    EXPECT_TRUE(files.isDirectoryExist(std::string(base) + "/a/b"));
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
    files.setSearchPaths({"ipad"});
    EXPECT_EQ(files.fullPathForFilename("orange.png"), root + "/ipad/orange.png");
}

TEST(Trace, QuotesControlCharacters) {
    EXPECT_EQ(engine::Trace::quote("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
}

}  // namespace
