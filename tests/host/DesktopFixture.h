#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "../app/TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Trace.h"
#include "host/Config.h"
#include "host/DesktopAnswers.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

using Events = std::vector<std::string>;

// The headless desktop host with a trace in a temporary directory and no configuration or answers.
class DesktopFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // GameManager preloads its sounds on first use: a silent device will do.
        setenv("ALSOFT_DRIVERS", "null", 0);
        ASSERT_TRUE(engine::Trace::getInstance()->open(dir_.file("trace.jsonl")));
        host::DesktopAnswers::shared().clear();
        host::Config::shared().clear();
        host::useDesktopHost(true);
    }
    void TearDown() override {
        engine::Trace::getInstance()->close();
        host::installHost(nullptr);
        host::DesktopAnswers::shared().clear();
        host::Config::shared().clear();
    }

    // The "host" events traced so far, their JSON members after "event" (e.g. "call":"hasGS",...).
    Events hostEvents() {
        engine::Trace::getInstance()->close();
        Events events;
        std::istringstream lines(dir_.read("trace.jsonl"));
        const std::string marker = "\"event\":\"host\",";
        for (std::string line; std::getline(lines, line);) {
            size_t at = line.find(marker);
            if (at != std::string::npos)
                events.push_back(line.substr(at + marker.size(), line.size() - at - marker.size() - 1));
        }
        return events;
    }
    std::string writeFile(const std::string& name, const std::string& text) {
        dir_.write(name, text);
        return dir_.file(name);
    }

    TempDir dir_;
};
