#pragma once

#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

// Images loaded once per full path, at the content scale factor in force when first loaded.
class TextureCache {
  public:
    static TextureCache* getInstance();

    // A file name through the search path (or an absolute path); nullptr and a log line when missing.
    Texture2D* addImage(const std::string& file);
    // The key addImage uses for a file: its full path, "" when missing.
    std::string keyFor(const std::string& file) const;
    // Takes an image decoded ahead (Texture2D::decodeImageFile of the full path `key`) as addImage would
    // have loaded it; false, and the surface freed, when the key is cached already.
    bool adoptImage(const std::string& key, SDL_Surface* surface);
    // Registers a texture under a key (e.g. a generated image).
    void addTexture(Texture2D* texture, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops textures no one else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

  private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
