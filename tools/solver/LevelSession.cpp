#include "tools/solver/LevelSession.h"

#include "app/CommandLine.h"
#include "app/GameLaunch.h"
#include "app/SceneRegistry.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/mainSceneLayer.h"

namespace solver {

namespace {

std::function<void(long)>& frameHook() {
    static std::function<void(long)> hook;
    return hook;
}

// The puzzle scene as the level grid opens it, with our hook in place of the script player's. The null
// audio backend mixes on a thread of its own, which a forked search process must not inherit: sound goes
// to the loopback device instead, which only mixes when asked, so each frame asks for the frame before it
// (played sounds end, as in the game, instead of each keeping a voice for good).
engine::Scene* levelSceneWithHook() {
    AudioManager::destroy();
    AudioManager::setOutput(AudioOutput::Loopback);
    engine::Director::getInstance()->setBeforeFrameHook([](long frame) {
        AudioManager::mixOneFrame();
        frameHook()(frame);
    });
    return mainSceneLayer::scene2();
}

}  // namespace

int runLevelSession(const SessionOptions& options, std::function<void(long frame)> beforeFrame) {
    frameHook() = std::move(beforeFrame);
    app::registerScene("level", levelSceneWithHook);
    std::vector<std::string> args = {
        "--headless", "--window",
        std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight)};
    if (options.levelFile.empty()) {
        args.insert(args.end(), {"--level", std::to_string(options.level)});
    } else {
        args.insert(args.end(), {"--level-file", options.levelFile});
    }
    if (!options.dataDir.empty()) {
        args.push_back("--data-dir");
        args.push_back(options.dataDir);
    }
    app::CommandLineResult parsed = app::parseCommandLine(args);
    if (parsed.action != app::CommandLineResult::Action::Run) return parsed.exitStatus();
    return app::launchGame(parsed.options);
}

mainSceneLayer* runningLevelLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<mainSceneLayer*>(child)) return layer;
    }
    return nullptr;
}

}  // namespace solver
