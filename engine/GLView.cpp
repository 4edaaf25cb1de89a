/*
 * Owns the SDL renderer and its target, which is either a memory surface (headless) or a window,
 * and maps design coordinates to frame pixels. An init method creates the target and renderer,
 * records the frame size and sets a first design resolution; later calls to
 * setDesignResolutionSize() recompute the scales the coordinate conversions use. Window operations
 * do nothing in headless mode. end() releases everything and may run more than once, as the
 * destructor calls it too.
 */
#include "engine/GLView.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
// One set of attributes shared by all views, kept outside them because it must be known before a
// window exists.
GLView::ContextAttrs& contextAttrs() {
    static GLView::ContextAttrs attrs;
    return attrs;
}

// SDL reads these when it creates a window, so this runs after the video system starts and before
// SDL_CreateWindow(); changes made later do not affect an open window.
void applyContextAttrs() {
    const GLView::ContextAttrs& a = contextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
}
}  // namespace

void GLView::setGLContextAttrs(const ContextAttrs& attrs) {
    contextAttrs() = attrs;
}

GLView::ContextAttrs GLView::getGLContextAttrs() {
    return contextAttrs();
}

GLView* GLView::createHeadless(int width, int height) {
    auto* view = new GLView();
    return detail::autoreleasedIf(view, view->initHeadless(width, height));
}

GLView* GLView::createWindowed(const std::string& title, int width, int height) {
    auto* view = new GLView();
    return detail::autoreleasedIf(view, view->initWindowed(title, width, height));
}

bool GLView::initHeadless(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // The software renderer draws straight into this surface, so it has to live as long as the
    // renderer, and saveFrame() can use it without reading anything back.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        logError("GLView: can not create a %dx%d frame (%s)", width, height, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logError("GLView: can not create the software renderer (%s)", SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    frameWidth_ = width;
    frameHeight_ = height;
    // Needs the frame size set just above, as the scales are computed from it. Design units start
    // out equal to pixels.
    setDesignResolutionSize(float(width), float(height), ResolutionPolicy::EXACT_FIT);
    return true;
}

bool GLView::initWindowed(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError("GLView: can not start the video system (%s)", SDL_GetError());
        return false;
    }
    applyContextAttrs();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        logError("GLView: can not open a window (%s)", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to whatever renderer SDL can offer, possibly without vsync; syncToDisplay() asks
    // the renderer what it really got.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        logError("GLView: can not create a renderer (%s)", SDL_GetError());
        return false;
    }
    // The frame keeps its pixel size; SDL scales it to fit the window, with bars where the aspect differs.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    IMG_Init(IMG_INIT_PNG);
    frameWidth_ = width;
    frameHeight_ = height;
    setDesignResolutionSize(float(width), float(height), ResolutionPolicy::EXACT_FIT);
    return true;
}

GLView::~GLView() {
    end();
}

