/*
 * Tests the property list parser, then the sprite frame cache that loads sheets in that format.
 * The parser cases pass XML text to parsePropertyList and read the tree through accessors that
 * take a fallback. The SpriteSheetTest cases first write an atlas image and a sheet naming it into
 * the fixture's directory, then load the sheet by file name. From there they check frame lookups,
 * drawn pixels, repeated loading or refusal.
 */
#include <cstdio>
#include <filesystem>
#include <limits>

#include "EngineFixture.h"

namespace {

using namespace engine;
using enginetest::describe;
using enginetest::near;

TEST(PropertyList, ReadsEveryValueKind) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>splurt</string>
    <key>angle</key><real>-12.5</real>
    <key>count</key><integer>42</integer>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>bytes</key><data>
        SGVs
        bG8=</data>
    <key>list</key><array><integer>1</integer><string>two</string><dict><key>k</key><real>3</real></dict></array>
    <key>empty</key><dict/>
</dict>
</plist>)";
    PlistValue root;
    ASSERT_TRUE(parsePropertyList(xml, &root));
    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root["name"].asString(), "splurt");
    EXPECT_DOUBLE_EQ(root["angle"].asDouble(), -12.5);
    // Conversion to int cuts toward zero: -12.5 gives -12, where rounding down would give -13.
    EXPECT_EQ(root["angle"].asInt(), -12);
    EXPECT_EQ(root["count"].asInteger(), 42);
    EXPECT_FLOAT_EQ(root["count"].asFloat(), 42);
    EXPECT_TRUE(root["on"].asBool());
    // The key is present and false, so the fallback of true must not be used; the next line checks
    // the same for 0 against 7.
    EXPECT_FALSE(root["off"].asBool(true));
    EXPECT_EQ(root["off"].asInt(7), 0);
    // The base64 text is split over two indented lines, so the decoder has to skip the whitespace
    // inside it.
    EXPECT_EQ(root["bytes"].asString(), "Hello");
    ASSERT_EQ(root["list"].items().size(), 3u);
    EXPECT_EQ(root["list"].items()[1].asString(), "two");
    EXPECT_DOUBLE_EQ(root["list"].items()[2]["k"].asDouble(), 3);
    EXPECT_TRUE(root["empty"].isDict());
    EXPECT_EQ(root["empty"].size(), 0u);
    // Missing keys and wrong kinds fall back.
    EXPECT_TRUE(root["missing"].isNone());
    // Indexing a missing value gives another missing value, so a chain of keys needs no check at
    // each step and ends in the fallback.
    EXPECT_EQ(root["missing"]["deeper"].asInt(5), 5);
    EXPECT_EQ(root["name"].asDouble(1.5), 1.5);

    // In turn: no text at all, an element left open, a wrong root element, and a root without a
    // value.
    for (const char* bad : {"", "<plist>", "<notplist><dict/></notplist>", "<plist></plist>"}) {
        EXPECT_FALSE(parsePropertyList(bad, &root)) << bad;
    }
    // Braces and commas only separate: nested groups come out as one flat list in reading order,
    // and 3e1 is read as 30.
    EXPECT_EQ(parsePlistNumbers("{{1,-2.5},{3e1, 4}}"), (std::vector<float>{1, -2.5f, 30, 4}));
    EXPECT_TRUE(parsePlistNumbers("{,}").empty());
}

class SpriteSheetTest : public enginetest::EngineFixture {};

