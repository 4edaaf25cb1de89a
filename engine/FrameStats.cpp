/*
 * Writes each frame's timing as a JSON line as it arrives, and keeps work times in memory for a
 * summary that can only be computed at the end. open() starts a file, add() appends to it, and
 * close() sorts the collected times and writes the last line. Without an open file, add() and
 * close() do nothing.
 */
#include "engine/FrameStats.h"

#include <algorithm>
#include <cmath>

#include "engine/Trace.h"

namespace engine {

namespace {

// Needs a sorted, non-empty list. With 10 entries, 0.50 gives rank 5 (index 4) and 0.99 gives 9.9,
// rounded up to rank 10, the largest.
double nearestRank(const std::vector<std::pair<double, long>>& sorted, double fraction) {
    size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
    return sorted[std::min(std::max(rank, size_t(1)), sorted.size()) - 1].first;
}

void writeLine(FILE* file, const std::string& first, const TraceFields& fields) {
    std::fprintf(file, "{%s%s}\n", first.c_str(), fields.json().c_str());
}

}  // namespace

FrameStatsFile::~FrameStatsFile() {
    close();
}

bool FrameStatsFile::open(const std::string& path) {
    // Finishes a file still open with its own summary before its times are cleared.
    close();
    work_.clear();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void FrameStatsFile::add(const FrameTiming& timing) {
    if (!file_) return;
    work_.emplace_back(timing.workMs, timing.frame);
    writeLine(file_, "\"frame\":" + std::to_string(timing.frame),
              TraceFields()
                  .add("work_ms", timing.workMs)
                  .add("update_ms", timing.updateMs)
                  .add("draw_ms", timing.drawMs)
                  .add("present_ms", timing.presentMs)
                  .add("scene", timing.scene));
}

void FrameStatsFile::close() {
    if (!file_) return;
    double p50 = 0, p99 = 0, longest = 0;
    long longestFrame = -1;
    if (!work_.empty()) {
        std::sort(work_.begin(), work_.end());
        p50 = nearestRank(work_, 0.50);
        p99 = nearestRank(work_, 0.99);
        // Pairs sort by time, then frame, so searching with frame -1 lands on the first of equal
        // times: 20 ms in frames 3 and 7 names 3.
        longest = work_.back().first;
        // Ties name the earliest frame.
        longestFrame =
            std::lower_bound(work_.begin(), work_.end(), std::make_pair(longest, long(-1)))->second;
    }
    TraceFields summary;
    summary.add("frames", long(work_.size()))
        .add("work_ms_p50", p50)
        .add("work_ms_p99", p99)
        .add("work_ms_max", longest)
        .add("max_frame", longestFrame);
    writeLine(file_, "\"summary\":true", summary);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
