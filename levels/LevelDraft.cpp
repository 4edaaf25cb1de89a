/*
 * Converts between the numbered lines of a level file and the editor's lists of objects and ropes.
 * In a file, ropes take item numbers too, while in a draft a rope holds plain indexes into
 * objects, so both directions translate the references. Editing keeps those indexes valid, and
 * comparison goes through the file text.
 */
#include "levels/LevelDraft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

bool placesRopePoint(const std::string& operation) {
    // A prefix match, so addSteady2 to addSteady5 count as rope points as well.
    return operation.rfind("addSteady", 0) == 0;
}

}  // namespace

LevelFile LevelDraft::toLevelFile() const {
    LevelFile level;
    for (size_t i = 0; i < objects.size(); ++i) {
        level.lines.push_back({objects[i].operation, objects[i].values});
        // With all objects written before the ropes, and segment lines taking no number, object i
        // is item i + 1.
        if (isRopePoint(int(i)) && objects[i].segments > 0) {
            level.lines.push_back({"ropeSegmentCount", {float(i + 1), float(objects[i].segments)}});
        }
    }
    for (const DraftRope& rope : ropes) {
        const DraftObject& point = objects[size_t(rope.point)];
        // A rope starts at its rope point's position. The rope {0, 1} is written as from 1 to 2.
        level.lines.push_back(
            {"createRope", {point.values[0], point.values[1], float(rope.point + 1), float(rope.hero + 1)}});
    }
    level.lines.push_back({"background", {float(background)}});
    return level;
}

LevelDraft LevelDraft::fromLevelFile(const LevelFile& level) {
    LevelDraft draft;
    // Item numbers of the file to indexes of objects.
    std::map<int, int> objectOf;
    int item = 0;
    for (const LevelLine& line : level.lines) {
        if (line.operation == "background") {
            draft.background = int(line.values[0]);
        } else if (line.operation == "ropeSegmentCount") {
            auto found = objectOf.find(int(line.values[0]));
            if (found != objectOf.end()) draft.objects[size_t(found->second)].segments = int(line.values[1]);
        } else if (line.operation == "createRope") {
            // A rope uses up a number but gets no entry in objectOf. In addSteady, addRole,
            // createRope, addReward the reward is item 4 but object 2, and is written back as item
            // 3.
            ++item;
            auto point = objectOf.find(int(line.values[2]));
            auto hero = objectOf.find(int(line.values[3]));
            if (point != objectOf.end() && hero != objectOf.end()) {
                draft.ropes.push_back({point->second, hero->second});
            }
        } else {
            objectOf[++item] = int(draft.objects.size());
            draft.objects.push_back({line.operation, line.values, 0});
        }
    }
    return draft;
}

bool LevelDraft::isRopePoint(int index) const {
    return index >= 0 && size_t(index) < objects.size() && placesRopePoint(objects[size_t(index)].operation);
}

bool LevelDraft::isHero(int index) const {
    return index >= 0 && size_t(index) < objects.size() && objects[size_t(index)].operation == "addRole";
}

bool LevelDraft::hasRope(int point, int hero) const {
    return std::any_of(ropes.begin(), ropes.end(),
                       [&](const DraftRope& rope) { return rope.point == point && rope.hero == hero; });
}

void LevelDraft::remove(int index) {
    if (index < 0 || size_t(index) >= objects.size()) return;
    objects.erase(objects.begin() + index);
    std::vector<DraftRope> kept;
    for (DraftRope rope : ropes) {
        if (rope.point == index || rope.hero == index) continue;
        // Indexes behind the removed object move down by one: after removing object 1, the rope
        // {0, 2} becomes {0, 1}.
        if (rope.point > index) --rope.point;
        if (rope.hero > index) --rope.hero;
        kept.push_back(rope);
    }
    ropes = kept;
}

bool LevelDraft::operator==(const LevelDraft& other) const {
    // Drafts are equal when they would be saved as the same text.
    return writeLevelFile(toLevelFile()) == writeLevelFile(other.toLevelFile());
}

float snappedToGrid(float fraction) {
    // 0.456 becomes 0.46, and values beyond the frame end on its edge, 0 or 1.
    const float snapped = std::round(std::clamp(fraction, 0.0f, 1.0f) * 100.0f) / 100.0f;
    // The shortest text of the value, read back: the file then holds exactly what is shown.
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", double(snapped));
    return std::strtof(text, nullptr);
}
