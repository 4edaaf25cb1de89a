#pragma once

#include "engine/EventListenerKeyboard.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"

namespace engine {
class Scene;
}

// The screen after a passed (or skipped) level: best and current score, a notice, up to three big stars
// and the next, replay and select buttons; the last level has no "next".
class PassLevelLayer : public engine::Layer {
  public:
    static constexpr int FIRST_LEVEL_WITH_INTERSTITIAL = 6;

    ENGINE_CREATE_FUNC(PassLevelLayer)
    static engine::Scene* scene();
    ~PassLevelLayer() override;
    bool init() override;

    void setupMenu();
    void showScores();
    void showNotice();
    void showStars();
    void trackPassInfo();
    void actionFirst(engine::Ref* sender);
    void actionSecond(engine::Ref* sender);
    void actionThird(engine::Ref* sender);

  private:
    void offerInterstitial();
    void listenForBackKey();
    void showScore(const char* image, float y, int score);

    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener;
};
