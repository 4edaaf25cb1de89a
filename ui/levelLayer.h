#pragma once

#include <array>

#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"
#include "engine/ParallaxNode.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/ZoomButton.h"
#include "ui/levelBoardLayer.h"

// Chapter and level selection: six chapter boards side by side on a strip (this layer) that pages by a
// swipe, by a tap on one of six dots, or by sliding a finger along the dots. Opens on the chapter of the
// highest unlocked level.
class levelLayer : public engine::Layer {
  public:
    static constexpr int CHAPTER_COUNT = 6;
    static constexpr float PAGE_STEP = 460;
    static constexpr float SNAP_SECONDS = 0.5f;
    static constexpr float SECONDS_PER_CHAPTER = 0.5f;
    static constexpr float LONGEST_PAGING_SECONDS = 2.0f;
    static constexpr int LISTENER_PRIORITY = 10;

    static engine::Scene* scene();
    // The texts the screen shows, to rasterise ahead of it.
    static std::vector<engine::LabelText> textsShown();
    ENGINE_CREATE_FUNC(levelLayer);
    bool init() override;

    void addAllChapters();
    void showBack();
    void showYourLevels();
    void showDots();
    void setLatestChapter();
    // Moves to the chapter of the pressed dot (its tag).
    void actionChapter(engine::Ref* sender);
    void actionBack(engine::Ref* sender);
    // Scales each board by its distance from the middle of the screen.
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key);

    // The chapter whose small dot shows (the last one when several do); 0 when none does.
    int currentChapter() const;

    engine::ListenerRegistration<engine::EventListenerTouchOneByOne> touchListener;
    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener;
    engine::Vec2 lastTouch{-1, -1};
    std::array<float, CHAPTER_COUNT> pageOffsets{};
    engine::ParallaxNode* parallax = nullptr;
    engine::Vec2 stripPos;
    std::array<engine::Sprite*, CHAPTER_COUNT> smallDots{};
    std::array<ZoomButton*, CHAPTER_COUNT> bigDots{};
    std::array<engine::RefPtr<levelBoardLayer>, CHAPTER_COUNT> boards;
    int touchId = -1;
    engine::Rect dotsRect;
    bool scrubbing = false;
    int targetChapter = 0;
    int startChapter = 0;

  private:
    void listenToInput();
    void showOnlySmallDot(int chapter);
    void moveToChapter(int chapter, float seconds);
    int chapterUnderFinger(float x) const;
    int nearestChapter() const;
    void swipeBy(const engine::Vec2& point);
};
