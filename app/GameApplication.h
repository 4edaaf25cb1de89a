#pragma once

#include "app/SceneRegistry.h"
#include "engine/Application.h"
#include "engine/Types.h"

namespace engine {
class GLView;
}

// The application: sets up the view and the resource set, starts the global timer and the first scene,
// and pauses what must not run in the background.
class GameApplication : public engine::Application {
  public:
    // A resource set: the screen size it is drawn for and its package directory.
    struct Resource {
        engine::Size size;
        std::string directory;
    };
    static const Resource smallResource;
    static const Resource mediumResource;
    // Defined for completeness; no screen chooses it.
    static const Resource largeResource;
    static const engine::Size designResolutionSize;

    // Tells the engine which game it runs.
    GameApplication();
    // The game's name (naming its writable directory) and design resolution, for the engine's own views and
    // files; what a new application does, and all a headless engine without one needs.
    static void introduceToEngine();

    // The small set up to its own height of 480 pixels, the medium set above.
    static const Resource& chooseResource(const engine::Size& frameSize);
    static float contentScaleFactorFor(const Resource& resource);

    // Builds the first scene once the view and the search path are set up; the splash unless set.
    void setFirstScene(app::SceneFactory factory) { firstScene_ = std::move(factory); }

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

  private:
    engine::GLView* takeOrCreateView();

    app::SceneFactory firstScene_;
};
