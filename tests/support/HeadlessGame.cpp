/*
 * Adds the game's own shared state to the headless engine: audio output, host, clock, manager and
 * progress. These are process-wide, so they are put back both before and after a test, to keep one
 * test from leaking into the next. The engine comes up first because the progress is reloaded
 * through the writable path it sets.
 */
#include "support/HeadlessGame.h"

#include "app/SceneRegistry.h"
#include "audio/AudioManager.h"
#include "host/Config.h"
#include "host/DesktopAnswers.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

namespace {

void forgetHost() {
    host::installHost(nullptr);
    host::DesktopAnswers::shared().clear();
    host::Config::shared().clear();
}

}  // namespace

void HeadlessGame::SetUp() {
    HeadlessEngine::SetUp();
    AudioManager::setOutput(AudioOutput::Loopback);
    forgetHost();
    installChosenHost();
    GameManager::setClock(nullptr);
    GameManager::sharedGameManager()->resetToLaunchState();
    GameState::sharedGameState()->reload();
}

void HeadlessGame::TearDown() {
    HeadlessEngine::TearDown();
    AudioManager::stopBgm();
    forgetHost();
    // The installed host was handed over to the bridge, so this pointer must not outlive the
    // forgetHost() above.
    hostCalls = nullptr;
    GameManager::setClock(nullptr);
    GameManager::sharedGameManager()->resetToLaunchState();
}

void HeadlessGame::installChosenHost() {
    if (host_ == GameHost::Desktop) host::useDesktopHost(true);
    if (host_ == GameHost::Recording) {
        auto recording = std::make_unique<RecordingHost>();
        // The raw pointer is taken before the move empties `recording`.
        hostCalls = recording.get();
        host::installHost(std::move(recording));
    }
}

void HeadlessGame::answer(const std::string& answers) {
    ASSERT_TRUE(dir().write("answers.txt", answers));
    ASSERT_TRUE(host::loadDesktopAnswers(dir().file("answers.txt")));
}

GameState* HeadlessGame::reloaded() {
    GameState::sharedGameState()->reload();
    return GameState::sharedGameState();
}

void HeadlessGame::standInScreen(const std::string& screen, const std::string& layerName) {
    // The name is captured by copy because the factory runs after this function has returned.
    app::registerScene(screen, [layerName] {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        layer->setName(layerName);
        scene->addChild(layer);
        return scene;
    });
}
