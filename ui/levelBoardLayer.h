#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/TextPreloader.h"
#include "engine/Types.h"

// One chapter of the selection strip: the board, its title and the eight level buttons with their stars.
class levelBoardLayer : public engine::Layer {
  public:
    static constexpr int LEVELS_PER_CHAPTER = 8;

    static levelBoardLayer* create(int chapter);
    // The texts the board of the chapter shows.
    static std::vector<engine::LabelText> textsShown(int chapter);
    bool initWithChapterIndex(int c);
    void addAllLevels();
    void addLevelAt(const engine::Vec2& point, int level);
    // Starts the level of the pressed button (its tag).
    void actionEnterGame(engine::Ref* sender);

    int chapterIndex = 0;

  private:
    static engine::LabelText titleText(int chapter);
    void addTitle(const engine::Vec2& point);
};
