/*
 * Records a built-in level by running its script on a real layer with a Recorder attached as
 * placement observer. Each placement becomes a level line with its coordinates turned back into
 * frame fractions and its sprites into item numbers. Segment counts are read from the sprites once
 * the script is done, and the background line goes last.
 */
#include "levels/LevelFileExport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/Director.h"
#include "levels/LevelFactory.h"
#include "levels/LevelFrame.h"
#include "scene/mainSceneLayer.h"

namespace {

constexpr int MOST_DECIMALS = 9;

// The fraction with the fewest decimals that the level frame turns back into `coordinate`.
float fractionFor(float coordinate, bool vertical, float windowHeight) {
    const float scale = vertical ? 960.0f : 640.0f;
    const float offset = vertical ? (windowHeight - 960.0f) / 2 : 0.0f;
    // Undoes a frame of 640 by 960 centred in the window's height. In a window 1136 high the
    // offset is 88, so y 568 gives (568 - 88) / 960 = 0.5.
    const float guess = (coordinate - offset) / scale;
    for (int decimals = 0; decimals <= MOST_DECIMALS; ++decimals) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", decimals, double(guess));
        const float fraction = std::strtof(text, nullptr);
        const engine::Vec2 back = vertical ? levelFramePoint(0, fraction, windowHeight)
                                           : levelFramePoint(fraction, 0, windowHeight);
        // The comparison is exact, so the exported text leads to the very same coordinate. When
        // nine decimals are not enough, the unrounded guess is returned.
        if ((vertical ? back.y : back.x) == coordinate) return fraction;
    }
    return guess;
}

// Writes each placement as a level line, numbering what it made.
class Recorder : public PlacementObserver {
  public:
    explicit Recorder(float windowHeight) : windowHeight_(windowHeight) {}

    void placed(const Placement& placement) override {
        LevelLine line{placement.operation,
                       {fractionFor(placement.pos.x, false, windowHeight_),
                        fractionFor(placement.pos.y, true, windowHeight_)}};
        line.values.insert(line.values.end(), placement.arguments.begin(), placement.arguments.end());
        if (line.operation == "createRope") {
            // The sprites are looked up before this line gets its own number, so a rope can only
            // name earlier items; an unknown sprite becomes 0.
            line.values.push_back(float(numberOf(placement.from)));
            line.values.push_back(float(numberOf(placement.to)));
        }
        level.lines.push_back(line);
        ++items_;
        if (placement.made) numbers_[placement.made] = items_;
        // One entry for each line, null or not: addSegmentCounts pairs made_[i] with lines[i].
        made_.push_back(placement.made);
    }

    // The segment counts the script set on its rope points, each right after its rope point's line.
    void addSegmentCounts() {
        LevelFile withCounts;
        for (size_t i = 0; i < level.lines.size(); ++i) {
            withCounts.lines.push_back(level.lines[i]);
            const Box2DSprite* made = made_[i];
            // Read after the whole script has run, since a script can set the count after the rope
            // point was placed. Zero means none was set, and no line is written.
            if (made && made->ropeSegmentCount != 0) {
                withCounts.lines.push_back(
                    {"ropeSegmentCount", {float(i + 1), float(made->ropeSegmentCount)}});
            }
        }
        level = std::move(withCounts);
    }

    LevelFile level;

  private:
    int numberOf(const Box2DSprite* sprite) const {
        auto found = numbers_.find(sprite);
        return found == numbers_.end() ? 0 : found->second;
    }

    float windowHeight_;
    int items_ = 0;
    std::map<const Box2DSprite*, int> numbers_;
    std::vector<const Box2DSprite*> made_;
};

}  // namespace

LevelFile exportBuiltInLevel(int level) {
    mainSceneLayer* layer = createLevelLayer(level);
    if (!layer) return {};
    // The layer is autoreleased; this reference keeps it alive while the recorder holds plain
    // pointers to its sprites.
    engine::RefPtr<mainSceneLayer> keep(layer);
    Recorder recorder(engine::Director::getInstance()->getWinSize().height);
    layer->placementObserver = &recorder;
    layer->initWorld();
    layer->createGround();
    layer->createRoleAnimatons();
    layer->createLevel();
    // The recorder is a local object, so the layer must not keep pointing to it.
    layer->placementObserver = nullptr;
    // Must come before the background line, which has no entry in made_.
    recorder.addSegmentCounts();
    recorder.level.lines.push_back({"background", {float(layer->backgroundNumber)}});
    return recorder.level;
}
