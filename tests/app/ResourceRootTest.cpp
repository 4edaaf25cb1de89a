/*
 * Checks which directory the game takes its resources from and what it reports when none will do.
 * The tests lay out complete, partial and absent roots under a temporary directory, then pass the
 * search an option, an environment value and the executable's directory. The search gives back a
 * root, or an empty root with a problem text that names the places tried.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ResourceRoot.h"
#include "support/TempDir.h"

namespace {

// A directory holding every file the game checks for, found by asking what is still missing.
void makeCompleteRoot(const TempDir& dir, const std::string& root) {
    // Each pass creates the one file reported missing and asks again until the answer is empty,
    // which keeps the list of files out of the test.
    for (std::string missing = app::missingResourceFile(dir.file(root)); !missing.empty();
         missing = app::missingResourceFile(dir.file(root))) {
        std::filesystem::create_directories(
            std::filesystem::path(dir.file(root + "/" + missing)).parent_path());
        // On a failed write ASSERT returns from this helper and so ends a loop that would keep
        // asking for the same file.
        ASSERT_TRUE(dir.write(root + "/" + missing, "x"));
    }
}

class ResourceRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.file("prefix/games"));
        std::filesystem::create_directories(dir.file("build"));
        makeCompleteRoot(dir, "option");
        makeCompleteRoot(dir, "environment");
        makeCompleteRoot(dir, "source/Resources");
        // Has the fonts directory but no font in it, so the first file reported missing is
        // ipad/fonts/minijianhupo.ttf.
        std::filesystem::create_directories(dir.file("partial/ipad/fonts"));
    }
    // The executable's directory, not its file; an installed root is looked for at
    // ../share/swingberry from here.
    std::string exe() const { return dir.file("prefix/games"); }
    TempDir dir;
};

TEST_F(ResourceRootTest, ChoosesInOrderOptionEnvironmentInstalledBuildTree) {
    EXPECT_EQ(app::findResourceRoot(dir.file("option"), dir.file("environment").c_str(), exe()).root,
              dir.file("option"));
    EXPECT_EQ(app::findResourceRoot("", dir.file("environment").c_str(), exe()).root,
              dir.file("environment"));

    // A relative path in this file counts from the file's own directory:
    // prefix/games/../../source/Resources is source/Resources.
    dir.write("prefix/games/swingberry.resources", "../../source/Resources\n");
    // An empty environment value counts as unset, like nullptr.
    EXPECT_EQ(app::findResourceRoot("", "", exe()).root, dir.file("source/Resources"));
    // Once the installed root is complete it wins over the build tree file, which is still in
    // place.
    makeCompleteRoot(dir, "prefix/share/swingberry");
    EXPECT_EQ(app::findResourceRoot("", nullptr, exe()).root, dir.file("prefix/share/swingberry"));
}

TEST_F(ResourceRootTest, ExplicitRootIsTheOnlyOneTried) {
    makeCompleteRoot(dir, "prefix/share/swingberry");
    app::ResourceRootSearch option = app::findResourceRoot(dir.file("partial"), nullptr, exe());
    EXPECT_EQ(option.root, "");
    EXPECT_EQ(option.problem,
              "no game resources found (--resources " + dir.file("partial") +
                  ": lacks ipad/fonts/minijianhupo.ttf); install the game or give --resources DIR");
    app::ResourceRootSearch environment = app::findResourceRoot("", dir.file("nowhere").c_str(), exe());
    EXPECT_EQ(environment.problem, "no game resources found (SWINGBERRY_RESOURCES " + dir.file("nowhere") +
                                       ": no such directory); install the game or give --resources DIR");
}

TEST_F(ResourceRootTest, IncompleteInstallFallsBackAndNothingUsableNamesEveryPlace) {
    std::filesystem::create_directories(dir.file("prefix/share/swingberry/ipad"));
    app::ResourceRootSearch none = app::findResourceRoot("", nullptr, exe());
    EXPECT_EQ(none.root, "");
    EXPECT_EQ(none.problem,
              "no game resources found (installed " + dir.file("prefix/share/swingberry") +
                  ": lacks ipad/fonts/minijianhupo.ttf; build tree: no swingberry.resources beside "
                  "the executable); install the game or give --resources DIR");

    dir.write("prefix/games/swingberry.resources", "../../partial\n");
    EXPECT_NE(app::findResourceRoot("", nullptr, exe())
                  .problem.find("build tree " + dir.file("partial") + ": lacks"),
              std::string::npos);
    // An absolute path is taken as it stands; the incomplete install is still there and is passed
    // over.
    dir.write("prefix/games/swingberry.resources", dir.file("source/Resources") + "\n");
    EXPECT_EQ(app::findResourceRoot("", nullptr, exe()).root, dir.file("source/Resources"));
}

}  // namespace
