/*
 * Installs the build into a temporary directory and checks what a user would get: the expected
 * files, icons of the right size, a playable first level, and valid desktop and metadata entries.
 * One test instead sets up a lone executable with incomplete resources and compares its whole
 * error message. The tests that need an installed tree go through the same install helper, each
 * with its own directory, so they do not depend on one another or on their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InstalledTree.h"
#include "assets/AssetFiles.h"

namespace {

using installed::shell;

const std::string APP_ID = "com.brightleaf.swingberry2";

// `cmake --install` of this build into `stage` (DESTDIR) with the prefix /usr.
void installInto(const std::string& stage) {
    // DESTDIR goes in front of the prefix, so with a stage of /tmp/t/stage the game lands in
    // /tmp/t/stage/usr/games.
    installed::Shell install = shell("DESTDIR=" + stage + " " SWINGBERRY_CMAKE " --install " +
                                     installed::buildDir() + " --prefix /usr");
    // A fatal assertion leaves only this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(install.status, 0) << install.output;
}

TEST(Install, MovedInstallPlaysLevelOneFromItsOwnResources) {
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(installInto(dir.file("stage")));
    // After the rename the path used for installing no longer exists, so a file lookup that relied
    // on it would fail in the run below.
    std::filesystem::rename(dir.file("stage"), dir.file("moved"));
    const std::string usr = dir.file("moved/usr");
    // The element type is spelled out because the list mixes literals with std::string, and a bare
    // braced list could not deduce one.
    for (const std::string& file : std::vector<std::string>{
             "games/swingberry", "share/swingberry/ipad/orangeanim.plist",
             "share/swingberry/iphone/fonts/minijianhupo.ttf", "share/applications/" + APP_ID + ".desktop",
             "share/metainfo/" + APP_ID + ".metainfo.xml", "share/man/man6/swingberry.6.gz",
             "share/doc/swingberry/copyright", "share/doc/swingberry/changelog.gz"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(usr + "/" + file)) << file;
    }
    for (int size : {48, 64, 128, 256, 512}) {
        std::string side = std::to_string(size);
        assets::PngSize png =
            assets::pngSize(usr + "/share/icons/hicolor/" + side + "x" + side + "/apps/" + APP_ID + ".png");
        EXPECT_TRUE(png.ok && png.width == unsigned(size) && png.height == unsigned(size)) << side;
    }
    installed::expectNoCheckoutPath(dir.file("moved"));

    std::string why;
    EXPECT_TRUE(installed::passesLevelOne(dir, usr + "/games/swingberry", &why)) << why;
}

TEST(Install, GameWithoutCompleteResourcesSaysWhereItLooked) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("bare/games"));
    // Only the executable is copied, so no swingberry.resources lies beside it, as the expected
    // message says.
    std::filesystem::copy_file(SWINGBERRY_BINARY, dir.file("bare/games/swingberry"));
    // The directory exists but stays empty, which is why the message names a file that the
    // installed resources lack.
    std::filesystem::create_directories(dir.file("bare/share/swingberry/ipad"));
    GameRun run = installed::runHidingSourceResources(dir, dir.file("bare/games/swingberry"), {"--headless"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "swingberry: no game resources found (installed " + dir.file("bare/share/swingberry") +
                  ": lacks ipad/fonts/minijianhupo.ttf; build tree: no swingberry.resources beside the "
                  "executable); install the game or give --resources DIR\n");
    EXPECT_EQ(run.out, "");
}

TEST(Install, DesktopEntryAndMetadataValidate) {
    if (installed::which("desktop-file-validate").empty() || installed::which("appstreamcli").empty()) {
        GTEST_SKIP() << "desktop-file-utils or appstream missing: run setup.sh";
    }
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(installInto(dir.file("root")));
    const std::string share = dir.file("root/usr/share");
    installed::Shell entry = shell("desktop-file-validate " + share + "/applications/" + APP_ID + ".desktop");
    EXPECT_EQ(entry.status, 0) << entry.output;
    // The validator can print warnings and still exit with 0, so its output must be empty too.
    EXPECT_EQ(entry.output, "");
    installed::Shell metadata =
        shell("appstreamcli validate --no-net " + share + "/metainfo/" + APP_ID + ".metainfo.xml");
    EXPECT_EQ(metadata.status, 0) << metadata.output;
}

}  // namespace
