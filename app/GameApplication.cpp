/*
 * Brings the game from an empty engine to its first scene and holds it while it is in the
 * background. applicationDidFinishLaunching() gets a view, picks a resource set by the view's
 * frame size, points the file search at that set and only then builds the scene, which can thus
 * find its files. A missing view or scene makes it return false. The two background callbacks
 * mirror each other: what one stops, the other starts again.
 */
#include "app/GameApplication.h"

#include <algorithm>

#include "app/GlobalTimer.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FileWriteQueue.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"

const GameApplication::Resource GameApplication::smallResource = {engine::Size(320, 480), "iphone"};
const GameApplication::Resource GameApplication::mediumResource = {engine::Size(640, 960), "ipad"};
const GameApplication::Resource GameApplication::largeResource = {engine::Size(1536, 2048), "ipadhd"};
const engine::Size GameApplication::designResolutionSize = engine::Size(640, 960);

namespace {
const char* const GAME_NAME = "swingberry";
const char* const VIEW_NAME = "MainView";
const char* const ICON = "icons/Icon-60@3x.png";
constexpr float GLOBAL_TIMER_SECONDS = 5.0f;
}  // namespace

GameApplication::GameApplication() {
    introduceToEngine();
    setViewName(VIEW_NAME);
}

void GameApplication::introduceToEngine() {
    engine::FileUtils::getInstance()->setApplicationName(GAME_NAME);
    engine::Director::getInstance()->setDesignSize(designResolutionSize);
}

// Only the height decides: a frame 480 high still gets the small set and one of 481 the medium
// set, whatever the width.
const GameApplication::Resource& GameApplication::chooseResource(const engine::Size& frameSize) {
    return frameSize.height > smallResource.size.height ? mediumResource : smallResource;
}

// The smaller of the two ratios is taken. The small set gives 480/960 and 320/640, so 0.5; the
// medium set matches the design size and gives 1.
float GameApplication::contentScaleFactorFor(const Resource& resource) {
    return std::min(resource.size.height / designResolutionSize.height,
                    resource.size.width / designResolutionSize.width);
}

void GameApplication::initGLContextAttrs() {
    engine::GLView::ContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

// A view the Director already holds is reused, even if the run options ask for another kind.
// Returns null when a new one can not be created, and the caller then gives up the launch.
engine::GLView* GameApplication::takeOrCreateView() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (view) return view;
    view = getRunOptions().headless
               ? engine::GLView::createHeadless(getFrameWidth(), getFrameHeight())
               : engine::GLView::createWindowed(VIEW_NAME, getFrameWidth(), getFrameHeight());
    if (view) director->setOpenGLView(view);
    return view;
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = takeOrCreateView();
    if (!view) return false;
    director->setOpenGLView(view);
    view->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                  engine::ResolutionPolicy::FIXED_WIDTH);

    // The frame size counts here, not the design size set above, which is the same on every
    // screen. A 640x960 frame gives the medium set and a scale of 1.
    const Resource& resource = chooseResource(view->getFrameSize());
    director->setContentScaleFactor(contentScaleFactorFor(resource));
    engine::FileUtils::getInstance()->setSearchPaths({resource.directory});
    // The icon lives in each resource set: it can be found once the set is chosen.
    view->setIcon(ICON);

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    GlobalTimer::getInstance()->start(GLOBAL_TIMER_SECONDS);

    // Both the factory and the scene it returns may be missing; the two cases end in the same
    // error below.
    app::SceneFactory firstScene = firstScene_ ? firstScene_ : app::findScene("splash");
    engine::Scene* scene = firstScene ? firstScene() : nullptr;
    if (!scene) {
        engine::logError("the first scene is not available");
        return false;
    }
    director->runWithScene(scene);
    return true;
}

// A minimised or unfocused window stops the game; the device pause also holds the effects still playing.
// A phone may end a paused app without a word: the saves under way are finished first.
void GameApplication::applicationDidEnterBackground() {
    engine::FileWriteQueue::getInstance()->flush();
    engine::Director::getInstance()->stopAnimation();
    // The music is paused while the audio engine still runs, and the engine is stopped after it.
    AudioManager::pauseBgm();
    AudioManager::stopEngine();
    GlobalTimer::getInstance()->pause();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    // The reverse of the order used when entering the background: the audio engine has to run
    // again before the music can resume on it.
    AudioManager::startEngine();
    AudioManager::resumeBgm();
    GlobalTimer::getInstance()->resume();
}
