/*
 * Loads sprite sheets from property lists and keeps their frames by name for sprites to look up.
 * addSheetOnce() parses a sheet, finds its texture and hands both to addFramesFromDictionary(),
 * which turns the dictionary entries into frames. loadedSheets_ remembers finished sheets so that
 * a repeated request skips the parsing. Names are shared by all sheets: a later frame replaces an
 * earlier one of the same name.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
// Numbers missing from a short list count as 0, so a rectangle given only two numbers gets zero
// size.
float numberAt(const std::vector<float>& numbers, std::size_t index) {
    return index < numbers.size() ? numbers[index] : 0.0f;
}

Rect rectOf(const PlistValue& value) {
    std::vector<float> n = parsePlistNumbers(value.asString());
    return Rect(numberAt(n, 0), numberAt(n, 1), numberAt(n, 2), numberAt(n, 3));
}

Vec2 pointOf(const PlistValue& value) {
    std::vector<float> n = parsePlistNumbers(value.asString());
    return Vec2(numberAt(n, 0), numberAt(n, 1));
}

Size sizeOf(const PlistValue& value) {
    Vec2 p = pointOf(value);
    return Size(p.x, p.y);
}

// Returns the value of the first key present, so the order of keys sets their precedence. With
// none present it looks up the first key anyway, and callers handle the empty value that results;
// keys must not be empty.
const PlistValue& firstOf(const PlistValue& dict, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (dict.has(key)) return dict[key];
    }
    return dict[*keys.begin()];
}

// One frame in any of the sheet formats (0: numbers, 1/2: frame/offset/rotated/sourceSize,
// 3: textureRect/spriteOffset/textureRotated/spriteSourceSize).
SpriteFrame* frameFrom(const PlistValue& d, Texture2D* texture) {
    // The format is told from the keys of the entry itself, not from the sheet's metadata.
    if (d.has("x")) {
        Rect rect(d["x"].asFloat(), d["y"].asFloat(), d["width"].asFloat(), d["height"].asFloat());
        Vec2 offset(d["offsetX"].asFloat(), d["offsetY"].asFloat());
        Size original(std::abs(d["originalWidth"].asFloat()), std::abs(d["originalHeight"].asFloat()));
        // A zero side means no usable original size: a 30x20 rectangle with original 0x64 is
        // treated as an untrimmed 30x20.
        if (original.width == 0 || original.height == 0) original = rect.size;
        return SpriteFrame::createWithTexture(texture, rect, false, offset, original);
    }
    Rect rect = rectOf(firstOf(d, {"frame", "rect", "textureRect"}));
    bool rotated = firstOf(d, {"rotated", "textureRotated"}).asBool(false);
    Vec2 offset = pointOf(firstOf(d, {"offset", "spriteOffset"}));
    const PlistValue& source = firstOf(d, {"sourceSize", "spriteSourceSize"});
    Size original = source.isNone() ? rect.size : sizeOf(source);
    // Overrides only the size; the origin still comes from the rectangle.
    if (d.has("spriteSize")) rect.size = sizeOf(d["spriteSize"]);
    return SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
}

// Keeps the slash so a file name can be appended: "ui/hud.plist" gives "ui/", "hud.plist" gives
// "".
std::string directoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string textureFileFor(const PlistValue& root, const std::string& plist) {
    const PlistValue& metadata = root["metadata"];
    std::string name = metadata["textureFileName"].asString();
    if (name.empty()) name = metadata["realTextureFileName"].asString();
    if (name.empty()) {
        // Without a name in the metadata the texture is the sheet's own path with the extension
        // replaced: "ui/hud.plist" gives "ui/hud.png", directory included.
        std::size_t dot = plist.find_last_of('.');
        return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    }
    // A sheet names a texture beside itself, never one elsewhere on the disk.
    if (!FileUtils::staysInside(name)) {
        logError("SpriteFrameCache: texture %s leaves the directory of %s", name.c_str(), plist.c_str());
        // addSheetOnce() takes the empty name as no texture and fails the load.
        return "";
    }
    return directoryOf(plist) + name;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSheetOnce(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return addSheetOnce(plist, textureFile);
}

bool SpriteFrameCache::addSheetOnce(const std::string& plist, const std::string& textureFile) {
    // The same sheet with another texture is a separate entry; the line break keeps the two names
    // from running together.
    const std::string key = plist + "\n" + textureFile;
    if (loadedSheets_.count(key)) return true;
    PlistValue root;
    if (!loadPropertyListFile(plist, &root)) return false;
    const std::string image = textureFile.empty() ? textureFileFor(root, plist) : textureFile;
    Texture2D* texture = image.empty() ? nullptr : TextureCache::getInstance()->addImage(image);
    if (!texture || !addFramesFromDictionary(root, texture)) return false;
    // Recorded only after success, so a failed load is tried again on the next call.
    loadedSheets_.insert(key);
    return true;
}

bool SpriteFrameCache::addFramesFromDictionary(const PlistValue& root, Texture2D* texture) {
    const PlistValue& frames = root["frames"];
    if (!frames.isDict()) {
        logError("SpriteFrameCache: the sheet has no frames");
        return false;
    }
    for (const auto& member : frames.members()) {
        // An entry that is not a dictionary is skipped without failing the rest of the sheet.
        if (!member.second.isDict()) continue;
        if (SpriteFrame* frame = frameFrom(member.second, texture)) frames_[member.first] = frame;
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    // The cache keeps its own reference; the caller gets a plain pointer and must retain the frame
    // to hold it beyond its removal.
    if (found != frames_.end()) return found->second.get();
    logError("SpriteFrameCache: frame '%s' not found", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
    // Nothing records which sheet a frame came from, so all sheets are forgotten; otherwise adding
    // the sheet again would return early and not bring the frame back.
    loadedSheets_.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    // The frames are released when this local goes out of scope, after both members have been
    // emptied, so anything their destruction triggers finds an empty cache.
    auto frames = std::move(frames_);
    frames_.clear();
    loadedSheets_.clear();
}

}  // namespace engine
