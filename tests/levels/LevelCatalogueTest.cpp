/*
 * Builds the game's levels one after another and compares what stands in them with a table kept by
 * hand. buildLevel makes a layer as it is before its first frame, takeInventory sums it up in the
 * table's own wording, and the tests compare field by field. Positions are written as fractions of
 * the level frame and turned into window points only when compared. Further tests cover rope
 * lengths, taller windows and numbers outside the game.
 */
#include <string>
#include <vector>

#include "LevelInventory.h"
#include "levels/LevelFactory.h"
#include "levels/LevelFrame.h"
#include "scene/mainSceneLayer.h"
#include "support/HeadlessGame.h"

namespace {

// One level's expected contents, in the units and wording of LevelInventory so that the two can be
// compared directly.
struct CatalogueRow {
    int level;
    int background;
    // Compared with the ropes tied to the hero before the first frame, so a rope gained later in
    // play does not belong here.
    int ropesAtStart;
    int anchors;
    // Written exactly as takeInventory lists them: up, down, left, right, with a number only above
    // one and "-" for none. "right, 2 up" would fail where "2 up, right" passes.
    const char* fixedArrows;
    const char* sliderRails;
    // Covers sliders that carry an arrow. A plain slider adds to the rails alone, so level 3 has a
    // horizontal rail and "-" here.
    const char* sliderArrows;
    // Spikes laid end to end count as one row however many pictures they take, and a single spike
    // is a row too.
    int fixedSpikeRows;
    // Sliding and sideways spikes together.
    int movingSpikes;
    int movingBoards;
    int rewards;
    // Fractions of the level frame, not pixels: {0.5f, 0.7f} is the point (320, 672) in a window
    // 960 high.
    engine::Vec2 hero;
    engine::Vec2 destination;
    // Empty when the level has no help overlay, unlike the arrow and rail lists, which use "-".
    const char* helpOverlay;
};

// What each level is meant to hold, written down apart from the scripts.
// Level, background, ropes at start, anchors, fixed arrows, slider rails, slider arrows, fixed spike rows,
// moving spikes, moving boards, rewards, hero, destination, help overlay.
// clang-format off
const CatalogueRow kCatalogue[] = {
    {1, 1, 1, 1, "-", "-", "-", 0, 0, 0, 1, {0.5f, 0.7f}, {0.5f, 0.1f}, "showHelpCut"},
    {2, 2, 1, 1, "up", "-", "-", 0, 0, 0, 2, {0.5f, 0.4f}, {0.5f, 0.85f}, "showHelpTilt"},
    {3, 2, 1, 1, "up", "horizontal", "-", 0, 0, 0, 3, {0.5f, 0.6f}, {0.5f, 0.85f}, "showHelpDrag"},
    {4, 3, 1, 1, "up", "-", "-", 0, 1, 0, 1, {0.5f, 0.75f}, {0.5f, 0.5f}, ""},
    {5, 2, 1, 0, "2 up, right", "horizontal", "-", 0, 0, 1, 3, {0.5f, 0.4f}, {0.5f, 0.85f}, ""},
    {6, 2, 1, 0, "-", "3 horizontal", "up, down", 0, 0, 0, 3, {0.5f, 0.7f}, {0.5f, 0.85f}, ""},
    {7, 1, 1, 0, "2 up", "horizontal", "down", 0, 2, 0, 3, {0.5f, 0.7f}, {0.5f, 0.1f}, ""},
    {8, 2, 1, 0, "up", "5 horizontal", "-", 0, 0, 0, 4, {0.25f, 0.6f}, {0.5f, 0.85f}, ""},
    {9, 1, 1, 0, "down", "2 horizontal", "2 up", 0, 0, 1, 5, {0.5f, 0.8f}, {0.5f, 0.1f}, ""},
    {10, 2, 1, 1, "-", "horizontal", "up", 0, 2, 0, 2, {0.5f, 0.65f}, {0.5f, 0.85f}, ""},
    {11, 2, 1, 0, "up, down", "2 horizontal", "up, down", 0, 0, 0, 4, {0.5f, 0.6f}, {0.5f, 0.85f}, ""},
    {12, 3, 1, 1, "down, right", "horizontal", "up", 0, 2, 0, 5, {0.5f, 0.9f}, {0.5f, 0.5f}, ""},
    {13, 2, 1, 0, "2 up", "2 horizontal", "-", 2, 0, 0, 6, {0.5f, 0.3f}, {0.5f, 0.85f}, ""},
    {14, 1, 1, 0, "down", "2 horizontal", "up, down", 2, 0, 0, 6, {0.9f, 0.9f}, {0.5f, 0.1f}, ""},
    {15, 2, 1, 0, "up, down, right", "horizontal", "down", 0, 1, 0, 5, {0.5f, 0.3f}, {0.5f, 0.85f}, ""},
    {16, 1, 2, 0, "down, left, right", "2 horizontal", "-", 1, 0, 0, 4, {0.5f, 0.65f}, {0.5f, 0.1f}, ""},
    {17, 1, 1, 0, "up, down, left, right", "horizontal", "-", 0, 0, 0, 4, {0.5f, 0.5f}, {0.5f, 0.1f}, ""},
    {18, 2, 1, 1, "up, 2 down", "2 horizontal", "left, right", 0, 0, 0, 4, {0.5f, 0.5f}, {0.5f, 0.85f}, ""},
    {19, 1, 1, 0, "-", "horizontal, 2 vertical", "-", 0, 0, 0, 3, {0.5f, 0.9f}, {0.5f, 0.1f}, ""},
    {20, 1, 1, 1, "-", "2 horizontal, 2 vertical", "up, down", 0, 0, 0, 4, {0.5f, 0.9f}, {0.5f, 0.1f}, ""},
    {21, 4, 1, 0, "right", "2 horizontal, vertical", "2 up, left", 0, 2, 0, 3, {0.25f, 0.3f}, {0.2f, 0.85f}, ""},
    {22, 1, 1, 0, "up, down", "horizontal", "-", 0, 2, 1, 3, {0.5f, 0.5f}, {0.5f, 0.1f}, ""},
    {23, 2, 2, 0, "2 up, down, right", "horizontal", "-", 0, 0, 2, 4, {0.2f, 0.5f}, {0.5f, 0.85f}, ""},
    {24, 2, 1, 2, "2 up, 2 down, left, right", "-", "-", 0, 0, 4, 4, {0.5f, 0.5f}, {0.5f, 0.85f}, ""},
    {25, 2, 2, 0, "up, down, left, right", "vertical", "left", 1, 2, 0, 3, {0.1f, 0.4f}, {0.5f, 0.85f}, ""},
    {26, 2, 2, 0, "2 up, 2 down, 2 left, 2 right", "rising right", "-", 0, 1, 0, 3, {0.1f, 0.3f}, {0.5f, 0.85f}, ""},
    {27, 2, 2, 0, "up, down, left, right", "2 horizontal, 2 vertical", "up, down, left, right", 2, 1, 0, 4, {0.35f, 0.5f}, {0.5f, 0.85f}, ""},
    {28, 2, 4, 0, "2 up, 2 down, 2 left, 2 right", "-", "-", 0, 2, 0, 4, {0.35f, 0.5f}, {0.5f, 0.85f}, ""},
    {29, 2, 2, 11, "up", "-", "-", 0, 1, 0, 2, {0.1f, 0.25f}, {0.5f, 0.85f}, ""},
    {30, 2, 2, 9, "2 up, left", "-", "-", 0, 1, 0, 3, {0.1f, 0.25f}, {0.5f, 0.85f}, ""},
    {31, 2, 2, 6, "4 up, left, right", "-", "-", 0, 1, 0, 3, {0.1f, 0.25f}, {0.5f, 0.85f}, ""},
    {32, 2, 2, 5, "4 up, left, 2 right", "-", "-", 0, 1, 0, 5, {0.1f, 0.25f}, {0.5f, 0.85f}, ""},
    {33, 1, 1, 0, "-", "2 horizontal, rising right", "up, down", 0, 0, 0, 3, {0.5f, 0.83f}, {0.5f, 0.1f}, ""},
    {34, 1, 1, 0, "-", "2 horizontal, rising left", "up, down", 0, 0, 0, 5, {0.5f, 0.83f}, {0.5f, 0.1f}, ""},
    {35, 1, 1, 0, "-", "2 horizontal, rising right", "up, down", 0, 0, 0, 5, {0.5f, 0.83f}, {0.5f, 0.1f}, ""},
    {36, 1, 1, 0, "-", "2 horizontal, 2 vertical, rising right, rising left", "up, down, left, right", 0, 0, 0, 4, {0.5f, 0.83f}, {0.5f, 0.1f}, ""},
    {37, 1, 1, 0, "-", "2 horizontal, 4 vertical", "3 up, down, left, right", 0, 0, 0, 6, {0.5f, 0.85f}, {0.5f, 0.1f}, ""},
    {38, 1, 1, 0, "up, down, left, right", "2 horizontal, 2 vertical", "up, down, left, right", 0, 0, 0, 4, {0.5f, 0.85f}, {0.5f, 0.1f}, ""},
    {39, 1, 1, 0, "-", "3 horizontal, 2 vertical, 2 rising right, rising left", "up, down, right", 0, 0, 0, 3, {0.25f, 0.85f}, {0.5f, 0.1f}, ""},
    {40, 5, 1, 0, "up, 2 down, left, right", "2 horizontal, rising right", "-", 0, 0, 1, 1, {0.25f, 0.85f}, {0.25f, 0.25f}, ""},
    {41, 1, 1, 0, "down", "horizontal, rising right, rising left", "up, left, right", 0, 0, 0, 3, {0.5f, 0.7f}, {0.5f, 0.1f}, ""},
    {42, 1, 1, 0, "-", "horizontal, 3 vertical", "down, left, right", 6, 0, 0, 4, {0.3f, 0.8f}, {0.5f, 0.1f}, ""},
    {43, 1, 1, 0, "down", "horizontal, vertical", "left, right", 0, 1, 0, 4, {0.5f, 0.7f}, {0.5f, 0.1f}, ""},
    {44, 1, 1, 0, "up, down", "horizontal", "down", 0, 1, 0, 7, {0.5f, 0.6f}, {0.5f, 0.1f}, ""},
    {45, 1, 1, 1, "-", "3 horizontal", "up, 2 down", 0, 2, 0, 4, {0.5f, 0.6f}, {0.5f, 0.1f}, ""},
    {46, 1, 1, 0, "-", "2 horizontal, 2 vertical", "down, left, right", 1, 0, 0, 4, {0.5f, 0.75f}, {0.5f, 0.1f}, ""},
    {47, 2, 1, 0, "down", "2 horizontal", "2 up", 0, 1, 0, 4, {0.5f, 0.6f}, {0.5f, 0.85f}, ""},
    {48, 1, 1, 0, "-", "vertical, rising right, rising left", "down, left, right", 0, 0, 0, 3, {0.5f, 0.7f}, {0.5f, 0.1f}, ""},
};
// clang-format on

class LevelCatalogueTest : public HeadlessGame {
  protected:
    // The level as the puzzle scene builds it, before its first frame.
    mainSceneLayer* buildLevel(int level) {
        // Set before the layer is made, so that code reading the current level while the level is
        // being built sees the right number.
        GameManager::sharedGameManager()->currentLevel = level;
        mainSceneLayer* layer = createLevelLayer(level);
        // A number outside the game gives no layer; the null is passed on for the test to assert
        // on.
        if (layer) layer->initEx();
        return layer;
    }
};

// Checks that exactly one object was placed and that it stands at the given fractions of the
// frame. For {0.5f, 0.7f} the expected point is (320, 672) in a window of 960 and (320, 760) in
// one of 1136, where the frame starts 88 higher.
void expectAt(const std::vector<engine::Vec2>& placed, engine::Vec2 fractions, float windowHeight) {
    // A failure here leaves this helper before placed[0] is read; the calling test carries on with
    // its other checks.
    ASSERT_EQ(placed.size(), 1u);
    const engine::Vec2 expected = levelFramePoint(fractions.x, fractions.y, windowHeight);
    EXPECT_FLOAT_EQ(placed[0].x, expected.x);
    EXPECT_FLOAT_EQ(placed[0].y, expected.y);
}

TEST_F(LevelCatalogueTest, EveryLevelPlacesWhatTheCatalogueLists) {
    for (const CatalogueRow& row : kCatalogue) {
        // Names the level in each failure message of this round, since the checks below are the
        // same for all rows.
        SCOPED_TRACE(testing::Message() << "level " << row.level);
        mainSceneLayer* layer = buildLevel(row.level);
        ASSERT_NE(layer, nullptr);
        // Taken before any frame is drawn, so sprites have not moved and the ropes counted are
        // those the level started with.
        const LevelInventory placed = takeInventory(*layer);
        EXPECT_EQ(placed.background, row.background);
        EXPECT_EQ(placed.ropesAtStart, row.ropesAtStart);
        EXPECT_EQ(placed.anchors, row.anchors);
        EXPECT_EQ(placed.fixedArrows, row.fixedArrows);
        EXPECT_EQ(placed.sliderRails, row.sliderRails);
        EXPECT_EQ(placed.sliderArrows, row.sliderArrows);
        EXPECT_EQ(placed.fixedSpikeRows, row.fixedSpikeRows);
        EXPECT_EQ(placed.movingSpikes, row.movingSpikes);
        EXPECT_EQ(placed.movingBoards, row.movingBoards);
        EXPECT_EQ(placed.rewards, row.rewards);
        // The layer keeps its own count of rewards. Comparing it as well as the sprites found
        // catches a level whose count and contents disagree.
        EXPECT_EQ(layer->rewardsPlaced, row.rewards);
        // The height must be that of the window the level was built in; this test opens none
        // itself and relies on the fixture's being 960 high.
        expectAt(placed.heroes, row.hero, 960);
        expectAt(placed.destinations, row.destination, 960);
        EXPECT_EQ(placed.helpOverlay, row.helpOverlay);
        // Lets go of what waits in the pool before the next level is built. The layer must not be
        // used after this, while the inventory holds its own copies.
        engine::drainAutoreleasePool();
    }
}

// Only level 19 lengthens ropes: those of its two upright sliders.
TEST_F(LevelCatalogueTest, OnlyLevel19GrowsLongerRopes) {
    for (int level = 1; level <= 48; ++level) {
        mainSceneLayer* layer = buildLevel(level);
        ASSERT_NE(layer, nullptr);
        // One entry for each rope point, in placement order and not merged into a count, so the
        // two sliders give "vertical 24" twice.
        const std::vector<std::string> expected =
            level == 19 ? std::vector<std::string>{"vertical 24", "vertical 24"} : std::vector<std::string>{};
        EXPECT_EQ(takeInventory(*layer).longRopes, expected) << "level " << level;
        engine::drainAutoreleasePool();
    }
}

// A taller window moves the whole frame up by half the extra height and changes
// nothing else.
TEST_F(LevelCatalogueTest, ATallerWindowMovesTheFrameUp) {
    for (int height : {960, 1136}) {
        // Opened before the level is built, because objects get their places from the window
        // height at that time.
        openWindow(640, height);
        mainSceneLayer* layer = buildLevel(1);
        ASSERT_NE(layer, nullptr);
        const LevelInventory placed = takeInventory(*layer);
        // From 960 to 1136 the hero's expected height goes from 672 to 760 and the destination's
        // from 96 to 184, both up by 88.
        expectAt(placed.heroes, {0.5f, 0.7f}, static_cast<float>(height));
        expectAt(placed.destinations, {0.5f, 0.1f}, static_cast<float>(height));
        engine::drainAutoreleasePool();
    }
}

TEST_F(LevelCatalogueTest, NoLayerForANumberOutsideTheGame) {
    // 0 and 49 lie right next to the valid range of 1 to 48, so an off-by-one at either end fails
    // here.
    for (int level : {0, 49, -1}) EXPECT_EQ(createLevelLayer(level), nullptr) << level;
}

}  // namespace
