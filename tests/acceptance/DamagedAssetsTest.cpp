#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;

// The package as links to the real files, so that one of them can be taken away or spoiled.
void linkPackage(const std::string& from, const std::string& to) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
}

struct Damage {
    const char* file;  // in both sets
    bool missing;      // else its bytes are garbage
    bool passes;       // level 1 is still passed by its swipe
};

// A missing or spoiled asset of each kind costs only what it shows or sounds: the run plays on, the
// level is passed and its score saved. Only the destination, whose sensor is sized by its image, can not be
// reached without it.
TEST(DamagedAssets, LevelOnePlaysOnWithAnyOneAssetSpoiled) {
    const Damage damages[] = {
        {"background0.png", true, true},    {"background0.png", false, true},
        {"destination.png", false, false},  {"orangeanim.plist", false, true},
        {"orangeanim.png", false, true},    {"splurt.plist", false, true},
        {"audio/cut.mp3", true, true},      {"audio/cut.mp3", false, true},
        {"audio/bgaudio.mp3", false, true}, {"fonts/minijianhupo.ttf", false, true},
    };
    const std::string real = std::string(SWINGBERRY_TEST_DIR) + "/../../Resources";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(std::string(damage.file) + (damage.missing ? " missing" : " spoiled"));
        TempDir dir;
        linkPackage(real, dir.file("package"));
        for (const char* set : {"ipad", "iphone"}) {
            const std::string name = std::string("package/") + set + "/" + damage.file;
            fs::remove(dir.file(name));
            if (!damage.missing) {
                ASSERT_TRUE(dir.write(name, std::string(300, '\x7f') + "not what it says"));
            }
        }
        const GameRun run =
            runGame(dir, {"--headless", "--level", "1", "--frames", "330", "--resources", dir.file("package"),
                          "--script", std::string(SWINGBERRY_TEST_DIR) + "/level1_swipe.script", "--trace",
                          dir.file("trace.jsonl"), "--screenshot", "60:" + dir.file("shot.png"), "--data-dir",
                          dir.file("data")});
        ASSERT_EQ(run.status, 0) << run.err;
        bool passed = false;
        for (const TraceEvent& event : parseTrace(dir.read("trace.jsonl"))) passed |= event.event == "pass";
        EXPECT_EQ(passed, damage.passes) << run.err;
        if (damage.passes) {
            EXPECT_EQ(dir.read("data/profiledata").size(), 340u);
        }
    }
}

}  // namespace
