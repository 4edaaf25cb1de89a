#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameStats.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Scene;
class Scheduler;

// Runs the scenes frame by frame. Order within a frame: before-frame hook -> queued input -> images
// preloaded -> actions -> scheduler (updates, then timers) -> draw -> autorelease drain.
class Director {
  public:
    static Director* getInstance();

    // The game's design resolution, which the views the engine makes itself (initHeadless, Application)
    // show with the fixed-width policy. Unset (zero), such a view shows its frame's own pixels.
    void setDesignSize(const Size& size) { designSize_ = size; }
    const Size& getDesignSize() const { return designSize_; }
    bool hasDesignSize() const { return designSize_.width > 0 && designSize_.height > 0; }

    // A headless view of w x h pixels showing the design resolution.
    bool initHeadless(int width, int height);
    // Ends the scene and clears the dispatcher, scheduler, actions, caches and pool (between tests).
    void reset();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }

    void runWithScene(Scene* scene);
    // A TransitionFade (or any scene) becomes the next running scene at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    // A scene asked for that takes over at the end of this frame.
    bool isSceneChangePending() const { return nextScene_ != nullptr; }
    // The scene that runs once the change under way (asked for, or a fade running) is over.
    Scene* getSceneAfterChange() const;

    // Paused: no actions, no schedules; drawing goes on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Quits the run loop after this frame.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getFrameSize() const;
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // Frames completed so far.
    long getTotalFrames() const { return totalFrames_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    Renderer* getRenderer() { return &renderer_; }

    // Called at the start of each frame, before input dispatch (the input script injects there).
    void setBeforeFrameHook(std::function<void(long frame)> hook) { beforeFrameHook_ = std::move(hook); }
    // Runs a function at the start of the next frame, before input (e.g. window events gathered by the app).
    void setInputPump(std::function<void()> pump) { inputPump_ = std::move(pump); }
    // Told after each frame where its time went.
    void setFrameTimingListener(std::function<void(const FrameTiming&)> listener) {
        frameTimingListener_ = std::move(listener);
    }
    // Saves the given frame number (0 = first frame) as PNG once it is drawn.
    void requestScreenshot(long frame, const std::string& path);
    // Requested screenshots that could not be saved or whose frame has not been drawn (yet).
    int unsavedScreenshots() const { return failedScreenshots_ + static_cast<int>(screenshots_.size()); }
    // Draws the current scene now and saves it as PNG (tests).
    bool captureFrame(const std::string& path);

    // One frame of dt seconds (headless: the animation interval).
    void drawScene(double dt);
    void stepFrame() { drawScene(animationInterval_); }
    void stepFrames(int count);

  private:
    Director();
    ~Director();
    void setNextScene();
    void drawFrame(long frame);
    void render(bool rasterise);
    void updateWorld(float dt);

    RefPtr<GLView> view_;
    Size designSize_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    Renderer renderer_;

    bool paused_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
    bool displayStats_ = false;
    float contentScaleFactor_ = 1;
    double animationInterval_ = 1.0 / 60;
    long totalFrames_ = 0;
    std::function<void(long)> beforeFrameHook_;
    std::function<void()> inputPump_;
    std::function<void(const FrameTiming&)> frameTimingListener_;
    std::multimap<long, std::string> screenshots_;
    int failedScreenshots_ = 0;
};

}  // namespace engine
