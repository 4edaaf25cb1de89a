#pragma once

#include <SDL.h>

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

// An image in straight alpha. The pixels stay in an SDL surface; the SDL texture is made on first use
// for the renderer that draws it. Main thread only, but for decodeImageFile, which a worker may call.
class Texture2D : public Ref {
  public:
    enum class Filter { LINEAR, NEAREST };
    enum class Wrap { CLAMP_TO_EDGE, REPEAT };
    struct TexParams {
        Filter minFilter = Filter::LINEAR;
        Filter magFilter = Filter::LINEAR;
        Wrap wrapS = Wrap::CLAMP_TO_EDGE;
        Wrap wrapT = Wrap::CLAMP_TO_EDGE;
    };

    // Takes the surface; pixelsPerUnit: image pixels per design unit (the content scale factor for images).
    static Texture2D* createWithSurface(SDL_Surface* surface, float pixelsPerUnit);
    // An encoded image (PNG, ...) held in memory.
    static Texture2D* createWithImageData(const std::string& bytes, float pixelsPerUnit);
    static Texture2D* createWithImageFile(const std::string& fullPath, float pixelsPerUnit);
    // The file's pixels as createWithImageFile takes them (RGBA32), for createWithSurface; else nullptr and
    // why in `problem`. Touches no engine object, so any thread may call it.
    static SDL_Surface* decodeImageFile(const std::string& fullPath, std::string* problem);
    Texture2D() = default;
    ~Texture2D() override;

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const { return Size(float(pixelsWide_), float(pixelsHigh_)); }
    // Size in design units.
    Size getContentSize() const { return Size(pixelsWide_ / pixelsPerUnit_, pixelsHigh_ / pixelsPerUnit_); }
    float getPixelsPerUnit() const { return pixelsPerUnit_; }
    bool hasPremultipliedAlpha() const { return false; }

    void setTexParameters(const TexParams& params);
    const TexParams& getTexParameters() const { return params_; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    // The RGBA32 pixels; stays valid as long as the texture.
    SDL_Surface* getSurface() const { return surface_; }
    // The texture for this renderer (made or remade as needed, or completed); nullptr when SDL refuses.
    SDL_Texture* getSDLTexture(SDL_Renderer* renderer);
    // Makes the texture for this renderer a band of rows at a time, so that a large image can be spread
    // over frames; true once it is whole (or SDL refuses it).
    bool uploadBand(SDL_Renderer* renderer);
    // A whole texture for this renderer.
    bool hasSDLTextureFor(SDL_Renderer* renderer) const {
        return texture_ && textureRenderer_ == renderer && uploadedRows_ == pixelsHigh_;
    }
    // An SDL texture for this renderer exists, whole or not (making one is the costly first step).
    bool hasStartedSDLTextureFor(SDL_Renderer* renderer) const {
        return texture_ && textureRenderer_ == renderer;
    }
    // Drops every SDL texture made for this renderer (before the renderer is destroyed).
    static void forgetRenderer(SDL_Renderer* renderer);

  private:
    bool initWithSurface(SDL_Surface* surface, float pixelsPerUnit);
    void applyScaleMode();
    bool beginSDLTexture(SDL_Renderer* renderer);
    void uploadRows(int rows);
    void destroySDLTexture();

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr;
    // Rows of the surface in the texture so far.
    int uploadedRows_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    float pixelsPerUnit_ = 1;
    TexParams params_;
    std::string path_;
};

}  // namespace engine
