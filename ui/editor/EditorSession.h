#pragma once

#include <string>
#include <vector>

#include "levels/LevelDraft.h"

// The level being edited, kept for the whole process so that the editor comes back where it was after a
// test play: the draft, its undo history, its name in the levels folder and the selected object.
class EditorSession;
EditorSession& sessionOfEditor();

class EditorSession {
  public:
    static EditorSession& shared();

    LevelDraft draft;
    std::string name;
    int selected = -1;

    // A new empty level under the first free name "levelN".
    void startNew();
    // The level NAME of the levels folder; false (and a new level) when it does not read.
    bool load(const std::string& levelName);
    // Records the draft as one step that undo goes back over; nothing when it did not change.
    void commit();
    bool undo();
    bool redo();
    bool save();
    // The file a test play and the solver read (outside the levels folder, so it is never listed).
    std::string playPath() const;
    bool writePlayFile() const;

  private:
    void resetHistory();

    std::vector<LevelDraft> history_;
    size_t at_ = 0;
};
