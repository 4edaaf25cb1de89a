/*
 * Connects the editor with the solver, the game and sharing. actionVerify saves the level and
 * starts the solver, and update later calls solverEnded, which stores the solution and removes the
 * temporary result file. Playing and watching set the level file and the return scene in
 * GameManager before the scene changes. Verify, Watch and Share work by the session's name, while
 * Play writes the current draft to a file of its own.
 */
#include <cstdio>

#include "app/FrameHooks.h"
#include "app/GameManager.h"
#include "app/InputScript.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/Trace.h"
#include "levels/LevelLibrary.h"
#include "scene/mainSceneLayer.h"
#include "ui/SceneChange.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/levelEditorLayer.h"

namespace {
const int BUDGETS[] = {10, 30, 60, 120, 300};
}

void levelEditorLayer::actionBudget() {
    size_t next = 0;
    while (next < std::size(BUDGETS) && BUDGETS[next] != budgetSeconds_) ++next;
    // 30 is at index 1, so 60 follows; after 300, index 4, the remainder leads back to 10.
    budgetSeconds_ = BUDGETS[(next + 1) % std::size(BUDGETS)];
    budgetButton_->setString(std::to_string(budgetSeconds_) + " s");
    say("the solver gets " + std::to_string(budgetSeconds_) + " s");
}

// Only prepares the run; the caller changes the scene afterwards.
void levelEditorLayer::playLevelFile(const std::string& path) {
    solver_->cancel();
    GameManager* manager = GameManager::sharedGameManager();
    manager->levelFile = path;
    manager->levelFileReturn = "editor";
}

void levelEditorLayer::actionPlay() {
    if (!session_.writePlayFile()) return say("can not write " + session_.playPath());
    playLevelFile(session_.playPath());
    fadeToRegisteredScene("level");
}

void levelEditorLayer::actionSave() {
    say(session_.save() ? "saved " + levelLibrary::levelPath(session_.name)
                        : "can not save " + session_.name);
}

std::string levelEditorLayer::foundPath() const {
    return levelLibrary::directory() + "/" + session_.name + ".found";
}

void levelEditorLayer::actionVerify() {
    // The same button cancels. cancel leaves the state Cancelled, so update does not call
    // solverEnded and the caption has to be reset here.
    if (solver_->state() == SolverRun::State::Running) {
        solver_->cancel();
        verifyButton_->setString("Verify");
        return say("verifying cancelled");
    }
    // The solver reads the level from its file, so the draft must be saved first.
    if (!session_.save()) return say("can not save " + session_.name);
    // A result left from an earlier run must not be taken for this one's.
    std::remove(foundPath().c_str());
    if (!solver_->start(levelLibrary::levelPath(session_.name), foundPath(), budgetSeconds_)) {
        return say("the solver can not be started");
    }
    verifyButton_->setString("Cancel");
    say("looking for a solution for up to " + std::to_string(budgetSeconds_) + " s");
}

void levelEditorLayer::solverEnded(SolverRun::State state) {
    verifyButton_->setString("Verify");
    std::string script;
    // A Found state with an unreadable result file is reported as no answer too.
    if (state != SolverRun::State::Found ||
        !engine::FileUtils::getInstance()->getContents(foundPath(), &script)) {
        std::remove(foundPath().c_str());
        return say(state == SolverRun::State::NotFound ? "no solution found within the budget"
                                                       : "the solver stopped without an answer");
    }
    std::remove(foundPath().c_str());
    const bool saved = levelLibrary::saveSolution(session_.name, session_.draft.toLevelFile(), script);
    engine::Trace::getInstance()->write("level_proven", engine::TraceFields().add("name", session_.name));
    say(saved ? "proven solvable: " + session_.name + ".solution" : "can not save the solution");
}

void levelEditorLayer::actionWatch() {
    if (!levelLibrary::isProven(session_.name)) return say("verify the level first");
    const app::InputScriptResult solution = app::loadInputScript(levelLibrary::solutionPath(session_.name));
    // Checked before playLevelFile, so a solution that does not load leaves the solver running and
    // GameManager unchanged.
    if (!solution.ok) return say(solution.error);
    playLevelFile(levelLibrary::levelPath(session_.name));
    // Straight in, no fade: the solution's frames count from the level's first frame.
    engine::Director::getInstance()->replaceScene(mainSceneLayer::scene2());
    app::playInputFromNextFrame(solution.events);
}

void levelEditorLayer::actionShare() {
    std::string error;
    // An empty code means failure, with the reason in error.
    const std::string code = levelLibrary::shareCode(session_.name, &error);
    if (code.empty()) return say(error);
    const bool copied = engine::setClipboardText(code);
    engine::Trace::getInstance()->write("level_share",
                                        engine::TraceFields().add("name", session_.name).add("code", code));
    say(copied ? "share code copied to the clipboard" : "share code: " + code.substr(0, 40) + "...");
}

void levelEditorLayer::actionLevels() {
    solver_->cancel();
    fadeToRegisteredScene("levels");
}
