/*
 * Checks the paged list of saved levels: what a page shows, in what order, and which page it opens
 * on. saveLevels() fills the library before open() builds the screen, and rows() reads the names
 * back from the labels. The page reached outlives the screen, so a second open() starts there and
 * not at page one.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/FileUtils.h"
#include "levels/LevelFileExport.h"
#include "levels/LevelLibrary.h"
#include "ui/editor/yourLevelsLayer.h"

namespace {

class YourLevelsTest : public UiTest {
  protected:
    static void saveLevels(int count) {
        const LevelFile level = exportBuiltInLevel(1);
        for (int n = 1; n <= count; ++n) ASSERT_TRUE(levelLibrary::save("level" + std::to_string(n), level));
    }
    static engine::Node* open() { return show(yourLevelsLayer::scene()); }
    // The rows' names shown, top to bottom.
    static std::vector<std::string> rows(engine::Node* screen) {
        std::vector<std::string> shown;
        for (engine::Label* label : find<engine::Label>(screen)) {
            // Matching at position 0 keeps the rows and drops labels such as NEXT and PREV; it
            // works because saveLevels() starts each name with "level".
            if (label->getString().rfind("level", 0) == 0) shown.push_back(label->getString());
        }
        return shown;
    }
    static void press(engine::Node* screen, const std::string& word) {
        engine::Label* button = labelWithText(screen, word);
        ASSERT_NE(button, nullptr) << word;
        tap(button);
        frames(1);
    }
    static std::vector<std::string> names(int from, int to) {
        std::vector<std::string> all;
        for (int n = from; n <= to; ++n) all.push_back("level" + std::to_string(n));
        return all;
    }
};

TEST_F(YourLevelsTest, ShowsTwelveAPageInCountingOrderAndKeepsThePage) {
    saveLevels(26);
    engine::Node* screen = open();
    // Names go by number: sorted as text, level10 would come straight after level1. 26 levels make
    // pages of 12, 12 and 2.
    EXPECT_EQ(rows(screen), names(1, 12));
    EXPECT_EQ(labelWithText(screen, "PREV"), nullptr);

    press(screen, "NEXT");
    EXPECT_EQ(rows(screen), names(13, 24));
    press(screen, "NEXT");
    EXPECT_EQ(rows(screen), names(25, 26));
    EXPECT_EQ(labelWithText(screen, "NEXT"), nullptr);

    // Back from a level or the editor, the list opens where it was.
    screen = open();
    EXPECT_EQ(rows(screen), names(25, 26));
    press(screen, "PREV");
    EXPECT_EQ(rows(screen), names(13, 24));
}

TEST_F(YourLevelsTest, APageThatNoLongerExistsShowsTheLastOne) {
    saveLevels(13);
    engine::Node* screen = open();
    press(screen, "NEXT");
    ASSERT_EQ(rows(screen), names(13, 13));
    // The file goes while the list is on page two. The twelve levels left fill one page, so the
    // remembered second page falls back to the first and neither button is shown.
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(levelLibrary::levelPath("level13")));
    screen = open();
    EXPECT_EQ(rows(screen), names(1, 12));
    EXPECT_EQ(labelWithText(screen, "NEXT"), nullptr);
    EXPECT_EQ(labelWithText(screen, "PREV"), nullptr);
}

}  // namespace
