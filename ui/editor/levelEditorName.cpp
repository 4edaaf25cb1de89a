/*
 * Lets the player type a new level name into typedName_, shown in the message line, while
 * session_.name stays as it is. actionName opens the text field with three callbacks; its end
 * clears naming_, and applyName takes the new name over only when the rename in the level library
 * succeeds.
 */
#include <utility>

#include "engine/TextEntry.h"
#include "levels/LevelLibrary.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/levelEditorLayer.h"

namespace {

bool fitsInName(char c) {
    return levelLibrary::isValidName(std::string(1, c));
}

}  // namespace

// Name opens the level's name for typing; Enter or Name again keeps what was typed, Escape the old name.
void levelEditorLayer::actionName() {
    if (naming_) return engine::TextEntry::finish(true);
    // foundPath is built from the name, so a change during a run would make solverEnded look for
    // another file.
    if (solver_->state() == SolverRun::State::Running) return say("the name can change once verifying ends");
    typedName_ = session_.name;
    naming_ = true;
    engine::TextEntry::Field field;
    field.typed = [this](const std::string& text) {
        // Each char is tested alone; those not allowed or past the longest length are dropped
        // without a message.
        for (char c : text) {
            if (fitsInName(c) && typedName_.size() < levelLibrary::LONGEST_NAME) typedName_ += c;
        }
        showTypedName();
    };
    field.erased = [this] {
        if (!typedName_.empty()) typedName_.pop_back();
        showTypedName();
    };
    field.ended = [this](bool confirmed) {
        naming_ = false;
        if (confirmed) return applyName();
        say("editing " + session_.name);
    };
    engine::TextEntry::open(std::move(field));
    showTypedName();
}

void levelEditorLayer::showTypedName() {
    say("name: " + typedName_ + "_   (Enter keeps it, Escape does not)");
}

void levelEditorLayer::applyName() {
    std::string error;
    if (!levelLibrary::rename(session_.name, typedName_, &error)) return say(error);
    session_.name = typedName_;
    say("editing " + session_.name);
}

void levelEditorLayer::onExit() {
    // The field's answers reach into this screen.
    if (naming_) engine::TextEntry::close();
    naming_ = false;
    engine::Layer::onExit();
}
