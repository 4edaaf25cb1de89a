#pragma once

#include <string>

namespace engine {

enum class LanguageType { ENGLISH, CHINESE };

// The game's entry object: subclass it, create one, call run().
class Application {
  public:
    struct RunOptions {
        bool headless = false;
        long frames = -1;     // -1 = until the window is closed or the Director ends
        int windowWidth = 0;  // 0: 640 x 960 headless, the largest 2:3 size that fits the screen windowed
        int windowHeight = 0;
    };

    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Returns the exit code.
    int run(const RunOptions& options);
    const RunOptions& getRunOptions() const { return options_; }

    void setCurrentLanguage(LanguageType language) { language_ = language; }
    LanguageType getCurrentLanguage() const { return language_; }
    // The frame size in pixels the view is made with (set before applicationDidFinishLaunching).
    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }

  private:
    void chooseFrameSize();
    int runHeadless();
    int runWindowed();

    RunOptions options_;
    LanguageType language_ = LanguageType::ENGLISH;
    int frameWidth_ = 640;
    int frameHeight_ = 960;
};

}  // namespace engine
