/*
 * Keeps one counted reference to each texture in a map, keyed by full path or by a caller's own
 * key. Files enter through addImage, or through adoptImage when their pixels were decoded ahead,
 * and both use the same keys so that either finds the other's work. Lookup and removal try the key
 * as given before resolving it as a file name.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

std::string TextureCache::keyFor(const std::string& file) const {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

Texture2D* TextureCache::addImage(const std::string& file) {
    std::string path = keyFor(file);
    if (path.empty()) {
        logError("can not open file %s", file.c_str());
        return nullptr;
    }
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.get();
    Texture2D* texture =
        Texture2D::createWithImageFile(path, Director::getInstance()->getContentScaleFactor());
    // A failed load is not remembered, so the next call tries the file again.
    if (texture) textures_[path] = texture;
    return texture;
}

bool TextureCache::adoptImage(const std::string& key, SDL_Surface* surface) {
    if (textures_.count(key)) {
        SDL_FreeSurface(surface);
        return false;
    }
    Texture2D* texture =
        Texture2D::createWithSurface(surface, Director::getInstance()->getContentScaleFactor());
    // createWithSurface has taken the surface even when it fails, so there is nothing to free
    // here.
    if (!texture) return false;
    texture->setPath(key);
    textures_[key] = texture;
    return true;
}

// Replaces whatever the key held before; a null texture is ignored and leaves the old entry.
void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture) textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    if (found == textures_.end()) found = textures_.find(keyFor(key));
    return found == textures_.end() ? nullptr : found->second.get();
}

// Drops the first entry found for this texture; one registered under two keys stays under the
// other.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key) == 0) textures_.erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference. erase returns the following entry, since the
        // erased iterator can not be advanced.
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    // Move out first: releasing a texture must not touch the map being cleared.
    auto textures = std::move(textures_);
    // A moved-from map is valid but not promised to be empty.
    textures_.clear();
}

}  // namespace engine
