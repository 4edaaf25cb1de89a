#include "app/GameLaunch.h"

#include <cstdio>
#include <cstdlib>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "app/ResourceRoot.h"
#include "app/SceneRegistry.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FileWriteQueue.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "host/Config.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

namespace app {

namespace {

// Headless runs take the time from the frame count so that timed host reports repeat exactly.
void useFrameClock() {
    // The wall clock is read once as the base and captured by value; after that only frames
    // advance the time. At 600 frames the clock reads launch + 10, and parts of a second are
    // dropped.
    int launch = GameManager::getTickCount();
    GameManager::setClock([launch] {
        return launch + static_cast<int>(engine::Director::getInstance()->getTotalFrames() / 60);
    });
}

// Said once here rather than at every save: the game still plays, only nothing it learns is kept.
void warnIfDataDirectoryIsUnwritable() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string dir = files->getWritablePath();
    std::string problem;
    if (!files->canCreateFilesIn(dir, &problem)) {
        std::fprintf(stderr,
                     "swingberry: can not write to the data directory %s (%s): progress will not be saved\n",
                     dir.c_str(), problem.c_str());
    }
}

// What the level grid or the pass hand-over would have set before the first scene.
void setUpServices(const CommandLineOptions& options) {
    GameState::sharedGameState();
    GameManager* manager = GameManager::sharedGameManager();
    if (options.level > 0) manager->currentLevel = options.level;
    manager->levelFile = options.levelFile;
    manager->passScore = options.score;
    manager->finalLevelPassed = options.level == GameState::LEVEL_COUNT ? 1 : 0;
}

engine::Application::RunOptions runOptionsOf(const CommandLineOptions& options, const FrameHooks& hooks) {
    engine::Application::RunOptions run;
    run.headless = options.headless;
    run.frames = hooks.framesToRun();
    run.windowWidth = options.windowWidth;
    run.windowHeight = options.windowHeight;
    run.fixedStep = options.fixedStep;
    return run;
}

// The files, trace, host and sound output the options name; what stands in the way, or "".
std::string prepareSurroundings(const CommandLineOptions& options) {
    ResourceRootSearch resources = findResourceRoot(options.resourcesDir, std::getenv("SWINGBERRY_RESOURCES"),
                                                    engine::executableDirectory());
    if (resources.root.empty()) return resources.problem;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(resources.root);
    if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);
    warnIfDataDirectoryIsUnwritable();
    if (!options.tracePath.empty() && !engine::Trace::getInstance()->open(options.tracePath)) {
        return "--trace: can not write " + options.tracePath;
    }
    host::Config::shared().ensureLoaded();
    host::chooseHostAtStartup(options.headless);
    if (!options.hostPath.empty() && !host::loadDesktopAnswers(options.hostPath)) {
        return "--host: can not use the answers in " + options.hostPath;
    }
    if (options.headless) AudioManager::setOutput(AudioOutput::NullDriver);
    // A window's frames must not wait for the disk; a headless run writes at once, so its trace repeats.
    engine::FileWriteQueue::getInstance()->setAsynchronous(!options.headless);
    if (options.headless || options.fixedStep) useFrameClock();
    return "";
}

// The same status that CommandLineResult gives for bad input, so callers can return it directly.
int failWith(const std::string& message) {
    std::fprintf(stderr, "swingberry: %s\n", message.c_str());
    return 2;
}

// A command that needs the engine (textures, the window's size) runs in place of the first scene, for one
// headless frame.
int runEngineCommand(const CommandLineOptions& given, const std::string& name) {
    Command command = findCommand(name);
    if (!command) return failWith(name + " is not available");
    CommandLineOptions options = given;
    options.headless = true;
    // The application names the writable directory, which the surroundings are prepared in.
    GameApplication application;
    std::string problem = prepareSurroundings(options);
    if (!problem.empty()) return failWith(problem);
    int status = 0;
    application.setFirstScene([&] {
        setUpServices(options);
        status = command(options);
        return engine::Scene::create();
    });
    engine::Application::RunOptions run;
    run.headless = true;
    run.frames = 1;
    run.windowWidth = options.windowWidth;
    run.windowHeight = options.windowHeight;
    const int ran = application.run(run);
    return status != 0 ? status : ran;
}

}  // namespace

std::string firstSceneName(const CommandLineOptions& options) {
    if (!options.screen.empty()) return options.screen;
    if (!options.levelFile.empty()) return "level";
    return options.level > 0 ? "level" : "splash";
}

bool GameSession::start(const CommandLineOptions& options) {
    engine::setLogLevel(options.logLevel);
    InputScriptResult script;
    if (!options.scriptPath.empty()) {
        script = loadInputScript(options.scriptPath);
        if (!script.ok) return refuse(script.error);
    }
    std::string firstSceneNamed = firstSceneName(options);
    SceneFactory firstScene = findScene(firstSceneNamed);
    if (!firstScene) return refuse("screen " + firstSceneNamed + " is not available yet");
    if (!options.states.empty() && !stateWriter()) return refuse("--state is not available yet");

    std::string problem = prepareSurroundings(options);
    if (!problem.empty()) return refuse(problem);
    if (!options.frameStatsPath.empty() && !frameStats_.open(options.frameStatsPath)) {
        return refuse("--frame-stats: can not write " + options.frameStatsPath);
    }

    // The game's two languages: --lang allows "en" and "zh" only.
    application_.setCurrentLanguage(
        engine::languageFromCode(options.language, engine::LanguageType::ENGLISH));
    application_.setFirstScene([options, firstScene] {
        setUpServices(options);
        return firstScene();
    });
    hooks_ = std::make_unique<FrameHooks>(script.events, options.states, options.frames);
    hooks_->install();
    engine::Director* director = engine::Director::getInstance();
    for (const FrameFile& shot : options.screenshots) director->requestScreenshot(shot.frame, shot.path);
    if (!options.frameStatsPath.empty()) {
        director->setFrameTimingListener(
            [this](const engine::FrameTiming& timing) { frameStats_.add(timing); });
    }
    return application_.start(runOptionsOf(options, *hooks_));
}

bool GameSession::refuse(const std::string& message) {
    std::fprintf(stderr, "swingberry: %s\n", message.c_str());
    return false;
}

int GameSession::finish() {
    // Refused before the application started: the options could not be used.
    if (!hooks_) return 2;
    // Read before the application's end forgets them.
    int unwritten = engine::Director::getInstance()->unsavedScreenshots();
    int status = application_.finish();
    unwritten += hooks_->finish();
    if (status == 0 && unwritten > 0) {
        std::fprintf(stderr, "swingberry: %d requested screenshot or state file(s) not written\n", unwritten);
        status = 1;
    }
    hooks_.reset();
    frameStats_.close();
    engine::Trace::getInstance()->close();
    return status;
}

int launchGame(const CommandLineOptions& options) {
    if (options.exportLevel > 0) return runEngineCommand(options, "export-level");
    if (!options.importCode.empty()) return runEngineCommand(options, "import-level");
    if (!options.shareName.empty()) return runEngineCommand(options, "share-level");
    if (!options.levelFile.empty()) {
        // Programs built without the check (the solver) leave a bad file to the scene, which logs it.
        Command check = findCommand("check-level-file");
        const int status = check ? check(options) : 0;
        if (status != 0) return status;
    }
    GameSession session;
    if (session.start(options)) {
        while (session.frame()) session.waitForNextFrame();
    }
    return session.finish();
}

}  // namespace app
