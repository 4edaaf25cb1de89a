/*
 * Turns a level number into a new layer through a table of creator functions, one for each level
 * class. The level number is the only key, so the order of the table decides which class a level
 * gets.
 */
#include "levels/LevelFactory.h"

#include "engine/Log.h"
#include "levels/LevelClasses.h"

namespace {

using LevelCreator = mainSceneLayer* (*)();

template <class Level>
mainSceneLayer* createAs() {
    return Level::create();
}

constexpr int kLevelCount = 48;

// Entry 0 is level 1. The array has a fixed size: an entry too many does not compile, but one too
// few would leave a null pointer at the end that createLevelLayer would call.
const LevelCreator kLevelCreators[kLevelCount] = {
    createAs<particleLevel1>,  createAs<particleLevel2>,  createAs<particleLevel3>,
    createAs<particleLevel4>,  createAs<particleLevel5>,  createAs<particleLevel6>,
    createAs<particleLevel7>,  createAs<particleLevel8>,  createAs<particleLevel9>,
    createAs<particleLevel10>, createAs<particleLevel11>, createAs<particleLevel12>,
    createAs<particleLevel13>, createAs<particleLevel14>, createAs<particleLevel15>,
    createAs<particleLevel16>, createAs<particleLevel17>, createAs<particleLevel18>,
    createAs<particleLevel19>, createAs<particleLevel20>, createAs<particleLevel21>,
    createAs<particleLevel22>, createAs<particleLevel23>, createAs<particleLevel24>,
    createAs<particleLevel25>, createAs<particleLevel26>, createAs<particleLevel27>,
    createAs<particleLevel28>, createAs<particleLevel29>, createAs<particleLevel30>,
    createAs<particleLevel31>, createAs<particleLevel32>, createAs<particleLevel33>,
    createAs<particleLevel34>, createAs<particleLevel35>, createAs<particleLevel36>,
    createAs<particleLevel37>, createAs<particleLevel38>, createAs<particleLevel39>,
    createAs<particleLevel40>, createAs<particleLevel41>, createAs<particleLevel42>,
    createAs<particleLevel43>, createAs<particleLevel44>, createAs<particleLevel45>,
    createAs<particleLevel46>, createAs<particleLevel47>, createAs<particleLevel48>,
};

}  // namespace

mainSceneLayer* createLevelLayer(int level) {
    // Checked before the table is indexed; level 48 reads entry 47, the last one.
    if (level < 1 || level > kLevelCount) {
        engine::logError("no level class for level %d", level);
        return nullptr;
    }
    return kLevelCreators[level - 1]();
}
