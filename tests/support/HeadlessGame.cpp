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
    if (host_ == GameHost::Desktop) host::useDesktopHost(true);
    GameManager::setClock(nullptr);
    GameManager::sharedGameManager()->resetToLaunchState();
    GameState::sharedGameState()->reload();
}

void HeadlessGame::TearDown() {
    HeadlessEngine::TearDown();
    AudioManager::stopBgm();
    forgetHost();
    GameManager::setClock(nullptr);
    GameManager::sharedGameManager()->resetToLaunchState();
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
    app::registerScene(screen, [layerName] {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        layer->setName(layerName);
        scene->addChild(layer);
        return scene;
    });
}
