#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "host/HostBridge.h"
#include "support/HeadlessGame.h"

// A host that answers from a script per code (then `fallback`) and remembers
// every call.
class RecordingHost : public host::HostBridge {
  public:
    struct TrackedEvent {
        std::string category, action, name;
        float value;
    };

    std::string packageName() override { return "com.brightleaf.swingberry2"; }
    void openURL(const std::string& url) override { urls.push_back(url); }
    void trackEvent(const std::string& category, const std::string& action, const std::string& name,
                    float value) override {
        events.push_back({category, action, name, value});
    }
    void trackScreen(const std::string&, const std::string&) override {}
    void shareME() override {}
    int hasGS(int) override { return 1; }
    int geneAD(int code) override {
        adCodes.push_back(code);
        std::deque<int>& queued = answers[code];
        if (queued.empty()) return fallback;
        int answer = queued.front();
        queued.pop_front();
        return answer;
    }
    int countOf(int code) const {
        int count = 0;
        for (int sent : adCodes) count += sent == code;
        return count;
    }

    std::map<int, std::deque<int>> answers;
    int fallback = 1;
    std::vector<int> adCodes;
    std::vector<TrackedEvent> events;
    std::vector<std::string> urls;
};

// Everything a game object needs, kept away from the user's files and sound
// card: a headless Director, a package and writable directory in /tmp, loopback
// audio and a recording host.
class GameTest : public HeadlessGame {
  protected:
    Files files() const override { return {package().path(), {}, dir().path()}; }

    void SetUp() override {
        HeadlessGame::SetUp();
        auto recording = std::make_unique<RecordingHost>();
        hostCalls = recording.get();
        host::installHost(std::move(recording));
    }

    // A package shared by the whole test run: only what the tests load.
    static const TempDir& package();

    RecordingHost* hostCalls = nullptr;
};
