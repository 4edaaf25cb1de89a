/*
 * Checks the resource folders on disk: that the listed files are there, that the two picture sets
 * match, that sizes fit the physics, that pictures decode, and that the total stays small. Names
 * come either from the lists in AssetFiles.h, which finds files that are absent, or from a walk
 * through a set's folder, which also covers pictures that no list mentions.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace fs = std::filesystem;
using assets::kSets;
using assets::path;

namespace {

// Returns the names instead of a bool, so that comparing with an empty list prints the ones at
// fault. An empty file counts as missing. The regular file test goes first because file_size()
// throws when the path does not exist.
std::vector<std::string> missingIn(const std::string& set, const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    for (const auto& name : names) {
        if (!fs::is_regular_file(path(set, name)) || fs::file_size(path(set, name)) == 0)
            missing.push_back(name);
    }
    return missing;
}

// Cuts off four characters, so the name has to end in .png: play.png becomes play-cn.png.
std::string chineseName(const std::string& name) {
    return name.substr(0, name.size() - 4) + "-cn.png";
}

TEST(Assets, EveryNamedFileExistsInBothSets) {
    for (const auto& set : kSets) {
        EXPECT_EQ(missingIn(set, assets::kNamed), std::vector<std::string>{}) << "in " << set;
    }
}

TEST(Assets, LocalisedImagesHaveChineseTwins) {
    std::vector<std::string> twins;
    for (const auto& name : assets::kLocalised) twins.push_back(chineseName(name));
    for (const auto& set : kSets) {
        EXPECT_EQ(missingIn(set, assets::kLocalised), std::vector<std::string>{}) << "in " << set;
        EXPECT_EQ(missingIn(set, twins), std::vector<std::string>{}) << "in " << set;
    }
}

// Names are relative to the set and keep their subfolder, so a name found in one set can be looked
// up in the other. Their order is that of the directory walk and must not be relied on.
std::vector<std::string> pngsIn(const std::string& set) {
    std::vector<std::string> names;
    const fs::path base = assets::kRoot + "/" + set;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        if (entry.path().extension() == ".png") names.push_back(fs::relative(entry.path(), base).string());
    }
    return names;
}

TEST(Assets, SmallSetIsHalfTheMediumSet) {
    const auto medium = pngsIn("ipad");
    // An empty folder would let the loop below pass without checking a single picture.
    ASSERT_GT(medium.size(), 150u);
    // With equal counts and a match for each medium name, the small set can have no extra picture
    // either.
    EXPECT_EQ(pngsIn("iphone").size(), medium.size());
    for (const auto& name : medium) {
        const auto big = assets::pngSize(path("ipad", name));
        const auto small = assets::pngSize(path("iphone", name));
        ASSERT_TRUE(big.ok) << name;
        ASSERT_TRUE(small.ok) << "iphone/" << name;
        // Odd sizes round up: 45 pixels become 46 / 2 = 23, while 44 become 45 / 2 = 22.
        EXPECT_EQ(small.width, (big.width + 1) / 2) << name;
        EXPECT_EQ(small.height, (big.height + 1) / 2) << name;
    }
}

// The bodies take these pictures' sizes, and the level layouts are built on them.
TEST(Assets, PhysicsSizesInDesignUnits) {
    struct Expected {
        const char* name;
        uint32_t width, height;
    };
    const Expected table[] = {
        {"orange.png", 64, 64},   {"rope.png", 16, 6},           {"rope8.png", 16, 6},
        {"steady.png", 40, 40},   {"steady2.png", 40, 40},       {"green_up.png", 40, 40},
        {"red_left.png", 40, 40}, {"board9.png", 200, 12},       {"board4.png", 300, 12},
        {"board5.png", 12, 200},  {"board6.png", 12, 300},       {"nail.png", 32, 20},
        {"nail4.png", 32, 20},    {"nail5.png", 20, 32},         {"nail6.png", 20, 32},
        {"nail2.png", 40, 40},    {"nail3.png", 64, 24},         {"reward1.png", 48, 48},
        {"reward2.png", 48, 48},  {"destination.png", 136, 168}, {"destination6.png", 136, 168},
        {"window2.png", 96, 96},
    };
    for (const auto& e : table) {
        const auto size = assets::pngSize(path("ipad", e.name));
        EXPECT_EQ(size.width, e.width) << e.name;
        EXPECT_EQ(size.height, e.height) << e.name;
    }
}

class ImageDecoding : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
    static void TearDownTestSuite() { IMG_Quit(); }
};

// Every picture decodes, matches its header and shows something.
TEST_F(ImageDecoding, EveryImageDecodesAndIsNotEmpty) {
    for (const auto& set : kSets) {
        for (const auto& name : pngsIn(set)) {
            SDL_Surface* loaded = IMG_Load(path(set, name).c_str());
            ASSERT_NE(loaded, nullptr) << set << "/" << name << ": " << IMG_GetError();
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            ASSERT_NE(rgba, nullptr);
            const auto header = assets::pngSize(path(set, name));
            EXPECT_EQ(static_cast<uint32_t>(rgba->w), header.width) << name;
            size_t visible = 0;
            for (int y = 0; y < rgba->h; ++y) {
                // Rows lie pitch bytes apart, which can be more than 4 * w. In RGBA32 the fourth
                // byte of a pixel is its alpha on any byte order.
                const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) visible += row[4 * x + 3] > 32;
            }
            // A picture of 64 by 64 has 4096 pixels and 4096 / 50 = 81, so at least 82 must have
            // an alpha above 32.
            EXPECT_GT(visible, static_cast<size_t>(rgba->w * rgba->h) / 50) << set << "/" << name;
            SDL_FreeSurface(rgba);
        }
    }
}

TEST(Assets, ResourcesStayUnderFifteenMegabytes) {
    uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets::kRoot)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    EXPECT_LT(total, 15u * 1024 * 1024);
}

TEST(Assets, FontIsTrueTypeWithItsLicence) {
    for (const auto& set : kSets) {
        const std::string font = assets::readFile(path(set, "fonts/minijianhupo.ttf"));
        ASSERT_GT(font.size(), 1000u) << set;
        // The length of 4 is needed because the tag begins with a zero byte, where a plain C
        // string would end.
        EXPECT_EQ(font.compare(0, 4, std::string("\0\1\0\0", 4)), 0) << set;
        EXPECT_NE(assets::readFile(path(set, "fonts/minijianhupo-LICENSE.txt")).find("Open Font License"),
                  std::string::npos);
    }
}

}  // namespace
