/*
 * Checks how player progress is kept: a record of 85 little-endian 32-bit values in the file
 * profiledata, loaded by reload and written whole by each setter. GameState is a single shared
 * object, so the fixture points the writable path at a fresh directory and reloads before each
 * test. The later tests disturb saving, with a killed process, unreadable files, links, competing
 * writers and a full disk, and require that the file on disk is always a complete record. Those
 * that would harm the test process itself run in a child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "app/GameState.h"
#include "engine/FileUtils.h"
#include "support/ChildProcess.h"
#include "support/ScopedLogLevel.h"
#include "support/TempDir.h"

namespace {

// Builds file contents independently of the code under test: 950 is 0x3B6 and becomes B6 03 00 00.
// The cast to unsigned keeps the shift well defined for negative values, and -1 becomes four FF
// bytes.
std::string littleEndian(const std::vector<int32_t>& values) {
    std::string bytes;
    for (int32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xff));
        }
    }
    return bytes;
}

// Reads one value back, highest byte first. The offset is in bytes, four times the value's place
// in the record. Without the unsigned char cast a byte of 0x80 or more would be sign-extended and
// spoil the bytes above it.
int32_t valueAt(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<int32_t>(value);
}

// Values 1..85 in record order: every field distinct, so a misplaced one shows.
std::vector<int32_t> countingRecord() {
    std::vector<int32_t> values;
    for (int i = 1; i <= GameState::RECORD_VALUES; ++i) values.push_back(i);
    return values;
}

class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override { useDirectory(dir.path()); }

    // The path has to be set before reload, which looks for profiledata there. Tests call this
    // again after writing a file by hand, or to prove that a value really reached the disk.
    // Whatever the load logged is kept in loadLog.
    void useDirectory(const std::string& path) {
        engine::FileUtils::getInstance()->setWritablePath(path);
        GameState* loaded = state();
        testing::internal::CaptureStderr();
        loaded->reload();
        loadLog = testing::internal::GetCapturedStderr();
    }
    static GameState* state() { return GameState::sharedGameState(); }

    // The progress lines checked here are routine, so they are debug lines.
    ScopedLogLevel debugLines{engine::LogLevel::Debug};
    TempDir dir;
    std::string loadLog;
};

TEST_F(GameStateTest, FirstLaunchHasDefaultsAndCreatesNoFile) {
    EXPECT_EQ(loadLog, "can not open file " + dir.file("profiledata") + "\n");
    // 65535 marks a level that is open but not yet passed, so a new player can enter level 1 only;
    // 0 is a level still locked.
    EXPECT_EQ(state()->getScore(1), 65535);
    for (int level = 2; level <= 48; ++level) EXPECT_EQ(state()->getScore(level), 0) << level;
    EXPECT_EQ(state()->ropeSkin, 0);
    EXPECT_EQ(state()->wearGlasses, 0);
    EXPECT_EQ(state()->wearHeadphones, 0);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(state()->getParams(i), -1) << i;
    // Loading alone must not write; the file first appears with a save.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dir.file("profiledata")));
}

TEST_F(GameStateTest, SettersWriteTheWholeRecordLittleEndian) {
    testing::internal::CaptureStderr();
    state()->setScore(1, 950);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "write data done\n");
    std::string bytes = dir.read("profiledata");
    // 85 values of 4 bytes each.
    ASSERT_EQ(bytes.size(), 340u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xB6\x03\x00\x00", 4));
    // Offset 212 is value 53, the first parameter, after 48 scores, 2 reserved values and 3 for
    // skin and dress. It still holds the default -1.
    EXPECT_EQ(valueAt(bytes, 212), -1);

    testing::internal::CaptureStderr();
    state()->setParams(0, 0);
    testing::internal::GetCapturedStderr();
    bytes = dir.read("profiledata");
    EXPECT_EQ(bytes.substr(212, 4), std::string(4, '\0'));
    // The score saved earlier is still there after an unrelated setter, because each save writes
    // the full record from memory.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xB6\x03\x00\x00", 4));
    EXPECT_EQ(temporariesIn(dir.path()), std::vector<std::string>());
}

TEST_F(GameStateTest, FieldsSitAtTheirOffsetsBothWays) {
    dir.write("profiledata", littleEndian(countingRecord()));
    useDirectory(dir.path());
    EXPECT_EQ(loadLog, "read data\n");
    EXPECT_EQ(state()->getScore(1), 1);
    EXPECT_EQ(state()->getScore(48), 48);
    EXPECT_EQ(state()->reserved1, 49);
    EXPECT_EQ(state()->reserved2, 50);
    EXPECT_EQ(state()->ropeSkin, 51);
    EXPECT_EQ(state()->wearGlasses, 52);
    EXPECT_EQ(state()->wearHeadphones, 53);
    EXPECT_EQ(state()->getParams(0), 54);
    EXPECT_EQ(state()->getParams(31), 85);

    testing::internal::CaptureStderr();
    // Saving without a change must give back the same bytes, so writing uses the same layout as
    // reading, reserved values included.
    state()->save();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(dir.read("profiledata"), littleEndian(countingRecord()));
}

TEST_F(GameStateTest, ShortAndLongFilesFillWhatTheyReach) {
    struct Case {
        size_t size;
        int valuesTaken;
    };
    // Only complete values count: 202 and 203 bytes hold 50 of them plus a fragment, which is
    // ignored. Beyond 340 bytes the rest of the file is ignored too.
    for (Case c : {Case{0, 0}, Case{200, 50}, Case{202, 50}, Case{203, 50}, Case{340, 85}, Case{400, 85}}) {
        // The 60 filler bytes bring the record to 400, the longest case, and would show as odd
        // values if they were read.
        std::string bytes = littleEndian(countingRecord()) + std::string(60, '\x7f');
        dir.write("profiledata", bytes.substr(0, c.size));
        useDirectory(dir.path());
        std::vector<int32_t> expected = countingRecord();
        // What the file does not reach keeps its default: 0 for scores, reserved values, skin and
        // dress, and -1 for parameters, which start at index 53. The first score differs and is
        // 65535 when nothing at all was read.
        for (int i = c.valuesTaken; i < 85; ++i) expected[i] = i < 48 ? 0 : i < 53 ? 0 : -1;
        if (c.valuesTaken == 0) expected[0] = 65535;
        std::vector<int32_t> loaded;
        for (int level = 1; level <= 48; ++level) loaded.push_back(state()->getScore(level));
        for (int32_t named : {state()->reserved1, state()->reserved2, state()->ropeSkin, state()->wearGlasses,
                              state()->wearHeadphones}) {
            loaded.push_back(named);
        }
        for (int i = 0; i < 32; ++i) loaded.push_back(state()->getParams(i));
        EXPECT_EQ(loaded, expected) << c.size << " bytes";
    }
}

TEST_F(GameStateTest, ScoresOutsideTheLevelsAreZero) {
    // The record goes on after the 48 scores, so level 49 must not return the reserved value
    // stored next to them.
    for (int level : {49, 1000, 0, -1}) EXPECT_EQ(state()->getScore(level), 0) << level;
}

TEST_F(GameStateTest, TotalCountsOpenLevelsAsZero) {
    std::vector<int32_t> values(85, 0);
    values[0] = 65535;
    values[1] = 950;
    values[2] = 65535;
    dir.write("profiledata", littleEndian(values));
    useDirectory(dir.path());
    // Both 65535 entries are markers, not points, so the sum is the one real score.
    EXPECT_EQ(state()->getTotalScores(), 950);
}

TEST_F(GameStateTest, PassKeepsTheBestScoreAndUnlocksTheNextLevel) {
    struct Case {
        int level, stored, next, score;
        int expectedStored, expectedNext;
    };
    const Case cases[] = {
        {5, 65535, 0, 0, 65535, 65535},    // the countdown ran out: nothing stored, next still unlocked
        {5, 65535, 0, 920, 920, 65535},    // first pass
        {5, 900, 65535, 850, 900, 65535},  // worse pass keeps the best
        {5, 900, 700, 950, 950, 700},      // a passed next level is left alone
        {48, 65535, 0, 990, 990, 0},       // the last level unlocks nothing
    };
    for (const Case& c : cases) {
        std::vector<int32_t> values(85, 0);
        values[c.level - 1] = c.stored;
        // Level 48 has no next level, and index 48 already belongs to a reserved value.
        if (c.level < 48) values[c.level] = c.next;
        dir.write("profiledata", littleEndian(values));
        useDirectory(dir.path());
        testing::internal::CaptureStderr();
        state()->recordPass(c.level, c.score);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(state()->getScore(c.level), c.expectedStored) << c.level << " " << c.score;
        // For level 48 this asks for level 49, which reads as 0 because it lies outside the
        // levels.
        EXPECT_EQ(state()->getScore(c.level + 1), c.expectedNext) << c.level << " " << c.score;
        // Loading again shows that the result was saved and did not only change in memory.
        useDirectory(dir.path());
        EXPECT_EQ(state()->getScore(c.level), c.expectedStored) << "reloaded";
    }
}

TEST_F(GameStateTest, UnwritableDirectoryKeepsValuesInMemory) {
    dir.write("plainfile", "x");
    // A directory can not be created below a regular file, so the save fails whoever runs the
    // test, root included.
    useDirectory(dir.file("plainfile") + "/data");
    testing::internal::CaptureStderr();
    state()->setScore(3, 777);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("can not create file " + dir.file("plainfile") + "/data/profiledata\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("write data done"), std::string::npos);
    EXPECT_EQ(state()->getScore(3), 777);
}

TEST_F(GameStateTest, OutOfRangeSkinAndDressCountAsDefaultWithoutRewrite) {
    struct Case {
        int32_t skin, glasses, headphones;
        int skinInUse;
        bool glassesInUse, headphonesInUse;
    };
    // Skin 7 is accepted while 8 and -3 fall back to 0. Glasses and headphones count as worn only
    // for exactly 1, so 2, 5 and -1 all mean not worn.
    const Case cases[] = {{7, 1, 1, 7, true, true}, {8, 2, -1, 0, false, false}, {-3, 0, 5, 0, false, false}};
    for (const Case& c : cases) {
        std::vector<int32_t> values(85, 0);
        values[50] = c.skin;
        values[51] = c.glasses;
        values[52] = c.headphones;
        std::string bytes = littleEndian(values);
        dir.write("profiledata", bytes);
        useDirectory(dir.path());
        EXPECT_EQ(state()->ropeSkinInUse(), c.skinInUse) << c.skin;
        EXPECT_EQ(state()->glassesInUse(), c.glassesInUse) << c.glasses;
        EXPECT_EQ(state()->headphonesInUse(), c.headphonesInUse) << c.headphones;
        // The fallback is applied when the value is asked for; the stored field and the file keep
        // the odd number.
        EXPECT_EQ(state()->ropeSkin, c.skin);
        EXPECT_EQ(dir.read("profiledata"), bytes);
    }
}

// A child saves two records in turn until it is killed; the file is always one of them, whole.
TEST_F(GameStateTest, KillDuringSavingLeavesTheOldOrTheNewRecord) {
    testing::internal::CaptureStderr();
    state()->setScore(1, 100);
    testing::internal::GetCapturedStderr();
    const std::string first = dir.read("profiledata");
    // The second record differs only in its first four bytes, the score of level 1, so a mixture
    // of two saves would match neither text.
    std::string second = first;
    second.replace(0, 4, littleEndian({200}));

    for (int round = 0; round < 25; ++round) {
        // The saves alternate between 200 and 100, so whenever the child is killed the file should
        // hold one or the other.
        ASSERT_TRUE(
            killWhileRepeating(round, [](int saves) { state()->setScore(1, saves % 2 ? 100 : 200); }));
        std::string bytes = dir.read("profiledata");
        ASSERT_TRUE(bytes == first || bytes == second)
            << "round " << round << ": " << bytes.size() << " bytes";
    }
}

}  // namespace

namespace {

// A file that exists but cannot be read is not a new player: its bytes stay as they are.
TEST_F(GameStateTest, UnreadableFileIsNeverWrittenOver) {
    const std::string record = littleEndian(countingRecord());
    struct Case {
        const char* what;
        bool directory;  // a directory in the file's place fails the read itself
    };
    for (Case c : {Case{"no read permission", false}, Case{"read error", true}}) {
        // The case before may have left a file or a directory under this name; remove_all clears
        // both.
        std::filesystem::remove_all(dir.file("profiledata"));
        if (c.directory) {
            std::filesystem::create_directory(dir.file("profiledata"));
        } else {
            ASSERT_TRUE(dir.write("profiledata", record));
            chmod(dir.file("profiledata").c_str(), 0);
            // Root reads anything: the player is somebody else, who may write the directory.
            chmod(dir.path().c_str(), 0777);
        }
        // Giving up root can not be undone, so it happens in a child. The codes 101 to 103 tell
        // which step failed.
        int status = runInChild(dir.file("log"), [&] {
            // The group has to go first: once the user is changed, the process may no longer
            // change its group.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 101;
            state()->reload();
            // A file that can not be read loads like a first launch, with level 1 open and level 2
            // locked.
            if (state()->getScore(1) != 65535 || state()->getScore(2) != 0) return 102;
            state()->setScore(2, 65535);
            // The new value counts for the rest of the session although it was not written.
            return state()->getScore(2) == 65535 ? 0 : 103;
        });
        EXPECT_EQ(status, 0) << c.what;
        std::string log = dir.read("log");
        EXPECT_NE(log.find("can not read file " + dir.file("profiledata") + ": "), std::string::npos) << log;
        EXPECT_EQ(log.find("write data done"), std::string::npos) << log;
        if (!c.directory) {
            // Restores access, since without root the test could not read the file back either.
            chmod(dir.file("profiledata").c_str(), 0644);
            EXPECT_EQ(dir.read("profiledata"), record) << c.what;
        }
        EXPECT_TRUE(std::filesystem::exists(dir.file("profiledata"))) << c.what;
        EXPECT_EQ(temporariesIn(dir.path()), std::vector<std::string>()) << c.what;
    }
}

TEST_F(GameStateTest, SymlinkedFileStaysALinkAndIsWrittenThrough) {
    std::filesystem::create_directory(dir.file("real"));
    ASSERT_TRUE(dir.write("real/profile.bin", littleEndian(countingRecord())));
    // A relative target is resolved from the directory of the link, so this leads to
    // real/profile.bin inside the temporary directory.
    std::filesystem::create_symlink("real/profile.bin", dir.file("profiledata"));
    useDirectory(dir.path());
    EXPECT_EQ(state()->getScore(3), 3);
    testing::internal::CaptureStderr();
    state()->setScore(3, 950);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "write data done\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("profiledata")));
    // Offset 8 is the third value, the score of level 3, now found in the file the link leads to.
    EXPECT_EQ(valueAt(dir.read("real/profile.bin"), 8), 950);
    EXPECT_EQ(temporariesIn(dir.path()), std::vector<std::string>());
    EXPECT_EQ(temporariesIn(dir.file("real")), std::vector<std::string>());
}

// Two instances save at once: every look at the file finds the whole record of one of them.
TEST_F(GameStateTest, TwoInstancesNeverPublishAHalfWrittenFile) {
    testing::internal::CaptureStderr();
    // Puts a full record in place before the writers start, so the first look does not find a
    // missing file.
    state()->setScore(2, 1);
    testing::internal::GetCapturedStderr();
    pid_t writers[2];
    for (int instance = 0; instance < 2; ++instance) {
        writers[instance] = fork();
        if (writers[instance] == 0) {
            // Hundreds of saves each log a line; they go to /dev/null. The child leaves with _exit
            // so that it does not run the parent's test clean-up.
            if (!freopen("/dev/null", "w", stderr)) _exit(1);
            // The writers change levels 2 and 3 and leave level 1 at 65535, which is what the
            // check of offset 0 below relies on.
            for (int save = 1; save <= 400; ++save) state()->setScore(instance + 2, save);
            _exit(0);
        }
    }
    int looks = 0;
    int torn = 0;
    for (int running = 2; running > 0; ++looks) {
        std::string bytes = dir.read("profiledata");
        if (bytes.size() != 340u || valueAt(bytes, 0) != 65535) ++torn;
        for (pid_t& writer : writers) {
            // WNOHANG lets the loop go on reading while the writers work. A finished writer is set
            // to 0 and skipped from then on, because waitpid with 0 would mean a whole process
            // group.
            if (writer > 0 && waitpid(writer, nullptr, WNOHANG) == writer) {
                writer = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(torn, 0) << "of " << looks << " looks";
    EXPECT_EQ(temporariesIn(dir.path()), std::vector<std::string>());
}

TEST_F(GameStateTest, TemporariesOfEndedRunsAreRemovedAtStartUp) {
    // A child that has ended and been waited for supplies a process number that no longer belongs
    // to a running process.
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string stale = "profiledata.tmp-" + std::to_string(ended) + "-a1b2c3";
    // The parent of the test is still running, so a file with its number counts as the work of
    // another live instance and must stay. The third name carries no process number and is removed
    // with the stale one.
    const std::string live = "profiledata.tmp-" + std::to_string(getppid()) + "-d4e5f6";
    for (const std::string& name : {stale, live, std::string("profiledata.tmp")}) {
        ASSERT_TRUE(dir.write(name, "half"));
    }
    useDirectory(dir.path());
    EXPECT_EQ(temporariesIn(dir.path()), std::vector<std::string>{live});
}

// A full disk (here a file size limit) fails the save: the old file stays whole and nothing is left.
TEST_F(GameStateTest, FullDiskKeepsTheOldFile) {
    testing::internal::CaptureStderr();
    state()->setScore(1, 640);
    testing::internal::GetCapturedStderr();
    const std::string before = dir.read("profiledata");
    // The lowered limit and the ignored signal would affect all later tests, so they are set in a
    // child.
    int status = runInChild(dir.file("log"), [] {
        // By default this signal ends the process when a write passes the limit; ignored, the
        // write returns an error that the save has to handle.
        signal(SIGXFSZ, SIG_IGN);
        // 100 bytes is less than the 340 of a record, so the write breaks off partway.
        rlimit limit = {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        state()->setScore(1, 990);
        return state()->getScore(1) == 990 ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_NE(dir.read("log").find("can not write file " + dir.file("profiledata")), std::string::npos);
    EXPECT_EQ(dir.read("profiledata"), before);
    std::filesystem::remove(dir.file("log"));
    EXPECT_EQ(temporariesIn(dir.path()), std::vector<std::string>());
}

}  // namespace

namespace {

// A data directory that vanishes while the game runs is made again by the next save, with everything the
// game knows.
TEST_F(GameStateTest, VanishedDataDirectoryIsMadeAgainByTheNextSave) {
    // Uses a directory below the temporary one, so that it can be removed without touching the
    // rest.
    useDirectory(dir.file("data"));
    testing::internal::CaptureStderr();
    state()->setScore(1, 800);
    std::filesystem::remove_all(dir.file("data"));
    state()->setScore(2, 65535);
    testing::internal::GetCapturedStderr();
    const std::string bytes = dir.read("data/profiledata");
    ASSERT_EQ(bytes.size(), 340u);
    // The 800 existed only in the deleted file and in memory, so finding it here shows that the
    // new file was written from the full record.
    EXPECT_EQ(valueAt(bytes, 0), 800);
    EXPECT_EQ(valueAt(bytes, 4), 65535);
}

}  // namespace
