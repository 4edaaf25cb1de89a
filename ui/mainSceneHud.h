#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

class mainSceneLayer;
class ZoomButton;

// The layer over the puzzle scene: the level's score counting down from 1000, the status line, and the
// replay, home, hint and (after a failed attempt, when a rewarded video is ready) skip buttons.
class mainSceneHud : public engine::Layer {
  public:
    static constexpr int START_SCORE = 1000;
    static constexpr float CLOCK_INTERVAL = 0.25f;

    ENGINE_CREATE_FUNC(mainSceneHud)
    bool init() override;

    void showInfo();
    void clockIt(float dt);
    void actionAgain(engine::Ref* sender);
    void actionMainMenu(engine::Ref* sender);
    void actionHint(engine::Ref* sender);
    void actionSkip(engine::Ref* sender);
    // Skip button shown or hidden, the status line the other way round.
    void hideSkip(bool show);

    mainSceneLayer* scene = nullptr;
    int score = 0;
    engine::Label* statusLabel = nullptr;
    engine::Sprite* statusSprite = nullptr;
    bool stopped = false;
    ZoomButton* skipButton = nullptr;

  private:
    using Action = void (mainSceneHud::*)(engine::Ref*);
    ZoomButton* makeButton(const char* normal, const char* pressed, Action action);
    // The button in a menu of its own at `position`.
    void addInMenu(ZoomButton* button, engine::Vec2 position);
    void showStatusLine(float homeHeight);
    void showChineseStatus(float homeHeight);
    void showSkipButton();
    std::string statusText() const;
    void grantSkip(engine::Node* button);
};
