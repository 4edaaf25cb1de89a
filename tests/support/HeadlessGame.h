#pragma once

#include <string>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingHost.h"

// The device language the game asks the application for: English unless told otherwise.
class DeviceLanguage : public engine::Application {
  public:
    explicit DeviceLanguage(engine::LanguageType language = engine::LanguageType::ENGLISH) {
        setCurrentLanguage(language);
    }
    bool applicationDidFinishLaunching() override { return true; }
};

// The headless engine with the game's state as a new launch finds it: no progress file yet, sound mixed on
// the loopback device, no configuration, and the host the area chooses.
class HeadlessGame : public HeadlessEngine {
  protected:
    enum class GameHost {
        Absent,     // every host call answers as on a device without one
        Desktop,    // the headless desktop host, answering what answer() gives it
        Recording,  // a RecordingHost, as hostCalls
    };
    explicit HeadlessGame(GameHost host = GameHost::Absent) : host_(host) {}

    void SetUp() override;
    void TearDown() override;

    // The desktop host's answers, in its key = value form ("geneAD.8 = 1").
    void answer(const std::string& answers);
    // The progress as a new launch would read it from the file.
    static GameState* reloaded();
    // The screens the tested ones lead to live elsewhere: an empty layer of the right name stands in.
    static void standInScreen(const std::string& screen, const std::string& layerName);

    RecordingHost* hostCalls = nullptr;

  private:
    void installChosenHost();

    GameHost host_;
};
