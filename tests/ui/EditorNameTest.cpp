/*
 * Drives the level editor's naming field as a player would: tap Name, erase, type, then confirm or
 * cancel. The tests then look in three places: the name in the shared EditorSession, the labels on
 * the screen and the level files on disk. The session outlives the scene, so openEditor() starts a
 * new one before building the screen; otherwise a name left by earlier use could carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/FileUtils.h"
#include "engine/TextEntry.h"
#include "levels/LevelFileExport.h"
#include "levels/LevelLibrary.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/levelEditorLayer.h"

namespace {

class EditorNameTest : public UiTest {
  protected:
    static engine::Node* openEditor() {
        EditorSession::shared().startNew();
        return show(levelEditorLayer::scene());
    }
    static void tapButton(engine::Node* screen, const std::string& word) {
        engine::Label* button = labelWithText(screen, word);
        // An ASSERT needs a void function and leaves only the function it stands in, so after a
        // missing button the caller still carries on.
        ASSERT_NE(button, nullptr) << word;
        tap(button);
        frames(1);
    }
    // Name, the old name erased, `typed` typed, and Enter (or Escape).
    static void typeName(engine::Node* screen, const std::string& typed, bool confirmed = true) {
        tapButton(screen, "Name");
        ASSERT_TRUE(engine::TextEntry::isOpen());
        // The field opens holding the current name, so it takes one erase per character: six for
        // "castle" before "fort" is typed.
        for (size_t i = 0; i < EditorSession::shared().name.size(); ++i) engine::TextEntry::erase();
        engine::TextEntry::type(typed);
        engine::TextEntry::finish(confirmed);
    }
    static bool exists(const std::string& path) {
        return engine::FileUtils::getInstance()->isFileExist(path);
    }
};

TEST_F(EditorNameTest, TypedNameRenamesTheLevelAndItsProof) {
    engine::Node* screen = openEditor();
    // Not saved yet: only the name to save under changes; characters a name cannot hold are left out.
    typeName(screen, "castle!");
    EXPECT_EQ(EditorSession::shared().name, "castle");
    EXPECT_NE(labelWithText(screen, "editing castle"), nullptr);
    ASSERT_TRUE(EditorSession::shared().save());
    // The text of the proof does not matter here, because the checks below look at whether the
    // file exists and not at what it holds.
    ASSERT_TRUE(dir().write("levels/castle.solution", "# proves x\n"));

    typeName(screen, "fort");
    EXPECT_EQ(EditorSession::shared().name, "fort");
    EXPECT_TRUE(exists(levelLibrary::levelPath("fort")));
    EXPECT_TRUE(exists(levelLibrary::solutionPath("fort")));
    EXPECT_FALSE(exists(levelLibrary::levelPath("castle")));
    EXPECT_FALSE(exists(levelLibrary::solutionPath("castle")));

    // Escape keeps the old name.
    typeName(screen, "tower", false);
    EXPECT_EQ(EditorSession::shared().name, "fort");
    EXPECT_NE(labelWithText(screen, "editing fort"), nullptr);
}

TEST_F(EditorNameTest, ANameThatIsTakenOrEmptyIsRefused) {
    ASSERT_TRUE(levelLibrary::save("keep", exportBuiltInLevel(1)));
    engine::Node* screen = openEditor();
    typeName(screen, "keep");
    EXPECT_NE(labelWithText(screen, "a level named keep exists"), nullptr);
    typeName(screen, "");
    EXPECT_NE(labelWithText(screen, "a name is 1 to 32 letters, digits, _ or -"), nullptr);
    // Both refusals leave the new session's name alone, and the library still lists just the level
    // saved at the start.
    EXPECT_EQ(EditorSession::shared().name, "level1");
    EXPECT_EQ(levelLibrary::names(), std::vector<std::string>{"keep"});
}

// Leaving the editor while typing closes the field: nothing typed later reaches the screen that is gone.
TEST_F(EditorNameTest, LeavingTheEditorClosesTheField) {
    engine::Node* screen = openEditor();
    tapButton(screen, "Name");
    ASSERT_TRUE(engine::TextEntry::isOpen());
    show(engine::Scene::create());
    EXPECT_FALSE(engine::TextEntry::isOpen());
    engine::TextEntry::type("x");
    EXPECT_EQ(EditorSession::shared().name, "level1");
}

}  // namespace
