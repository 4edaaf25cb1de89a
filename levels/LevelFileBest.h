#pragma once

#include <string>

// The best scores of level files, kept in "levelbest" beside the progress file, which never hears of
// them: one line "KEY SCORE" a level, the key being the checksum of the level's text, so that a level
// keeps its best wherever its file lies and an edited level starts afresh.
int levelFileBest(const std::string& levelPath);
// Stores `score` when it beats the level's best; false when the scores file cannot be written.
bool recordLevelFilePass(const std::string& levelPath, int score);
