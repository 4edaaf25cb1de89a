#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Decodes images ahead of their first use, so that building a scene and drawing it for the first time
// neither decode nor upload. A worker thread decodes the files into plain surfaces; once a frame the main
// thread adopts the finished ones into the texture cache under the keys addImage uses and, given a
// renderer, makes their textures within a small time budget. Builds without threads (the browser) decode
// one image a frame on the main thread instead. An image asked for before it is adopted loads as usual.
// A headless run draws nothing and soon ends, so there decoding ahead would only cost memory and a core:
// preload() does nothing without a window unless told otherwise (tests).
class ImagePreloader {
  public:
    static constexpr double DEFAULT_UPLOAD_BUDGET_MS = 1.0;
    // A texture of this many bytes or more is made first in its frame.
    static constexpr std::int64_t LARGE_TEXTURE_BYTES = 1 << 20;

    static ImagePreloader* getInstance();
    ImagePreloader();
    ~ImagePreloader();
    ImagePreloader(const ImagePreloader&) = delete;
    ImagePreloader& operator=(const ImagePreloader&) = delete;

    // Queues image files (names through the search path, as addImage takes them). A missing file is logged
    // and skipped, and so is one that is cached or queued already.
    void preload(const std::vector<std::string>& files);
    // Whether preload() queues anything now: with a window, or headless when told to.
    bool acceptsPreloads() const;
    // Once a frame on the main thread: adopts the decoded images; with a renderer, then makes textures for
    // the adopted ones, a band of rows at a time, for up to the upload budget (at least one band).
    void update(SDL_Renderer* renderer);
    // Stops decoding (the worker finishes the image it is on) and drops everything not adopted yet.
    void stop();
    // Nothing left to decode, adopt or make a texture of.
    bool isDone() const;
    // Blocks until the worker has decoded everything queued (tests, benchmarks); no-op without a worker.
    void waitUntilDecoded();

    void setUploadBudget(double milliseconds) { uploadBudgetMs_ = milliseconds; }
    void setPreloadWhenHeadless(bool preload) { preloadWhenHeadless_ = preload; }
    // Decode on the worker (the default where threads exist) or on the main thread, an image a frame.
    void setUseWorker(bool useWorker);
    bool usesWorker() const { return useWorker_; }

  private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    struct Decoded {
        std::string path;
        std::unique_ptr<SDL_Surface, FreeSurface> surface;
        std::string problem;
    };
    static Decoded decode(const std::string& path);
    void startWorker();
    void work();
    void decodeOneHere();
    void adoptDecoded();
    void makeTextures(SDL_Renderer* renderer);

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable decodedOne_;
    std::deque<std::string> toDecode_;
    std::vector<Decoded> decoded_;
    int decoding_ = 0;
    bool stopping_ = false;
    SDL_Thread* worker_ = nullptr;

    // Main thread only.
    std::unordered_set<std::string> queued_;
    std::deque<std::string> toUpload_;
    double uploadBudgetMs_ = DEFAULT_UPLOAD_BUDGET_MS;
    bool useWorker_;
    bool preloadWhenHeadless_ = false;
};

}  // namespace engine
