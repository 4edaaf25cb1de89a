#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/Config.h"
#include "host/DesktopAnswers.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "support/HeadlessGame.h"

using Events = std::vector<std::string>;

// The headless desktop host with a trace in a temporary directory and no configuration or answers.
class DesktopFixture : public HeadlessGame {
  protected:
    DesktopFixture() : HeadlessGame(GameHost::Desktop) {}

    // The "host" events traced so far, their JSON members after "event" (e.g. "call":"hasGS",...).
    Events hostEvents() {
        engine::Trace::getInstance()->close();
        Events events;
        std::istringstream lines(dir().read("trace.jsonl"));
        const std::string marker = "\"event\":\"host\",";
        for (std::string line; std::getline(lines, line);) {
            size_t at = line.find(marker);
            if (at != std::string::npos)
                events.push_back(line.substr(at + marker.size(), line.size() - at - marker.size() - 1));
        }
        return events;
    }
    std::string writeFile(const std::string& name, const std::string& text) {
        EXPECT_TRUE(dir().write(name, text));
        return dir().file(name);
    }
};
