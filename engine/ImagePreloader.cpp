/*
 * Moves image paths through a pipeline: preload() queues those not yet cached, the worker or
 * decodeOneHere() turns them into surfaces, adoptDecoded() gives these to the texture cache, and
 * makeTextures() uploads them in bands. The main thread drives it through update(); the worker
 * shares the decode queue, the results and two flags of progress with it under one mutex. A path
 * stays in queued_ from preload() until its result is adopted, whether decoding worked or not.
 */
#include "engine/ImagePreloader.h"

#include "engine/BackgroundJob.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

ImagePreloader* ImagePreloader::getInstance() {
    static ImagePreloader instance;
    return &instance;
}

ImagePreloader::ImagePreloader() : useWorker_(BackgroundJob::threadsAvailable()) {}

// The worker runs on this object, so it has to be joined before the members go.
ImagePreloader::~ImagePreloader() {
    stop();
}

void ImagePreloader::setUseWorker(bool useWorker) {
    useWorker_ = useWorker && BackgroundJob::threadsAvailable();
}

bool ImagePreloader::acceptsPreloads() const {
    const GLView* view = Director::getInstance()->getOpenGLView();
    return (view && !view->isHeadless()) || preloadWhenHeadless_;
}

void ImagePreloader::preload(const std::vector<std::string>& files) {
    if (!acceptsPreloads()) return;
    TextureCache* cache = TextureCache::getInstance();
    std::vector<std::string> paths;
    for (const std::string& file : files) {
        std::string path = cache->keyFor(file);
        if (path.empty()) {
            logError("ImagePreloader: can not open file %s, skipped", file.c_str());
            continue;
        }
        // The insert also catches a file named twice in one list. This set belongs to the main
        // thread and needs no lock.
        if (cache->getTextureForKey(path) || !queued_.insert(path).second) continue;
        paths.push_back(path);
    }
    if (paths.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        toDecode_.insert(toDecode_.end(), paths.begin(), paths.end());
    }
    // The worker starts with the first files queued. A wake-up sent before it waits is not lost,
    // since work() checks the queue itself before sleeping.
    if (useWorker_ && !worker_) startWorker();
    wake_.notify_one();
}

// An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text) when its own
// threads end.
void ImagePreloader::startWorker() {
    worker_ = SDL_CreateThread(
        [](void* preloader) {
            static_cast<ImagePreloader*>(preloader)->work();
            return 0;
        },
        "ImagePreloader", this);
    if (worker_) return;
    logError("ImagePreloader: no worker thread (%s); decoding an image a frame instead", SDL_GetError());
    // From here on update() decodes the files already queued, one per call.
    useWorker_ = false;
}

ImagePreloader::Decoded ImagePreloader::decode(const std::string& path) {
    Decoded decoded;
    decoded.path = path;
    decoded.surface.reset(Texture2D::decodeImageFile(path, &decoded.problem));
    return decoded;
}

// The worker: touches nothing but the queues and the files it decodes.
void ImagePreloader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !toDecode_.empty(); });
        if (stopping_) return;
        std::string path = std::move(toDecode_.front());
        toDecode_.pop_front();
        // While being decoded, an image is in neither queue; this count keeps waitUntilDecoded()
        // from returning too early.
        ++decoding_;
        // Decoding runs unlocked, so that the main thread can queue and adopt meanwhile.
        lock.unlock();
        Decoded decoded = decode(path);
        lock.lock();
        --decoding_;
        decoded_.push_back(std::move(decoded));
        decodedOne_.notify_all();
    }
}

void ImagePreloader::waitUntilDecoded() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!worker_) return;
    decodedOne_.wait(lock, [this] { return stopping_ || (toDecode_.empty() && decoding_ == 0); });
}

// Blocks until the worker has left work(), at most for the image in hand. The lock must be
// released before the join, as the worker needs it to store its result and see the flag.
void ImagePreloader::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        toDecode_.clear();
    }
    wake_.notify_all();
    decodedOne_.notify_all();
    if (worker_) SDL_WaitThread(worker_, nullptr);
    worker_ = nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    // Reset after the join, so that a later preload() can start a new worker. The image finished
    // during the wait is dropped with decoded_.
    stopping_ = false;
    decoded_.clear();
    queued_.clear();
    toUpload_.clear();
}

// Files waiting, being decoded or decoded are all still in queued_, so this needs no lock.
bool ImagePreloader::isDone() const {
    return queued_.empty() && toUpload_.empty();
}

void ImagePreloader::update(SDL_Renderer* renderer) {
    if (isDone()) return;
    if (!useWorker_) decodeOneHere();
    adoptDecoded();
    if (renderer) {
        makeTextures(renderer);
    } else {
        // Without a renderer the list would never shrink, and isDone() would stay false.
        toUpload_.clear();
    }
}

void ImagePreloader::decodeOneHere() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (toDecode_.empty()) return;
        path = std::move(toDecode_.front());
        toDecode_.pop_front();
    }
    // An image loaded in the meantime is not decoded again. Its result has neither surface nor
    // problem, so adoptDecoded() takes the path off queued_ without logging.
    Decoded decoded =
        TextureCache::getInstance()->getTextureForKey(path) ? Decoded{path, nullptr, ""} : decode(path);
    std::lock_guard<std::mutex> lock(mutex_);
    decoded_.push_back(std::move(decoded));
}

void ImagePreloader::adoptDecoded() {
    std::vector<Decoded> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping keeps the lock short; the cache work below runs without it.
        done.swap(decoded_);
    }
    TextureCache* cache = TextureCache::getInstance();
    for (Decoded& decoded : done) {
        queued_.erase(decoded.path);
        if (decoded.surface) {
            if (cache->adoptImage(decoded.path, decoded.surface.release())) toUpload_.push_back(decoded.path);
        } else if (!decoded.problem.empty()) {
            logError("ImagePreloader: can not decode %s (%s), skipped", decoded.path.c_str(),
                     decoded.problem.c_str());
        }
    }
}

namespace {

// Counts 4 bytes a pixel, in 64 bits against overflow: 512x512 is exactly 1 << 20 bytes and counts
// as large.
bool isLarge(const Texture2D& texture) {
    return std::int64_t(texture.getPixelsWide()) * texture.getPixelsHigh() * 4 >=
           ImagePreloader::LARGE_TEXTURE_BYTES;
}

}  // namespace

// Textures in the order adopted, a band of rows at a time until the budget is spent; at least one band.
void ImagePreloader::makeTextures(SDL_Renderer* renderer) {
    Uint64 start = SDL_GetPerformanceCounter();
    // Milliseconds to counter ticks: 1 ms at 10,000,000 ticks a second is 10,000.
    auto budget = Uint64(uploadBudgetMs_ * double(SDL_GetPerformanceFrequency()) / 1000.0);
    TextureCache* cache = TextureCache::getInstance();
    bool worked = false;
    while (!toUpload_.empty()) {
        Texture2D* texture = cache->getTextureForKey(toUpload_.front());
        // Making a large texture can take milliseconds by itself (a window-sized one about 3 ms on a
        // software renderer): it begins a frame's share rather than being added to one.
        if (worked && texture && isLarge(*texture) && !texture->hasStartedSDLTextureFor(renderer)) return;
        // A texture no longer in the cache is passed over. An unfinished one stays in front, so
        // its next band follows in this call or the next.
        if (!texture || texture->uploadBand(renderer)) toUpload_.pop_front();
        worked = true;
        // Checked after the work, so even a budget of 0 makes progress every frame.
        if (SDL_GetPerformanceCounter() - start >= budget) return;
    }
}

}  // namespace engine
