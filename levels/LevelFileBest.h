#pragma once

#include <string>

// The best scores of level files, kept in "levelbest" beside the progress file, which never hears of
// them: one line "KEY SCORE" a level, the key being the checksum of the level's text, so that a level
// keeps its best wherever its file lies and an edited level starts afresh.
int levelFileBest(const std::string& levelPath);
// Stores `score` when it beats the level's best (through the file write queue; a failed write is logged).
void recordLevelFilePass(const std::string& levelPath, int score);
