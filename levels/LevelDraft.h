#pragma once

#include <string>
#include <vector>

#include "levels/LevelFile.h"

// A level as the editor holds it: the objects with their arguments, the ropes between them and the
// background, turned into a level file (and back) in one step.
struct DraftObject {
    std::string operation;
    // As a level line has them: x, y, then the operation's other arguments.
    std::vector<float> values;
    // For a rope point: the segments of its ropes, 0 for the default.
    int segments = 0;
};

struct DraftRope {
    int point = 0;  // indexes into objects
    int hero = 0;
};

struct LevelDraft {
    std::vector<DraftObject> objects;
    std::vector<DraftRope> ropes;
    int background = 1;

    // The objects in order, each rope point's segment count after it, then the ropes and the background.
    LevelFile toLevelFile() const;
    static LevelDraft fromLevelFile(const LevelFile& level);

    bool isRopePoint(int index) const;
    bool isHero(int index) const;
    bool hasRope(int point, int hero) const;
    // Removes the object and the ropes tied to it.
    void remove(int index);
    bool operator==(const LevelDraft& other) const;
};

// A fraction of the frame on the editor's grid of 0.01.
float snappedToGrid(float fraction);
