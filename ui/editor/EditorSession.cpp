/*
 * Keeps one draft in memory together with a list of past drafts and a position in that list.
 * startNew and load replace the draft and restart the list, and one of them must run before the
 * first commit, which compares the draft with the entry at that position. Undo and redo copy
 * entries back into the draft, so edits not yet committed are overwritten.
 */
#include "ui/editor/EditorSession.h"

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "levels/LevelFileLoad.h"
#include "levels/LevelLibrary.h"

namespace {
// Steps of undo kept.
constexpr size_t HISTORY = 200;
constexpr int MOST_NEW_NAMES = 999;
}  // namespace

EditorSession& EditorSession::shared() {
    static EditorSession session;
    return session;
}

EditorSession& sessionOfEditor() {
    return EditorSession::shared();
}

void EditorSession::startNew() {
    draft = LevelDraft();
    name = "level1";
    for (int n = 1; n <= MOST_NEW_NAMES; ++n) {
        name = "level" + std::to_string(n);
        if (!engine::FileUtils::getInstance()->isFileExist(levelLibrary::levelPath(name))) break;
    }
    selected = -1;
    resetHistory();
}

bool EditorSession::load(const std::string& levelName) {
    const LevelParseResult read = readLevelFile(levelLibrary::levelPath(levelName));
    if (!read.ok || !levelLibrary::isValidName(levelName)) {
        startNew();
        return false;
    }
    draft = LevelDraft::fromLevelFile(read.level);
    name = levelName;
    selected = -1;
    resetHistory();
    return true;
}

void EditorSession::resetHistory() {
    history_ = {draft};
    at_ = 0;
}

void EditorSession::commit() {
    if (draft == history_[at_]) return;
    // Steps that were undone are dropped: with 5 drafts and at_ 2, three stay and the new one
    // becomes the fourth, at_ 3.
    history_.resize(at_ + 1);
    history_.push_back(draft);
    if (history_.size() > HISTORY) history_.erase(history_.begin());
    at_ = history_.size() - 1;
}

bool EditorSession::undo() {
    if (at_ == 0) return false;
    draft = history_[--at_];
    // The index may point at another object, or past the end, in the restored draft.
    selected = -1;
    return true;
}

bool EditorSession::redo() {
    if (at_ + 1 >= history_.size()) return false;
    draft = history_[++at_];
    selected = -1;
    return true;
}

bool EditorSession::save() {
    return levelLibrary::save(name, draft.toLevelFile());
}

std::string EditorSession::playPath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + "/editor-play.level";
}

bool EditorSession::writePlayFile() const {
    return engine::writeFileAtomically(playPath(), writeLevelFile(draft.toLevelFile())) ==
           engine::WriteResult::Written;
}
