/*
 * Checks the text codes that carry a level from one player to another. A code is the prefix SBL1:,
 * a base64 body and the first eight characters of that body's checksum; the body unpacks with zlib
 * to a line with the level's name followed by the level file. The first tests call the reader
 * directly, with real codes and with ones built here by hand to fail at a chosen stage. The later
 * ones run the game's share and import commands and look at the files and messages they leave.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <string>

#include "levels/LevelShareCode.h"
#include "support/GameRun.h"

namespace {

const std::string LEVEL =
    "swingberry-level 1\n"
    "addSteady 0.5 0.8 kind 6\n"
    "addRole 0.5 0.7\n"
    "createRope 0.5 0.8 from 1 to 2\n"
    "addReward 0.5 0.4\n"
    "addDestination 0.5 0.1\n"
    "background 2\n";

// Takes the level without looking at the parse result, so it is meant for text known to read.
LevelFile levelOf(const std::string& text) {
    return parseLevelFile(text).level;
}

// A code around any body, with the checksum that body has.
std::string codeAround(const std::string& body) {
    // The checksum covers the base64 text and not the level inside, so any body can be given a
    // matching one. That gets a bad body past the checksum to the later stages of the reader.
    return "SBL1:" + body + ":" + levelChecksum(body).substr(0, 8);
}

// Packs a payload the way a code's body is packed, whatever the payload says. The buffer starts at
// zlib's upper bound, and compress2 sets `size` to the bytes really used.
std::string packedBase64(const std::string& payload) {
    uLongf size = compressBound(uLong(payload.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(payload.data()),
              uLong(payload.size()), 9);
    packed.resize(size);
    // Base64 by hand: the game's own encoder only ever packs a level.
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    size_t i = 0;
    for (; i + 2 < packed.size(); i += 3) {
        // Three bytes make 24 bits, read as four groups of six from the top. The bytes 77, 97 and
        // 110 give the groups 19, 22, 5 and 46, or `TWFu`. The casts to uint8_t keep bytes above
        // 127 from turning negative and filling the upper bits.
        uint32_t n = uint32_t(uint8_t(packed[i])) << 16 | uint32_t(uint8_t(packed[i + 1])) << 8 |
                     uint8_t(packed[i + 2]);
        for (int k = 0; k < 4; ++k) text += a[(n >> (18 - 6 * k)) & 63];
    }
    // One byte left over gives two letters and `==`, two bytes give three letters and `=`. The
    // missing bits count as zero.
    if (i < packed.size()) {
        uint32_t n = uint32_t(uint8_t(packed[i])) << 16 |
                     (i + 1 < packed.size() ? uint32_t(uint8_t(packed[i + 1])) << 8 : 0);
        text += a[(n >> 18) & 63];
        text += a[(n >> 12) & 63];
        text += i + 1 < packed.size() ? a[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

TEST(ShareCode, CarriesTheNameAndTheLevelWhateverTheLineBreaksAndSpacesAddedOnTheWay) {
    const std::string code = shareCodeFor("garden_1", levelOf(LEVEL));
    EXPECT_EQ(code.rfind("SBL1:", 0), 0u);
    EXPECT_EQ(code.find_first_of(" \n\t"), std::string::npos);
    std::string wrapped = code;
    // Position 20 lies past the five characters of the prefix, so the break falls inside the code
    // and not at its edge.
    wrapped.insert(20, "\n  ");
    const SharedLevel shared = readShareCode(" " + wrapped + "\n");
    ASSERT_TRUE(shared.ok) << shared.error;
    EXPECT_EQ(shared.name, "garden_1");
    EXPECT_EQ(writeLevelFile(shared.level), LEVEL);
}

TEST(ShareCode, RefusesDamagedCodesSayingWhatIsWrong) {
    const std::string good = shareCodeFor("garden", levelOf(LEVEL));
    std::string typo = good;
    // Swapping in B where an A already stands makes sure the character really changes. Position 10
    // is in the body, so the checksum no longer fits.
    typo[10] = typo[10] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        std::string code;
        const char* message;
    } cases[] = {
        {"empty", "", "does not start with SBL1:"},
        {"another prefix", "SBL2:" + good.substr(5), "does not start with SBL1:"},
        {"cut short", good.substr(0, good.size() - 3), "has no checksum at its end"},
        {"mistyped", typo, "has a bad checksum"},
        {"not base64", codeAround("abc!def"), "not base64"},
        {"not packed", codeAround("aGVsbG8gd29ybGQ="), "does not unpack"},
        {"no name", codeAround(packedBase64(LEVEL)), "names no level"},
        {"bad name", codeAround(packedBase64("../up\n" + LEVEL)), "names no level"},
        {"bad level", codeAround(packedBase64("garden\nswingberry-level 1\naddRole 2 0.5\n")),
         "does not read: line 2, field x: '2' is outside the frame"},
        {"too big unpacked", codeAround(packedBase64("garden\n" + LEVEL + std::string(20000, '#'))),
         "does not unpack"},
        {"too long", "SBL1:" + std::string(30000, 'A') + ":00000000", "is longer than any level's"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        const SharedLevel shared = readShareCode(bad.code);
        EXPECT_FALSE(shared.ok);
        EXPECT_NE(shared.error.find(bad.message), std::string::npos) << shared.error;
    }
}

// --- Through the game: only a proven level is shared; a code is imported under its name. ---

TEST(ShareCodeOptions, ShareOnlyProvenLevelsAndImportThemUnderTheirName) {
    // The maker's directory is where the level is proven and shared, the player's where it is
    // imported. The steps build on each other: the code from the successful share feeds the
    // imports, and each import meets the files the last one left.
    TempDir dir;
    ASSERT_TRUE(std::filesystem::create_directories(dir.file("maker/levels")));
    dir.write("maker/levels/garden.level", LEVEL);
    const std::vector<std::string> share = {"--share-level", "garden", "--data-dir", dir.file("maker")};
    GameRun unproven = runGame(dir, share);
    EXPECT_EQ(unproven.status, 2);
    EXPECT_NE(unproven.err.find("level garden is not proven solvable yet"), std::string::npos)
        << unproven.err;

    // A solution found for another version of the level proves nothing.
    dir.write("maker/levels/garden.solution", "# proves 0123456789abcdef\n1 down 1 0 0\n");
    EXPECT_EQ(runGame(dir, share).status, 2);
    // The proof line has to carry the whole checksum of the level's text, not the eight characters
    // a code uses.
    dir.write("maker/levels/garden.solution", "# proves " + levelChecksum(LEVEL) + "\n1 down 1 0 0\n");
    const GameRun shared = runGame(dir, share);
    ASSERT_EQ(shared.status, 0) << shared.err;
    // The code is the first line of the output.
    const std::string code = shared.out.substr(0, shared.out.find('\n'));

    const std::vector<std::string> import = {"--import-level", code, "--data-dir", dir.file("player")};
    const GameRun first = runGame(dir, import);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("imported garden into "), std::string::npos) << first.out;
    EXPECT_EQ(dir.read("player/levels/garden.level"), LEVEL);
    // The same level again is the same file; another level of that name gets a name of its own.
    EXPECT_NE(runGame(dir, import).out.find("imported garden "), std::string::npos);
    // One more reward makes the stored garden a different level, so the import must leave it alone
    // and write garden-2.
    dir.write("player/levels/garden.level", LEVEL + "addReward 0.2 0.2\n");
    EXPECT_NE(runGame(dir, import).out.find("imported garden-2 "), std::string::npos);
    EXPECT_EQ(dir.read("player/levels/garden-2.level"), LEVEL);

    // Changing the last character keeps the length, so the checksum is found but does not match.
    const GameRun damaged = runGame(
        dir, {"--import-level", code.substr(0, code.size() - 1) + "x", "--data-dir", dir.file("player")});
    EXPECT_EQ(damaged.status, 2);
    EXPECT_NE(damaged.err.find("bad checksum"), std::string::npos) << damaged.err;
}

// Without --data-dir a command that runs in the engine writes into the game's own writable directory,
// never into the directory it was started from.
TEST(ShareCodeOptions, ImportWithoutDataDirGoesToTheWritableDirectory) {
    TempDir dir;
    ASSERT_TRUE(std::filesystem::create_directories(dir.file("started-in")));
    // The game's writable directory is then `swingberry` under this one, where the level is looked
    // for below.
    setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.file("started-in"));
    const GameRun imported = runGame(dir, {"--import-level", shareCodeFor("garden", levelOf(LEVEL))});
    // Goes back before the assertion, because a failed ASSERT returns at once and would leave the
    // tests that follow in the wrong directory.
    std::filesystem::current_path(before);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(dir.read("data/swingberry/levels/garden.level"), LEVEL);
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("started-in")));
}

}  // namespace
