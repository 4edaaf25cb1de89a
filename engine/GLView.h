#pragma once

#include <SDL.h>

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

enum class ResolutionPolicy { FIXED_WIDTH, FIXED_HEIGHT, EXACT_FIT };

// The frame the game is drawn into: an SDL window with its accelerated renderer, or (headless) a software
// renderer on an offscreen surface. Maps design units to frame pixels.
class GLView : public Ref {
  public:
    struct ContextAttrs {
        int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
        int depthBits = 24, stencilBits = 8, multisamplingCount = 0;
    };
    static void setGLContextAttrs(const ContextAttrs& attrs);
    static ContextAttrs getGLContextAttrs();

    static GLView* createHeadless(int width, int height);
    // A resizable window of the given frame size; the frame is scaled to fit the window.
    static GLView* createWindowed(const std::string& title, int width, int height);
    ~GLView() override;

    bool isHeadless() const { return window_ == nullptr; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Pixels.
    Size getFrameSize() const { return Size(float(frameWidth_), float(frameHeight_)); }
    // The window's size in design units.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Design units to frame pixels (origin top-left, y down), and back.
    AffineTransform getDesignToPixels() const;
    Vec2 pixelsToDesign(float px, float py) const;

    void setIcon(const std::string& file);
    void toggleFullscreen();
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const { return fullscreen_; }
    // The window's size in screen coordinates; the frame is letterboxed into it.
    void setWindowSize(int width, int height);
    // The size the window has, or had before it went fullscreen.
    void getWindowedSize(int* width, int* height) const;
    void setWindowTitle(const std::string& title);
    SDL_Window* getWindow() const { return window_; }
    SDL_Renderer* getRenderer() const { return renderer_; }
    // Headless: the frame's pixels (the target of the software renderer).
    SDL_Surface* getFrameSurface() const { return surface_; }

    // Writes the frame's current pixels as PNG.
    bool saveFrame(const std::string& path) const;
    void present();
    // Keeps vsync when the display's refresh matches the frame interval, so present() paces the frames;
    // otherwise turns it off (the loop then paces itself). Whether present() now waits for the display.
    bool syncToDisplay(double interval);
    void end();

  private:
    GLView() = default;
    bool initHeadless(int width, int height);
    bool initWindowed(const std::string& title, int width, int height);
    void updateDesignScale();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    Size designSize_;
    Size visibleSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::FIXED_WIDTH;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool fullscreen_ = false;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};

}  // namespace engine
