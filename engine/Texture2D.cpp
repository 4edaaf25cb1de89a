#include "engine/Texture2D.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
// Textures holding an SDL texture, so that they can let go of it when its renderer ends.
std::vector<Texture2D*>& liveTextures() {
    static std::vector<Texture2D*> textures;
    return textures;
}
// Larger images are no asset of a phone game; decoding one a header claims could take gigabytes.
constexpr uint32_t MAX_IMAGE_SIDE = 8192;
// Rows a band of uploadBand carries: a quarter of a megabyte, a fraction of a millisecond to upload.
constexpr int BAND_BYTES = 256 * 1024;

uint32_t bigEndianAt(const unsigned char* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

// False (and why in `problem`) for a PNG whose header claims more than MAX_IMAGE_SIDE pixels a side; the
// stream is left where it was.
bool sizeIsAcceptable(SDL_RWops* stream, const std::string& name, std::string* problem) {
    if (!IMG_isPNG(stream)) return true;
    Sint64 start = SDL_RWtell(stream);
    // Signature, then the IHDR chunk's length and type, then its width and height.
    unsigned char header[24];
    bool read = SDL_RWread(stream, header, sizeof header, 1) == 1;
    SDL_RWseek(stream, start, RW_SEEK_SET);
    if (!read) return true;
    uint32_t width = bigEndianAt(header + 16);
    uint32_t height = bigEndianAt(header + 20);
    if (width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE) return true;
    *problem = "image " + name + " is " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels, more than " + std::to_string(MAX_IMAGE_SIDE) + " a side: skipped";
    return false;
}

// Takes the surface; the same one when it is RGBA32 already, nullptr when SDL can not convert it.
SDL_Surface* toRGBA32(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// The image as RGBA32, or nullptr with why in `problem`. Touches no engine object.
SDL_Surface* decode(SDL_RWops* stream, const std::string& name, std::string* problem) {
    if (!stream) {
        *problem = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = sizeIsAcceptable(stream, name, problem) ? IMG_Load_RW(stream, 0) : nullptr;
    SDL_RWclose(stream);
    if (!surface) {
        if (problem->empty()) *problem = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* converted = toRGBA32(surface);
    if (!converted) *problem = SDL_GetError();
    return converted;
}

}  // namespace

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, float pixelsPerUnit) {
    if (!surface) return nullptr;
    return createWith<Texture2D>([&](Texture2D* t) { return t->initWithSurface(surface, pixelsPerUnit); });
}

Texture2D* Texture2D::createWithImageData(const std::string& bytes, float pixelsPerUnit) {
    std::string problem;
    SDL_Surface* surface = decode(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), "data", &problem);
    if (!surface) {
        logError("Texture2D: can not decode image data (%s)", problem.c_str());
        return nullptr;
    }
    return createWithSurface(surface, pixelsPerUnit);
}

SDL_Surface* Texture2D::decodeImageFile(const std::string& fullPath, std::string* problem) {
    return decode(SDL_RWFromFile(fullPath.c_str(), "rb"), fullPath, problem);
}

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath, float pixelsPerUnit) {
    std::string problem;
    SDL_Surface* surface = decodeImageFile(fullPath, &problem);
    if (!surface) {
        logError("%s", problem.c_str());
        logError("can not open file %s", fullPath.c_str());
        return nullptr;
    }
    Texture2D* texture = createWithSurface(surface, pixelsPerUnit);
    if (texture) texture->setPath(fullPath);
    return texture;
}

bool Texture2D::initWithSurface(SDL_Surface* surface, float pixelsPerUnit) {
    surface_ = toRGBA32(surface);
    if (!surface_) return false;
    pixelsWide_ = surface_->w;
    pixelsHigh_ = surface_->h;
    pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return true;
}

Texture2D::~Texture2D() {
    destroySDLTexture();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture2D::destroySDLTexture() {
    if (!texture_) return;
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureRenderer_ = nullptr;
    uploadedRows_ = 0;
    auto& live = liveTextures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Texture2D::forgetRenderer(SDL_Renderer* renderer) {
    // A copy, because destroySDLTexture erases from the shared list and would invalidate the
    // iterators of a loop over it.
    std::vector<Texture2D*> live = liveTextures();
    for (Texture2D* texture : live) {
        if (texture->textureRenderer_ == renderer) texture->destroySDLTexture();
    }
}

// As SDL_CreateTextureFromSurface makes it, but empty: the surface's own format where the renderer takes
// it (every accelerated renderer takes RGBA32), else whole through SDL's conversion.
bool Texture2D::beginSDLTexture(SDL_Renderer* renderer) {
    destroySDLTexture();
    if (!surface_ || !renderer) return false;
    SDL_RendererInfo info;
    bool direct = false;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            direct |= info.texture_formats[i] == surface_->format->format;
    }
    if (direct) {
        texture_ = SDL_CreateTexture(renderer, surface_->format->format, SDL_TEXTUREACCESS_STATIC,
                                     pixelsWide_, pixelsHigh_);
        SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(surface_, &blendMode);
        if (texture_) SDL_SetTextureBlendMode(texture_, blendMode);
        uploadedRows_ = 0;
    } else {
        texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
        uploadedRows_ = pixelsHigh_;
    }
    if (!texture_) {
        logError("Texture2D: can not create a texture (%s)", SDL_GetError());
        return false;
    }
    textureRenderer_ = renderer;
    liveTextures().push_back(this);
    applyScaleMode();
    return true;
}

void Texture2D::uploadRows(int rows) {
    int count = std::min(rows, pixelsHigh_ - uploadedRows_);
    if (count <= 0) return;
    SDL_Rect band{0, uploadedRows_, pixelsWide_, count};
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels) + uploadedRows_ * surface_->pitch;
    if (SDL_UpdateTexture(texture_, &band, pixels, surface_->pitch) != 0) {
        logError("Texture2D: can not fill a texture (%s)", SDL_GetError());
    }
    uploadedRows_ += count;
}

SDL_Texture* Texture2D::getSDLTexture(SDL_Renderer* renderer) {
    if ((!texture_ || textureRenderer_ != renderer) && !beginSDLTexture(renderer)) return nullptr;
    uploadRows(pixelsHigh_ - uploadedRows_);
    return texture_;
}

bool Texture2D::uploadBand(SDL_Renderer* renderer) {
    if ((!texture_ || textureRenderer_ != renderer) && !beginSDLTexture(renderer)) return true;
    uploadRows(std::max(1, BAND_BYTES / std::max(1, surface_->pitch)));
    return uploadedRows_ == pixelsHigh_;
}

void Texture2D::setTexParameters(const TexParams& params) {
    params_ = params;
    applyScaleMode();
}

void Texture2D::setAntiAliasTexParameters() {
    params_.minFilter = params_.magFilter = Filter::LINEAR;
    applyScaleMode();
}

void Texture2D::setAliasTexParameters() {
    params_.minFilter = params_.magFilter = Filter::NEAREST;
    applyScaleMode();
}

// SDL samples one way for both directions and always clamps at the edges.
void Texture2D::applyScaleMode() {
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_,
                            params_.magFilter == Filter::LINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

}  // namespace engine
