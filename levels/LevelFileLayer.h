#pragma once

#include "levels/LevelFile.h"
#include "scene/mainSceneLayer.h"

// A level read from a file: its script calls the placement operations the file lists, so it plays
// exactly as the same level written in code.
class particleLevelFile : public mainSceneLayer {
  public:
    explicit particleLevelFile(LevelFile level) : level_(std::move(level)) {}
    static particleLevelFile* create(LevelFile level) {
        return engine::makeAutoreleased<particleLevelFile>(std::move(level));
    }
    void createLevel() override;

  private:
    LevelFile level_;
};

// Places the level's objects on `layer` in the file's order and sets its background.
void placeLevel(const LevelFile& level, mainSceneLayer& layer);