void GLView::end() {
    if (renderer_) {
        // Must come while the renderer still exists: destroying it also destroys the textures made
        // with it, and Texture2D has to be told.
        Texture2D::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    // Freed after the renderer that draws into it; the window likewise goes last. Clearing the
    // pointers is what makes a second end() harmless.
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Both sizes are divisors in updateDesignScale(), so zero or less leaves the old resolution in
    // force.
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateDesignScale();
}

// For a 1280x720 frame and a 960x640 design, FIXED_WIDTH scales by 1.333 and shows 960x540 units;
// FIXED_HEIGHT scales by 1.125 and shows about 1138x640; EXACT_FIT uses both factors, stretching
// the picture to show exactly 960x640.
void GLView::updateDesignScale() {
    float fw = float(frameWidth_), fh = float(frameHeight_);
    switch (policy_) {
        case ResolutionPolicy::FIXED_WIDTH:
            scaleX_ = scaleY_ = fw / designSize_.width;
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_ = fh / designSize_.height;
            break;
        case ResolutionPolicy::EXACT_FIT:
            scaleX_ = fw / designSize_.width;
            scaleY_ = fh / designSize_.height;
            break;
    }
    visibleSize_ = Size(fw / scaleX_, fh / scaleY_);
}

// Design y grows upwards from the bottom edge and pixel y downwards from the top, hence the
// negative scale and the offset. At a frame height of 720 and scale 1.125, design y 0 maps to 720
// and 640 maps to 0.
AffineTransform GLView::getDesignToPixels() const {
    return {scaleX_, 0, 0, -scaleY_, 0, float(frameHeight_)};
}

// The inverse of getDesignToPixels(); the two must change together.
Vec2 GLView::pixelsToDesign(float px, float py) const {
    return Vec2(px / scaleX_, (float(frameHeight_) - py) / scaleY_);
}

void GLView::setIcon(const std::string& file) {
    if (!window_) return;
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        logError("can not open file %s", file.c_str());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

void GLView::toggleFullscreen() {
    setFullscreen(!fullscreen_);
}

void GLView::setFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_) return;
    // The size has to be read before the switch; afterwards the window reports the fullscreen one.
    if (fullscreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    fullscreen_ = fullscreen;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Not every video driver gives the window its old size back.
    if (!fullscreen_ && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void GLView::setWindowSize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    // While fullscreen, the size is also stored as the one to restore, so it takes effect on
    // leaving fullscreen.
    if (fullscreen_) {
        windowedWidth_ = width;
        windowedHeight_ = height;
    }
    SDL_SetWindowSize(window_, width, height);
}

void GLView::getWindowedSize(int* width, int* height) const {
    *width = windowedWidth_;
    *height = windowedHeight_;
    // The stored size is only current while fullscreen; otherwise the window is asked, since the
    // user may have resized it.
    if (window_ && !fullscreen_) SDL_GetWindowSize(window_, width, height);
}

void GLView::setWindowTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

bool GLView::saveFrame(const std::string& path) const {
    if (!renderer_) return false;
    // SDL batches drawing commands, so without the flush the surface could lack the latest ones.
    SDL_RenderFlush(renderer_);
    SDL_Surface* pixels = surface_;
    // A window has no surface of ours, so its pixels are copied from the renderer. This belongs
    // before present(), after which the back buffer's contents are not defined.
    if (!pixels) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!pixels || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                            pixels->pitch) != 0) {
            if (pixels) SDL_FreeSurface(pixels);
            logError("GLView: can not read the frame (%s)", SDL_GetError());
            return false;
        }
    }
    bool saved = IMG_SavePNG(pixels, path.c_str()) == 0;
    // surface_ belongs to the view and is still being drawn into; only the temporary copy is
    // freed.
    if (pixels != surface_) SDL_FreeSurface(pixels);
    if (!saved) logError("GLView: can not write %s (%s)", path.c_str(), IMG_GetError());
    return saved;
}

void GLView::present() {
    if (window_ && renderer_) SDL_RenderPresent(renderer_);
}

// True means present() itself paces the frames; false means the caller has to wait between them.
// At an interval of 1/60 s, 59 Hz gives 0.983 and passes, while 75 Hz gives 1.25 and does not.
bool GLView::syncToDisplay(double interval) {
    if (!window_ || !renderer_) return false;
    SDL_RendererInfo info;
    SDL_DisplayMode mode;
    bool vsync = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // A 59 Hz report (59.94) still matches 60 frames a second; 0 is an unknown refresh.
    bool matching = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 &&
                    std::abs(double(mode.refresh_rate) * interval - 1) < 0.02;
    if (vsync && matching) {
        logDebug("GLView: frames paced by vsync at %d Hz", mode.refresh_rate);
        return true;
    }
    // A vsync at the wrong rate would hold frames to the display's rhythm on top of the caller's
    // own pacing, so it is switched off.
    if (vsync) SDL_RenderSetVSync(renderer_, 0);
    logDebug("GLView: frames paced by the performance counter (display refresh %d Hz)", mode.refresh_rate);
    return false;
}

}  // namespace engine
