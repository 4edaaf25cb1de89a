#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Language.h"

namespace engine {

class FramePacer;
class GLView;
class WindowInput;

// The game's entry object: subclass it, create one, call run(). A host with its own loop (a browser's
// animation-frame callback) calls start(), then frame() until it returns false, then finish().
class Application {
  public:
    struct RunOptions {
        bool headless = false;
        long frames = -1;  // -1 = until the window is closed or the Director ends
        // 0: the Director's design size headless, windowed the largest frame of its shape that fits the
        // screen
        int windowWidth = 0;
        int windowHeight = 0;
        // Windowed frames that each advance exactly the animation interval, as headless ones do (a browser's
        // test mode: the same input gives the same run as a headless one).
        bool fixedStep = false;
    };

    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // start(), frame() paced to the animation interval, finish(): the exit code.
    int run(const RunOptions& options);
    // Makes the view and launches the game; false when there is nothing to run (finish() still follows).
    bool start(const RunOptions& options);
    // One frame: headless, exactly the animation interval; windowed, the real time since the last one.
    // False once the run is over (frame limit, window closed, Director ended).
    bool frame();
    // Blocks until the next frame is due (headless: never waits).
    void waitForNextFrame();
    // Tears the run down; the exit code.
    int finish();

    const RunOptions& getRunOptions() const { return options_; }
    // Back from the background: the next frame takes the last one's time, not the time spent away (a
    // browser's hidden tab has no frames at all).
    void restartFrameClock() { lastFrameStart_ = 0; }

    // The window's name.
    void setViewName(const std::string& name) { viewName_ = name; }
    void setCurrentLanguage(LanguageType language) { language_ = language; }
    LanguageType getCurrentLanguage() const { return language_; }
    // The frame size in pixels the view is made with (set before applicationDidFinishLaunching).
    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }

  private:
    bool chooseFrameSize();
    void restoreWindow(GLView* view) const;
    void rememberWindow(const GLView* view) const;
    void startWindowed();
    double nextFrameTime();

    RunOptions options_;
    std::string viewName_;
    LanguageType language_ = LanguageType::ENGLISH;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    // A windowed run of the default size keeps its window's size and fullscreen state between runs.
    bool remembersWindow_ = false;
    int windowWidth_ = 0;  // 0: the frame's size
    int windowHeight_ = 0;
    bool startsFullscreen_ = false;
    bool running_ = false;
    int exitCode_ = 1;
    long framesRun_ = 0;
    std::unique_ptr<WindowInput> input_;
    std::unique_ptr<FramePacer> pacer_;
    double frameTime_ = 0;
    uint64_t lastFrameStart_ = 0;
};

}  // namespace engine
