/*
 * Builds a level by looking up each line's operation name in a table of placers, which unpack the
 * line's values into a call on the layer. The results are collected in item order, because later
 * ropes and segment counts refer to earlier objects by number. particleLevelFile runs this on
 * itself as its level script.
 */
#include <functional>
#include <map>

#include "levels/LevelFileLayer.h"
#include "levels/LevelFrame.h"
#include "levels/LevelOperations.h"
#include "levels/LevelScript.h"

namespace {

// The objects placed so far, by item number - 1 (null for lines that return nothing).
using Items = std::vector<Box2DSprite*>;
using Values = std::vector<float>;
using Placer = std::function<Box2DSprite*(mainSceneLayer&, const Values&, const Items&)>;

engine::Vec2 at(const Values& v) {
    return levelFramePoint(v[0], v[1]);
}

Box2DSprite* item(const Items& items, float number) {
    // Item numbers start at 1. A 0 wraps round to the largest size_t and so fails the range check
    // like any other unknown number, giving null.
    size_t index = size_t(number) - 1;
    return index < items.size() ? items[index] : nullptr;
}

template <Box2DSprite* (mainSceneLayer::*Op)(engine::Vec2)>
Placer atPosition() {
    return [](mainSceneLayer& layer, const Values& v, const Items&) { return (layer.*Op)(at(v)); };
}

template <void (mainSceneLayer::*Op)(engine::Vec2)>
Placer overlay() {
    return [](mainSceneLayer& layer, const Values& v, const Items&) {
        (layer.*Op)(at(v));
        // The operation returns nothing, but the line still has an item number, which this null
        // holds.
        return static_cast<Box2DSprite*>(nullptr);
    };
}

template <Box2DSprite* (mainSceneLayer::*Op)(engine::Vec2, int, int)>
Placer slider() {
    return [](mainSceneLayer& layer, const Values& v, const Items&) {
        return (layer.*Op)(at(v), int(v[2]), int(v[3]));
    };
}

template <void (mainSceneLayer::*Op)(engine::Vec2, int)>
Placer spikes() {
    return [](mainSceneLayer& layer, const Values& v, const Items&) {
        (layer.*Op)(at(v), int(v[2]));
        return static_cast<Box2DSprite*>(nullptr);
    };
}

template <Box2DSprite* (mainSceneLayer::*Op)(engine::Vec2, float, bool, float)>
Placer slidingSpike() {
    return [](mainSceneLayer& layer, const Values& v, const Items&) {
        // The line addNail2 0.5 0.3 travel 64 vertical period 4 arrives as {0.5, 0.3, 64, 1, 4},
        // so the call gets 64, true and 4.
        return (layer.*Op)(at(v), v[2], v[3] != 0.0f, v[4]);
    };
}

template <Box2DSprite* (mainSceneLayer::*Op)(engine::Vec2, float, float)>
Placer board() {
    return
        [](mainSceneLayer& layer, const Values& v, const Items&) { return (layer.*Op)(at(v), v[2], v[3]); };
}

// Built once, on the first call. A name here must match the name in the level file, and its placer
// must read the values in the order the operation's fields give them.
const std::map<std::string, Placer>& placers() {
    static const std::map<std::string, Placer> table = {
        {"addRole", atPosition<&mainSceneLayer::addRole>()},
        {"addSteady", [](mainSceneLayer& layer, const Values& v,
                         const Items&) { return layer.addSteady(at(v), int(v[2])); }},
        {"addSteady2", slider<&mainSceneLayer::addSteady2>()},
        {"addSteady3", slider<&mainSceneLayer::addSteady3>()},
        {"addSteady4", slider<&mainSceneLayer::addSteady4>()},
        {"addSteady5", slider<&mainSceneLayer::addSteady5>()},
        {"createRope",
         [](mainSceneLayer& layer, const Values& v, const Items& items) {
             // The ends of the rope are found among the objects placed so far, so both must come
             // earlier in the file.
             layer.createRope(at(v), item(items, v[2]), item(items, v[3]));
             return static_cast<Box2DSprite*>(nullptr);
         }},
        {"addNail", spikes<&mainSceneLayer::addNail>()},
        {"addNail4", spikes<&mainSceneLayer::addNail4>()},
        {"addNail5", spikes<&mainSceneLayer::addNail5>()},
        {"addNail6", spikes<&mainSceneLayer::addNail6>()},
        {"addNail2", slidingSpike<&mainSceneLayer::addNail2>()},
        {"addNail3", slidingSpike<&mainSceneLayer::addNail3>()},
        {"addBoard2", board<&mainSceneLayer::addBoard2>()},
        {"addBoard3", board<&mainSceneLayer::addBoard3>()},
        {"addBoard7", board<&mainSceneLayer::addBoard7>()},
        {"addBoard8", board<&mainSceneLayer::addBoard8>()},
        {"addReward", atPosition<&mainSceneLayer::addReward>()},
        {"addDestination", atPosition<&mainSceneLayer::addDestination>()},
        {"showHelpCut", overlay<&mainSceneLayer::showHelpCut>()},
        {"showHelpTilt", overlay<&mainSceneLayer::showHelpTilt>()},
        {"showHelpDrag", overlay<&mainSceneLayer::showHelpDrag>()},
    };
    return table;
}

}  // namespace

void placeLevel(const LevelFile& level, mainSceneLayer& layer) {
    Items items;
    for (const LevelLine& line : level.lines) {
        const OperationSpec* operation = findOperation(line.operation);
        // The placers index the values without a check of their own, so a line with the wrong
        // number of values must not get past this point.
        if (!operation || operation->fields.size() != line.values.size()) continue;
        if (line.operation == "ropeSegmentCount") {
            setRopeSegmentCount(item(items, line.values[0]), int(line.values[1]));
            // Skips the push below: this line takes no item number, and an extra entry would shift
            // every later reference.
            continue;
        }
        auto placer = placers().find(line.operation);
        // Null results are pushed too, which keeps items[n - 1] the object of item n. A background
        // line finds no placer and adds nothing.
        if (placer != placers().end()) items.push_back(placer->second(layer, line.values, items));
    }
    layer.backgroundNumber = backgroundOf(level);
}

void particleLevelFile::createLevel() {
    placeLevel(level_, *this);
}
