/*
 * Checks that a level draft keeps its objects and ropes consistent while it is read, edited and
 * written. Level text is parsed and turned into a draft, perhaps changed, then written out and
 * compared or parsed again. The palette test starts from an empty draft instead and puts one
 * object of each palette entry through many property changes.
 */
#include <gtest/gtest.h>

#include "levels/LevelDraft.h"
#include "ui/editor/EditorPalette.h"

namespace {

const std::string LEVEL =
    "swingberry-level 1\n"
    "addRole 0.5 0.64\n"
    "addSteady 0.5 0.77 kind 6\n"
    "ropeSegmentCount 2 24\n"
    "addSteady2 0.3 0.5 rail 4 kind 2\n"
    "addReward 0.46 0.41\n"
    "createRope 0.5 0.77 from 2 to 1\n"
    "createRope 0.3 0.5 from 3 to 1\n"
    "background 4\n";

LevelDraft draftOf(const std::string& text) {
    return LevelDraft::fromLevelFile(parseLevelFile(text).level);
}

TEST(LevelDraft, HoldsAFileAsObjectsAndRopesAndWritesItBack) {
    // The file numbers its items from 1 and the draft from 0, so `from 3 to 1` becomes point 2 and
    // hero 0. The segment count has its own line in the file but is kept in the object it names.
    const LevelDraft draft = draftOf(LEVEL);
    ASSERT_EQ(draft.objects.size(), 4u);
    EXPECT_EQ(draft.objects[1].segments, 24);
    ASSERT_EQ(draft.ropes.size(), 2u);
    EXPECT_EQ(draft.ropes[1].point, 2);
    EXPECT_EQ(draft.ropes[1].hero, 0);
    EXPECT_EQ(draft.background, 4);
    EXPECT_EQ(writeLevelFile(draft.toLevelFile()), LEVEL);
}

// Removing an object takes its ropes with it and renumbers the rest; the file still reads.
TEST(LevelDraft, RemovingAnObjectTakesItsRopesAndKeepsTheOthersTied) {
    LevelDraft draft = draftOf(LEVEL);
    // Index 1 is the first rope point. The other point moves from index 2 to 1, which the file
    // writes as `from 2`.
    draft.remove(1);
    ASSERT_EQ(draft.ropes.size(), 1u);
    EXPECT_EQ(draft.ropes[0].point, 1);
    EXPECT_EQ(draft.ropes[0].hero, 0);
    const std::string written = writeLevelFile(draft.toLevelFile());
    EXPECT_TRUE(parseLevelFile(written).ok) << written;
    EXPECT_NE(written.find("createRope 0.3 0.5 from 2 to 1\n"), std::string::npos) << written;
    // The hero holds the other end of the last rope, so no rope is left.
    draft.remove(0);
    EXPECT_TRUE(draft.ropes.empty());
}

// The cases fit a step of 0.01, with values outside 0 to 1 stopped at the nearer edge.
TEST(LevelDraft, SnapsToTheGridInsideTheFrame) {
    EXPECT_EQ(snappedToGrid(0.456f), 0.46f);
    EXPECT_EQ(snappedToGrid(0.004f), 0.0f);
    EXPECT_EQ(snappedToGrid(-0.2f), 0.0f);
    EXPECT_EQ(snappedToGrid(1.7f), 1.0f);
}

// What the property buttons do stays within what a level file may hold.
TEST(EditorPalette, EveryObjectAndEveryChangeMakesALevelThatReads) {
    LevelDraft draft;
    for (const PaletteEntry& entry : editorPalette()) draft.objects.push_back(objectFrom(entry, 0.5f, 0.5f));
    for (DraftObject& object : draft.objects) {
        for (int i = 0; i < 7; ++i) {
            nextKind(object);
            otherRail(object);
            otherDirection(object);
            // Forty presses one way, down in even rounds and up in odd ones, push against both
            // limits.
            for (int k = 0; k < 40; ++k) {
                changeAmount(object, i % 2 ? 1 : -1);
                changeSegments(object, i % 2 ? 1 : -1);
            }
        }
    }
    const std::string written = writeLevelFile(draft.toLevelFile());
    const LevelParseResult read = parseLevelFile(written);
    EXPECT_TRUE(read.ok) << read.error << "\n" << written;
    EXPECT_EQ(draft.objects.size(), editorPalette().size());
    DraftObject anchor = objectFrom(editorPalette()[1], 0.5f, 0.5f);
    std::vector<int> kinds;
    // Five presses pass through each kind from 2 to 6 once. The kind is values[2], after x and y.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(nextKind(anchor));
        kinds.push_back(int(anchor.values[2]));
    }
    EXPECT_EQ(kinds, (std::vector<int>{2, 3, 4, 5, 6}));
    DraftObject reward = objectFrom(editorPalette()[14], 0.5f, 0.5f);
    EXPECT_FALSE(nextKind(reward));
    EXPECT_FALSE(changeSegments(reward, 1));
}

}  // namespace
