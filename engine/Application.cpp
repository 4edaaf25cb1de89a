/*
 * Runs the game from launch to teardown. start() picks a frame size, makes the view, lets the game
 * launch and, in a window, sets up pacing and input. Each frame() then draws one scene with the
 * time nextFrameTime() gives and decides whether the run goes on. finish() follows even a failed
 * start(), so it copes with a view, input or pacer that was never made.
 */
#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FileWriteQueue.h"
#include "engine/FramePacer.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/WindowInput.h"
#include "engine/WindowSettings.h"

namespace engine {

namespace {
Application* currentApplication = nullptr;
// Room for the window's title bar and borders.
constexpr int kWindowDecoration = 64;

// Beside the progress file, in the writable directory.
std::string windowSettingsPath() {
    return FileUtils::getInstance()->getWritablePath() + "/window";
}
}  // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // A newer Application may have taken the place; it stays registered.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::getInstance() {
    return currentApplication;
}

// A size given in the options wins and is not remembered. Otherwise the design size is the
// fallback, which a windowed run replaces with the largest fitting frame when the display can be
// measured.
bool Application::chooseFrameSize() {
    windowWidth_ = windowHeight_ = 0;
    startsFullscreen_ = false;
    remembersWindow_ = false;
    if (options_.windowWidth > 0 && options_.windowHeight > 0) {
        frameWidth_ = options_.windowWidth;
        frameHeight_ = options_.windowHeight;
        return true;
    }
    Director* director = Director::getInstance();
    if (!director->hasDesignSize()) {
        logError("Application: no window size and no design size to take it from");
        return false;
    }
    const int designWidth = int(director->getDesignSize().width);
    const int designHeight = int(director->getDesignSize().height);
    frameWidth_ = designWidth;
    frameHeight_ = designHeight;
    if (options_.headless) return true;
    remembersWindow_ = true;
    SDL_Rect usable;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) return true;
    int width = usable.w;
    // Only the default size leaves room for decorations. A kept size is just capped to the usable
    // area: a kept width of 3000 on a 1920 wide area becomes 1920.
    int height = std::max(usable.h - kWindowDecoration, 1);
    WindowSettings kept = WindowSettings::load(windowSettingsPath());
    if (kept.kept()) {
        windowWidth_ = width = std::min(kept.width, usable.w);
        windowHeight_ = height = std::min(kept.height, usable.h);
        startsFullscreen_ = kept.fullscreen;
    }
    // The largest frame of the design's shape that fits; a window of another shape shows it letterboxed.
    fitShape(width, height, designWidth, designHeight, &frameWidth_, &frameHeight_);
    return true;
}

void Application::restoreWindow(GLView* view) const {
    // The size is set before going fullscreen, so it applies to the window and not to the
    // fullscreen view.
    if (windowWidth_ > 0) view->setWindowSize(windowWidth_, windowHeight_);
    if (startsFullscreen_) view->setFullscreen(true);
}

void Application::rememberWindow(const GLView* view) const {
    if (!remembersWindow_ || !view || view->isHeadless()) return;
    WindowSettings settings;
    // The windowed size is kept even while fullscreen, so leaving fullscreen in a later run has a
    // size to return to.
    view->getWindowedSize(&settings.width, &settings.height);
    settings.fullscreen = view->isFullscreen();
    if (settings.kept()) settings.save(windowSettingsPath());
}

int Application::run(const RunOptions& options) {
    if (start(options)) {
        while (frame()) waitForNextFrame();
    }
    return finish();
}

bool Application::start(const RunOptions& options) {
    options_ = options;
    running_ = false;
    // Stays 1 until the launch succeeds, so finish() reports failure after each early return
    // below.
    exitCode_ = 1;
    framesRun_ = 0;
    lastFrameStart_ = 0;
    if (!chooseFrameSize()) return false;
    initGLContextAttrs();
    Director* director = Director::getInstance();
    GLView* view = options_.headless ? GLView::createHeadless(frameWidth_, frameHeight_)
                                     : GLView::createWindowed(viewName_, frameWidth_, frameHeight_);
    if (!view) {
        logError("Application: can not create the view");
        return false;
    }
    // Set before the launch, so the game finds its view in applicationDidFinishLaunching().
    director->setOpenGLView(view);
    if (!options_.headless) restoreWindow(view);
    if (!applicationDidFinishLaunching()) return false;
    exitCode_ = 0;
    // Comes after the launch, so the pacer starts from an animation interval the game may have set
    // there.
    if (!options_.headless) startWindowed();
    // With 0 frames the game launches but draws nothing.
    running_ = options_.frames != 0;
    return true;
}

void Application::startWindowed() {
    Director* director = Director::getInstance();
    pacer_ = std::make_unique<FramePacer>(
        director->getOpenGLView()->syncToDisplay(director->getAnimationInterval()));
    input_ = std::make_unique<WindowInput>(this);
    frameTime_ = director->getAnimationInterval();
    // The pump holds this object and uses input_, so finish() must remove it before input_ goes.
    director->setInputPump([this, director] {
        input_->pump(director->getOpenGLView(), frameTime_);
        if (input_->quitRequested()) director->end();
    });
}

bool Application::frame() {
    if (!running_) return false;
    Director* director = Director::getInstance();
    director->drawScene(nextFrameTime());
    ++framesRun_;
    // A negative count means no limit. With 3, the third call still draws and then returns false.
    bool limitReached = options_.frames >= 0 && framesRun_ >= options_.frames;
    if (director->isEndRequested() || limitReached) running_ = false;
    return running_;
}

double Application::nextFrameTime() {
    Director* director = Director::getInstance();
    if (options_.headless || options_.fixedStep) return director->getAnimationInterval();
    Uint64 now = SDL_GetPerformanceCounter();
    // 0 means there is no earlier frame to measure from; frameTime_ then keeps its last value, at
    // first the animation interval.
    if (lastFrameStart_ != 0) {
        // A stall (window dragged, debugger) must not make the world jump.
        frameTime_ = std::min(double(now - lastFrameStart_) / double(SDL_GetPerformanceFrequency()), 0.25);
    }
    lastFrameStart_ = now;
    pacer_->frameStarted();
    return frameTime_;
}

void Application::waitForNextFrame() {
    if (pacer_) pacer_->waitForNextFrame(Director::getInstance()->getAnimationInterval());
}

int Application::finish() {
    Director* director = Director::getInstance();
    running_ = false;
    // However the run ends, what it saved is on the disk before the process goes.
    FileWriteQueue::getInstance()->flush();
    // Needs the view, so it runs before the Director lets go of it and SDL shuts down.
    rememberWindow(director->getOpenGLView());
    if (input_) {
        director->setInputPump(nullptr);
        input_.reset();
    }
    pacer_.reset();
    director->reset();
    director->setOpenGLView(nullptr);
    SDL_Quit();
    return exitCode_;
}

}  // namespace engine
