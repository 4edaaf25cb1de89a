#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace engine {

class PlistValue;

// Named frames from Apple XML property-list sheets (frames -> frame/rect, offset, rotated, sourceSize;
// metadata -> textureFileName).
class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();

    // The sheet's texture is its metadata textureFileName next to the plist (else the plist's name with
    // .png).
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr and a log line when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

  private:
    bool addFramesFromDictionary(const PlistValue& root, Texture2D* texture);
    // A sheet is read once; every level asks for the hero's faces again.
    bool addSheetOnce(const std::string& plist, const std::string& textureFile);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedSheets_;
};

}  // namespace engine
