/*
 * Reads the face sheet and the particle file of both sets as XML and checks them against the
 * pictures they name. entries() turns one plist dict into a map, and Sheet applies it level by
 * level: first the root, then the frames and metadata, and at last the single frame, whose text
 * rectOf() turns into numbers. Values that are absent mostly come back as numbers that the checks
 * refuse.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "AssetFiles.h"

using assets::kSets;
using assets::path;

namespace {

// The key -> value elements of a plist <dict>.
std::map<std::string, const tinyxml2::XMLElement*> entries(const tinyxml2::XMLElement* dict) {
    // The mapped elements belong to the document, so the map must not be used after the document
    // is gone. A null dict gives an empty map, a key without text is skipped, and of two equal
    // keys the later one wins.
    std::map<std::string, const tinyxml2::XMLElement*> out;
    if (!dict) return out;
    for (auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (key->GetText()) out[key->GetText()] = key->NextSiblingElement();
    }
    return out;
}

// The -1 marks a rectangle that was never read: it fails the check for x >= 0, where a default of
// 0 would pass as a real corner.
struct Rect {
    int x = -1, y = -1, w = 0, h = 0;
};

Rect rectOf(const tinyxml2::XMLElement* value) {
    Rect r;
    // The text "{{64,128},{64,64}}" gives x 64, y 128, w 64 and h 64. If the text breaks off, the
    // remaining fields keep their defaults.
    if (value && value->GetText()) std::sscanf(value->GetText(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h);
    return r;
}

// One loaded face sheet. frames_ and metadata_ point into doc_, so the document has to live as
// long as the maps do.
class Sheet {
  public:
    explicit Sheet(const std::string& set) : set_(set) {
        loaded_ = doc_.LoadFile(path(set, "orangeanim.plist").c_str()) == tinyxml2::XML_SUCCESS;
        if (!loaded_) return;
        const auto root = entries(doc_.FirstChildElement("plist")->FirstChildElement("dict"));
        if (root.count("frames")) frames_ = entries(root.at("frames"));
        if (root.count("metadata")) metadata_ = entries(root.at("metadata"));
    }
    bool loaded() const { return loaded_; }
    size_t frameCount() const { return frames_.size(); }
    // An unknown name gives the default Rect, while a known entry without a "frame" key makes at()
    // throw.
    Rect frame(const std::string& name) const {
        return frames_.count(name) ? rectOf(entries(frames_.at(name)).at("frame")) : Rect{};
    }
    std::string meta(const std::string& key) const {
        return metadata_.count(key) && metadata_.at(key)->GetText() ? metadata_.at(key)->GetText() : "";
    }

  private:
    std::string set_;
    tinyxml2::XMLDocument doc_;
    bool loaded_ = false;
    std::map<std::string, const tinyxml2::XMLElement*> frames_, metadata_;
};

std::vector<std::string> faceFrames() {
    std::vector<std::string> names;
    const std::pair<int, int> groups[] = {{1, 9}, {2, 7}, {3, 6}};
    // 9 + 7 + 6 = 22 names, from orange1_1-hd.png to orange3_6-hd.png.
    for (const auto& [group, count] : groups) {
        for (int k = 1; k <= count; ++k) {
            names.push_back("orange" + std::to_string(group) + "_" + std::to_string(k) + "-hd.png");
        }
    }
    return names;
}

TEST(FaceSheet, NamesEveryFrameInsideItsTexture) {
    for (const auto& set : kSets) {
        Sheet sheet(set);
        ASSERT_TRUE(sheet.loaded()) << set;
        // As the 22 names of faceFrames() are all looked up below, this count leaves no room for
        // an extra frame.
        EXPECT_EQ(sheet.frameCount(), 22u);
        const std::string texture = sheet.meta("textureFileName");
        EXPECT_EQ(texture, "orangeanim.png");
        const auto size = assets::pngSize(path(set, texture));
        ASSERT_TRUE(size.ok) << set;
        int w = 0, h = 0;
        std::sscanf(sheet.meta("size").c_str(), "{%d,%d}", &w, &h);
        EXPECT_EQ(static_cast<uint32_t>(w), size.width);
        EXPECT_EQ(static_cast<uint32_t>(h), size.height);
        for (const auto& name : faceFrames()) {
            const Rect r = sheet.frame(name);
            EXPECT_GE(r.x, 0) << set << " " << name;
            EXPECT_GE(r.y, 0) << set << " " << name;
            EXPECT_LE(static_cast<uint32_t>(r.x + r.w), size.width) << name;
            EXPECT_LE(static_cast<uint32_t>(r.y + r.h), size.height) << name;
        }
    }
}

// Frames keep their design size: 64 units, drawn at 64 pixels in the medium set and 32 in the small one.
TEST(FaceSheet, SmallSheetHalvesEveryRectangle) {
    Sheet medium("ipad"), small("iphone");
    for (const auto& name : faceFrames()) {
        const Rect big = medium.frame(name), half = small.frame(name);
        EXPECT_EQ(big.w, 64) << name;
        EXPECT_EQ(big.h, 64) << name;
        // Doubling the small value also catches odd numbers: no whole number doubles to 65,
        // whereas 65 / 2 would quietly match 32.
        EXPECT_EQ(half.x * 2, big.x) << name;
        EXPECT_EQ(half.y * 2, big.y) << name;
        EXPECT_EQ(half.w * 2, big.w) << name;
        EXPECT_EQ(half.h * 2, big.h) << name;
    }
}

TEST(ParticleFile, SplurtParsesAndNamesItsTexture) {
    for (const auto& set : kSets) {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(path(set, "splurt.plist").c_str()), tinyxml2::XML_SUCCESS) << set;
        const auto settings = entries(doc.FirstChildElement("plist")->FirstChildElement("dict"));
        // A setting that is missing or not a number leaves v at -1, so the checks for more than 0
        // fail.
        const auto number = [&](const char* key) {
            double v = -1;
            if (settings.count(key)) settings.at(key)->QueryDoubleText(&v);
            return v;
        };
        EXPECT_GT(number("maxParticles"), 0) << set;
        EXPECT_GT(number("duration"), 0);
        EXPECT_GT(number("particleLifespan"), 0);
        EXPECT_GT(number("speed"), 0);
        EXPECT_GT(number("startParticleSize"), 0);
        // Ends the test before at() can throw on a missing key.
        ASSERT_TRUE(settings.count("textureFileName"));
        const std::string texture = settings.at("textureFileName")->GetText();
        EXPECT_TRUE(assets::pngSize(path(set, texture)).ok) << set << "/" << texture;
    }
}

}  // namespace
