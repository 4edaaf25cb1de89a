#pragma once

#include <functional>
#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
}

// The fields of GameManager, apart so that a new launch can be set up again in one assignment.
struct GameManagerFields {
    int currentLevel = 0;
    bool menuMusicOn = false;
    int finalLevelPassed = 0;
    int passScore = 0;
    int levelSkipped = 0;
    bool debugMode = false;
    int bannerCount = 0;
    int interstitialCount = 0;
    int videoCount = 0;
    bool retryAfterFailure = false;
    // The level file being played instead of a built-in level; "" for none.
    std::string levelFile;
    // The screen a level file returns to ("editor", "levels"); "" for the main menu.
    std::string levelFileReturn;
    // The page of "Your levels" shown last: back from a level or the editor, the list is where it was.
    size_t yourLevelsPage = 0;
};

// The service object every screen reaches for: the level being played, the hand-over of a finished level,
// shared constants, the music switch and the ad counters. One per process, never destroyed.
class GameManager : public GameManagerFields {
  public:
    static GameManager* sharedGameManager();

    int getVerType() const { return 3; }
    int getBigFontSize() const { return 36; }
    int getInfoFontSize() const { return 24; }
    int getSmallFontSize() const { return 16; }
    int getMenuFontSize() const { return 24; }
    engine::Color3B getMenuFontColor() const { return engine::Color3B(0, 0, 0); }
    float getGravity() const { return 10.0f; }
    engine::Size adjustWinSize() const { return engine::Size(320, 480); }

    void playBgAudio(bool menu);
    // The music copied into the writable directory and opened on a worker, ahead of playBgAudio.
    void prepareMusicAhead();
    int GetStarsCount(int score) const;
    bool isCN() const;
    // "x.png" as x-cn.png on a Chinese-language device. A result stays valid for three further calls.
    static const char* localeImage(const char* name);
    static char getVendorCh();
    // Wall-clock seconds.
    static int getTickCount();

    // Counts the request, sends the periodic "Shows" report and returns the host's answer.
    int geneADWrapper(int code);
    // The interstitial countdown on `parent` when the host has an interstitial ready.
    void showITWrapper(int mode, engine::Node* parent);
    static void MoreGames();
    void SetControlls() {}

    // Where geneADWrapper reads the time: getTickCount unless set (headless runs count frame time).
    static void setClock(std::function<int()> secondsNow);
    // The time of that clock, in whole seconds.
    static int clockSeconds();
    // A new launch: every field, counter and the report time back to their defaults (tests).
    void resetToLaunchState();

  private:
    GameManager();
    void preloadEffects();
};
