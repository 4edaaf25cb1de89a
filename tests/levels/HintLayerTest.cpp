/*
 * Builds the hint layer for chosen levels and window heights and compares its labels with tables
 * written here. Both tests go through buildHint, which prepares the window and the current level
 * before the layer is created, as the layer takes no arguments of its own. One test checks texts,
 * places and style; the other checks numbers just outside the game.
 */
#include <vector>

#include "engine/Label.h"
#include "levels/mainSceneHint.h"
#include "support/HeadlessGame.h"

namespace {

struct ShownLabel {
    const char* text;
    float x, y;
};

// What one level should show in one window. Level 38 has 8 entries but 6 labels, so entries and
// labels are compared separately.
struct HintCase {
    int level;
    int windowHeight;
    int entries;
    std::vector<ShownLabel> labels;
};

class HintLayerTest : public HeadlessGame {
  protected:
    mainSceneHint* buildHint(int level, int windowHeight) {
        // The window comes first because label heights depend on it: level 1's label stands at 768
        // in a window of 960 and at 856 in one of 1136, half of the extra 176 higher.
        openWindow(640, windowHeight);
        GameManager::sharedGameManager()->currentLevel = level;
        return mainSceneHint::create();
    }
};

// Labels stand where the level placed its rope points, in entry order; empty entries count but show
// nothing; the layer starts hidden.
TEST_F(HintLayerTest, LabelsOfALevelStandOverItsObjects) {
    const HintCase cases[] = {
        {1, 960, 1, {{"1", 320, 768}}},
        {1, 1136, 1, {{"1", 320, 856}}},
        {36,
         1136,
         6,
         {{"1,7,15", 320, 884.8f},
          {"(RT)2,5,9,10,11,12,13,14", 320, 568},
          {"(LT)2,3,4,5,6,7,8,9,12", 320, 625.6f},
          {"4", 320, 308.8f},
          {"8,14", 64, 596.8f},
          {"11", 576, 596.8f}}},
        {38,
         960,
         8,
         {{"1,2,9", 320, 816},
          {"2,3,5", 416, 528},
          {"4", 608, 528},
          {"8", 64, 624},
          {"6,7,8", 256, 624},
          {"7", 256, 432}}},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " in " << c.windowHeight);
        mainSceneHint* hint = buildHint(c.level, c.windowHeight);
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->isVisible());
        EXPECT_EQ(hint->hintCount(), c.entries);
        const std::vector<engine::Node*>& children = hint->getChildren();
        // Stops the test on a different count, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(children.size(), c.labels.size());
        for (size_t i = 0; i < children.size(); ++i) {
            auto* label = dynamic_cast<engine::Label*>(children[i]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.labels[i].text);
            EXPECT_FLOAT_EQ(label->getPositionX(), c.labels[i].x) << label->getString();
            EXPECT_FLOAT_EQ(label->getPositionY(), c.labels[i].y) << label->getString();
            EXPECT_EQ(label->getFontFile(), "fonts/minijianhupo.ttf");
            EXPECT_FLOAT_EQ(label->getFontSize(), 26);
            EXPECT_EQ(label->getColor(), engine::Color3B(230, 230, 230));
        }
    }
}

TEST_F(HintLayerTest, LevelOutsideTheGameHasNoLabels) {
    // The levels run from 1 to 48, so 0 and 49 are the nearest numbers outside.
    for (int level : {0, 49, -3}) {
        mainSceneHint* hint = buildHint(level, 960);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->hintCount(), 0) << level;
        EXPECT_EQ(hint->getChildrenCount(), 0u) << level;
        EXPECT_FALSE(hint->isVisible());
    }
}

}  // namespace