// Each frame is {{x,y},{width,height}} with y counted down from the top of the atlas. The size is
// that of the upright image even when rotated is true, so turned.png takes up 10 x 20 pixels of
// the atlas although it says {20,10}.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>plain.png</key>
        <dict>
            <key>frame</key><string>{{0,0},{20,10}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{20,10}</string>
        </dict>
        <key>turned.png</key>
        <dict>
            <key>frame</key><string>{{30,0},{20,10}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{20,10}</string>
        </dict>
        <key>trimmed.png</key>
        <dict>
            <key>frame</key><string>{{0,20},{10,10}}</string>
            <key>offset</key><string>{5,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{30,10}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>atlas.png</string>
    </dict>
</dict>
</plist>)";

// plain: red 20 x 10 at the top left; turned: a green-left, blue-right 20 x 10 image stored a quarter turn
// clockwise (green on top) at x 30; trimmed: white 10 x 10 at y 20.
void writeAtlas(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [s](int x, int y, int w, int h, SDL_Color c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    };
    fill(0, 0, 20, 10, enginetest::kRed);
    // The green and blue squares form one column, x 30 to 40 and y 0 to 20. Turned back a quarter,
    // its top becomes the left side of the image.
    fill(30, 0, 10, 10, enginetest::kGreen);
    fill(30, 10, 10, 10, enginetest::kBlue);
    fill(0, 20, 10, 10, enginetest::kWhite);
    // ASSERT_EQ returns from the function it stands in, which is why this helper returns void.
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

TEST_F(SpriteSheetTest, FramesComeFromTheSheetAndDrawTheirRegion) {
    writeAtlas(dir().file("atlas.png"));
    writeText("sheet.plist", kSheet);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 3u);
    SpriteFrame* turned = cache->getSpriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    // The rect keeps the size written in the sheet, not the 10 x 20 area the turned image covers.
    EXPECT_EQ(turned->getRect(), Rect(30, 0, 20, 10));
    EXPECT_EQ(cache->getSpriteFrameByName("nope.png"), nullptr);

    Scene* scene = runScene();
    // Adds a sprite at height 300. A missing frame is reported by name and returned as null, and
    // the assertion after the three calls stops the test before a null sprite is used.
    auto add = [&](const char* name, float x) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        EXPECT_NE(sprite, nullptr) << name;
        if (!sprite) return sprite;
        sprite->setPosition(x, 300);
        scene->addChild(sprite);
        return sprite;
    };
    Sprite* plain = add("plain.png", 100);
    Sprite* rotated = add("turned.png", 200);
    Sprite* trimmed = add("trimmed.png", 300);
    ASSERT_TRUE(plain && rotated && trimmed);
    EXPECT_EQ(rotated->getContentSize(), Size(20, 10));
    // The size is the untrimmed sourceSize, not the 10 x 10 that is stored, so trimming does not
    // change layout.
    EXPECT_EQ(trimmed->getContentSize(), Size(30, 10));
    capture();
    // The 20-unit sprite is centred at 100 and covers x 90 to 110: 95 is inside and 112 just
    // outside.
    EXPECT_TRUE(near(pixel(95, 300), enginetest::kRed)) << describe(pixel(95, 300));
    EXPECT_TRUE(near(pixel(112, 300), enginetest::kBlack));
    EXPECT_TRUE(near(pixel(195, 300), enginetest::kGreen)) << describe(pixel(195, 300));
    EXPECT_TRUE(near(pixel(205, 300), enginetest::kBlue)) << describe(pixel(205, 300));
    // Upright, the image covers y 295 to 305. Drawn as stored it would be 20 high, reach 310 and
    // colour this point.
    EXPECT_TRUE(near(pixel(200, 307), enginetest::kBlack));
    // The trimmed image sits 5 units right of the middle of its 30-unit original.
    EXPECT_TRUE(near(pixel(305, 300), enginetest::kWhite)) << describe(pixel(305, 300));
    // The visible part covers x 300 to 310, so 297 falls in the trimmed margin, though it is
    // inside the sprite's 30 units.
    EXPECT_TRUE(near(pixel(297, 300), enginetest::kBlack)) << describe(pixel(297, 300));

    // Switching frames keeps the sprite where it is.
    plain->setSpriteFrame("trimmed.png");
    EXPECT_EQ(plain->getContentSize(), Size(30, 10));
    EXPECT_TRUE(plain->isFrameDisplayed(cache->getSpriteFrameByName("trimmed.png")));
}

TEST_F(SpriteSheetTest, SheetIsReadOnceUntilItsFramesAreRemoved) {
    writeAtlas(dir().file("atlas.png"));
    writeText("sheet.plist", kSheet);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    // The file going away does not matter to a sheet already read...
    std::remove(dir().file("sheet.plist").c_str());
    // Succeeds without the file because the cache remembers the sheet by name; the frame count
    // stays at 3.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(cache->getSpriteFrameCount(), 3u);
    // ...but once a frame is removed the sheet is read again, and now it is missing.
    cache->removeSpriteFrameByName("plain.png");
    EXPECT_FALSE(cache->addSpriteFramesWithFile("sheet.plist"));
    writeText("sheet.plist", kSheet);
    // The failed attempt is not remembered against the name: once the file is back, the sheet
    // loads and the removed frame returns.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_NE(cache->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteSheetTest, BrokenSheetsAreRefused) {
    writeAtlas(dir().file("atlas.png"));
    writeText("noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    writeText("garbage.plist", "{{{");
    writeText("notexture.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The texture is passed in here, so the missing frames are the only reason left to refuse the
    // sheet.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("noframes.plist", "atlas.png"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("garbage.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("notexture.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("missing.plist"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("anything"), nullptr);
    // A texture named outside the sheet's directory is not looked for, though it is there.
    std::filesystem::create_directories(dir().file("sub"));
    // Three ways out of sub: straight up, up after first going down, and an absolute path. The
    // first two lead to the atlas that was written above, so a loader that followed them would
    // succeed.
    for (const char* name : {"../atlas.png", "sub/../../atlas.png", "/etc/passwd"}) {
        std::string sheet = kSheet;
        // 17 is the length of <string>atlas.png, 8 for the tag and 9 for the name; the closing tag
        // stays in place.
        sheet.replace(sheet.find("<string>atlas.png"), 17, std::string("<string>") + name);
        writeText("sub/out.plist", sheet);
        EXPECT_FALSE(cache->addSpriteFramesWithFile("sub/out.plist")) << name;
        // A refused sheet must leave none of its frames behind, although its frames section is
        // well formed.
        EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr) << name;
    }
}

}  // namespace

namespace {

// Numbers beyond what a field holds become the nearest one it holds; NaN and infinity the fallback.
TEST(PropertyList, ExtremeNumbersConvertWithinRange) {
    struct Case {
        const char* element;
        int asInt;
        long long asInteger;
        float asFloat;
    };
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const long long mostLong = std::numeric_limits<long long>::max();
    const long long leastLong = std::numeric_limits<long long>::min();
    // The low end is written as minus this value, because min() of a float type is its smallest
    // positive normal number.
    const float largest = std::numeric_limits<float>::max();
    // The expected value depends on the type asked for: 3e9 is above the int maximum of 2147483647
    // and is clamped there, yet long long holds it exactly. The last three rows expect 7, the
    // fallback passed to each accessor below.
    const Case cases[] = {
        {"<real>1e300</real>", most, mostLong, largest},
        {"<real>-1e300</real>", least, leastLong, -largest},
        {"<real>3e9</real>", most, 3000000000LL, 3e9f},
        {"<integer>99999999999999999999</integer>", most, mostLong, 1e20f},
        {"<integer>-4000000000</integer>", least, -4000000000LL, -4e9f},
        {"<real>nan</real>", 7, 7, 7},
        {"<real>-inf</real>", 7, 7, 7},
        {"<string>infinity</string>", 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        PlistValue root;
        // Parsing has to succeed even for values out of range; the limits apply only when a number
        // is read from the tree.
        ASSERT_TRUE(parsePropertyList(
            std::string("<plist><dict><key>n</key>") + c.element + "</dict></plist>", &root));
        EXPECT_EQ(root["n"].asInt(7), c.asInt);
        EXPECT_EQ(root["n"].asInteger(7), c.asInteger);
        EXPECT_FLOAT_EQ(root["n"].asFloat(7), c.asFloat);
    }
}

}  // namespace
