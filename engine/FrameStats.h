#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Where one frame's main-thread time went, in milliseconds. Work is everything the frame does (input,
// actions, scheduler, scene changes, loading, building and issuing the draw list, releasing) apart from
// present, the time blocked handing the frame to the display; the wait for the next frame is in neither.
struct FrameTiming {
    long frame = 0;
    double workMs = 0;
    double updateMs = 0;
    double drawMs = 0;
    double presentMs = 0;
    std::string scene;
};

// One JSON line per frame and, when closed, a summary: the work's median and 99th percentile (nearest
// rank) and its longest frame.
class FrameStatsFile {
  public:
    FrameStatsFile() = default;
    ~FrameStatsFile();
    FrameStatsFile(const FrameStatsFile&) = delete;
    FrameStatsFile& operator=(const FrameStatsFile&) = delete;

    bool open(const std::string& path);
    void add(const FrameTiming& timing);
    // Writes the summary line; nothing more is written afterwards.
    void close();

  private:
    FILE* file_ = nullptr;
    // Each frame's work and number, for the summary.
    std::vector<std::pair<double, long>> work_;
};

}  // namespace engine
