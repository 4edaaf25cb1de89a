/*
 * Checks that images queued ahead of use are decoded, adopted into the texture cache during
 * frames, and uploaded to a renderer in portions. Each test runs twice, with decoding on a worker
 * thread and on the main thread, and expects the same outcome except where a test says otherwise.
 * A test queues names with preload, waits with waitUntilDecoded, then steps frames or calls update
 * until isDone. Tests that watch uploads call update with a software renderer of their own. The
 * preloader and cache are shared instances, so the fixture puts the preloader's settings back
 * after each test.
 */
#include <cstring>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::ImagePreloader;
using engine::Texture2D;
using engine::TextureCache;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;

// One way of decoding to run the tests in; name becomes the suffix of the test's name.
struct Mode {
    const char* name;
    bool worker;
};

class ImagePreloaderTest : public enginetest::EngineFixture, public ::testing::WithParamInterface<Mode> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        preloader()->setUseWorker(GetParam().worker);
        preloader()->setPreloadWhenHeadless(true);
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        EngineFixture::TearDown();
        // The preloader outlives the test, so worker use, headless preloading and the budget go
        // back to what other tests expect.
        preloader()->setUseWorker(true);
        preloader()->setPreloadWhenHeadless(false);
        preloader()->setUploadBudget(ImagePreloader::DEFAULT_UPLOAD_BUDGET_MS);
    }

    static ImagePreloader* preloader() { return ImagePreloader::getInstance(); }
    static TextureCache* cache() { return TextureCache::getInstance(); }
    // The key the cache files an image under.
    static std::string pathOf(const std::string& name) { return cache()->keyFor(name); }
    // Frames until everything queued is adopted (a worker's images once it has decoded them all).
    static void finish(int limit = 50) {
        // On the main thread decoding happens in the frames themselves, an image a frame, so the
        // loop does the work there. The limit makes a preload that never ends fail the caller's
        // isDone check instead of hanging.
        preloader()->waitUntilDecoded();
        for (int i = 0; i < limit && !preloader()->isDone(); ++i) director()->stepFrame();
    }
    int linesNaming(const std::string& name) const {
        int count = 0;
        // Adds 1 for a line that contains the name however often it occurs in it, so this counts
        // lines, not mentions.
        for (const std::string& line : logged) count += line.find(name) != std::string::npos;
        return count;
    }

    std::vector<std::string> logged;
};

// A PNG without an alpha channel, which decodes to another format than RGBA32.
bool writeOpaquePng(const std::string& path, int w, int h) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!image) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(image->pixels) + y * image->pitch;
        // Each byte depends on column and row, so shifted or swapped rows show up: byte 5 of row 2
        // is 7 * 5 + 13 * 2 = 61. Larger sums wrap at 256.
        for (int x = 0; x < 3 * w; ++x) row[x] = Uint8(7 * x + 13 * y);
    }
    bool saved = IMG_SavePNG(image, path.c_str()) == 0;
    SDL_FreeSurface(image);
    return saved;
}

// Formats must match too, since the bytes are compared raw. Only the width's worth of each row is
// compared, because the pitch may include padding with arbitrary contents.
bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(rowA, rowB, size_t(a->w) * a->format->BytesPerPixel) != 0) return false;
    }
    return true;
}

TEST_P(ImagePreloaderTest, PreloadedImagesAreLaterCacheHitsWithTheSynchronousLoadsPixels) {
    // The same 0.5 is passed to the direct load below; otherwise the content sizes could differ
    // although the pixels agree.
    director()->setContentScaleFactor(0.5f);
    std::vector<std::string> names = {writeImage("a.png", 40, 30, kRed, kGreen),
                                      writeImage("b.png", 7, 64, SDL_Color{0, 0, 255, 90}, kBlue)};
    ASSERT_TRUE(writeOpaquePng(dir().file("c.png"), 33, 17));
    names.push_back("c.png");

    preloader()->preload(names);
    // Holds in both modes: even an image the worker has already decoded is not in the cache until
    // a frame adopts it.
    EXPECT_EQ(cache()->getTextureCount(), 0u) << "adopted on the main thread, in a frame";
    finish();
    ASSERT_TRUE(preloader()->isDone());
    ASSERT_EQ(cache()->getTextureCount(), names.size());

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Texture2D* adopted = cache()->getTextureForKey(pathOf(name));
        ASSERT_NE(adopted, nullptr);
        // The same pointer shows a cache hit; a fresh load would give another texture. The
        // unchanged count after the loop confirms it.
        EXPECT_EQ(cache()->addImage(name), adopted);
        engine::RefPtr<Texture2D> loaded = Texture2D::createWithImageFile(pathOf(name), 0.5f);
        ASSERT_NE(loaded.get(), nullptr);
        EXPECT_TRUE(samePixels(adopted->getSurface(), loaded->getSurface()));
        EXPECT_EQ(adopted->getContentSize(), loaded->getContentSize());
        EXPECT_EQ(adopted->getPath(), loaded->getPath());
    }
    EXPECT_EQ(cache()->getTextureCount(), names.size());
    EXPECT_TRUE(logged.empty());
}

TEST_P(ImagePreloaderTest, MissingCorruptAndRepeatedEntriesAreLoggedOnceAndSkipped) {
    writeImage("a.png", 8, 8, kRed);
    // A correct PNG signature followed by junk, so the file looks like a PNG and fails only on
    // decoding.
    writeText("corrupt.png", "\x89PNG\r\n\x1a\n not really");
    writeText("empty.png", "");

    preloader()->preload({"a.png", "missing.png", "corrupt.png", "a.png", "empty.png"});
    finish();
    EXPECT_TRUE(preloader()->isDone());
    // Of five entries only a.png yields a texture. Its repeat adds neither a texture nor a log
    // line, which leaves one line for each of the three bad files.
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_NE(cache()->getTextureForKey(pathOf("a.png")), nullptr);
    EXPECT_EQ(linesNaming("missing.png"), 1);
    EXPECT_EQ(linesNaming("corrupt.png"), 1);
    EXPECT_EQ(linesNaming("empty.png"), 1);
    EXPECT_EQ(logged.size(), 3u);

    // Asked for later, a spoiled image fails as it always did.
    EXPECT_EQ(cache()->addImage("corrupt.png"), nullptr);
    EXPECT_EQ(linesNaming("can not open file " + pathOf("corrupt.png")), 1);
}

TEST_P(ImagePreloaderTest, AnImageAskedForBeforeItIsAdoptedLoadsAtOnceAndKeepsItsTexture) {
    writeImage("a.png", 16, 16, kRed);
    writeImage("b.png", 16, 16, kGreen);
    preloader()->preload({"a.png", "b.png"});
    // No frame has run since preload, so the cache holds nothing yet and has to load the image
    // itself.
    Texture2D* asked = cache()->addImage("b.png");
    ASSERT_NE(asked, nullptr);
    finish();
    EXPECT_TRUE(preloader()->isDone());
    // Callers may hold the pointer from addImage, so the preloaded copy must not take its place in
    // the cache.
    EXPECT_EQ(cache()->getTextureForKey(pathOf("b.png")), asked);
    EXPECT_EQ(cache()->getTextureCount(), 2u);
}

// Stopping, directly or through the director's reset, waits for the image under way and leaves nothing
// behind (the sanitizer build checks for leaks); a later preload starts afresh.
TEST_P(ImagePreloaderTest, StoppingMidPreloadJoinsAndDropsTheRest) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back(writeImage("big" + std::to_string(i) + ".png", 300, 300, kRed));
    {
        // A preloader of its own, destroyed at the end of this block with its queue unfinished, so
        // that the destructor does the stopping.
        ImagePreloader own;
        own.setUseWorker(GetParam().worker);
        own.setPreloadWhenHeadless(true);
        own.preload(names);
    }
    preloader()->preload(names);
    // One frame lets some images be adopted before the reset, which must then clear those as well
    // as the ones still queued.
    director()->stepFrame();
    director()->reset();
    EXPECT_TRUE(preloader()->isDone());
    EXPECT_EQ(cache()->getTextureCount(), 0u);

    preloader()->preload({names[0]});
    finish();
    EXPECT_TRUE(preloader()->isDone());
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

// A software renderer drawing into a w x h surface, standing in for a window's.
struct SoftwareTarget {
    SoftwareTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~SoftwareTarget() {
        // Must come before the renderer is destroyed: SDL frees a renderer's textures along with
        // it, and a Texture2D would be left holding dead pointers.
        Texture2D::forgetRenderer(renderer);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // Declared before renderer because members are initialised in declaration order and the
    // renderer is created from this surface.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

TEST_P(ImagePreloaderTest, TexturesAreMadeWithinTheBudgetAtLeastOneAFrame) {
    std::vector<std::string> names;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        names.push_back(writeImage(name, 32, 32, kRed));
    SoftwareTarget target(64, 64);
    ASSERT_NE(target.renderer, nullptr);
    auto made = [&] {
        int count = 0;
        for (const std::string& name : names) {
            Texture2D* texture = cache()->getTextureForKey(pathOf(name));
            // An image not yet adopted has no texture under its key and counts as 0.
            count += texture && texture->hasSDLTextureFor(target.renderer);
        }
        return count;
    };

    // A budget of zero still lets one texture through per frame, so the preload always moves on.
    // Four images give 1, 2, 3, 4, and the last two frames show that nothing more happens.
    preloader()->setUploadBudget(0);
    preloader()->preload(names);
    preloader()->waitUntilDecoded();
    std::vector<int> madeAfterEachFrame;
    for (int frame = 0; frame < 6; ++frame) {
        preloader()->update(target.renderer);
        madeAfterEachFrame.push_back(made());
    }
    EXPECT_EQ(madeAfterEachFrame, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    EXPECT_TRUE(preloader()->isDone());

    writeImage("e.png", 32, 32, kRed);
    writeImage("f.png", 32, 32, kRed);
    names = {"e.png", "f.png"};
    preloader()->setUploadBudget(1000);
    preloader()->preload(names);
    preloader()->waitUntilDecoded();
    // On the main thread the decoding itself goes an image a frame.
    if (!GetParam().worker) preloader()->update(target.renderer);
    // With the worker this is the first update and adopts both images; on the main thread it is
    // the second and brings the second image.
    preloader()->update(target.renderer);
    EXPECT_EQ(made(), 2) << "a generous budget makes every adopted texture in one frame";
}

// However generous the budget, a large texture is made first in a frame of its own: making it alone can take
// a frame's share.
TEST_P(ImagePreloaderTest, ALargeTextureIsMadeFirstInItsFrame) {
    if (!GetParam().worker) GTEST_SKIP() << "decoding on the main thread already goes an image a frame";
    const std::vector<std::string> names = {writeImage("small.png", 32, 32, kRed),
                                            writeImage("large.png", 512, 512, kRed),
                                            writeImage("after.png", 32, 32, kRed)};
    SoftwareTarget target(64, 64);
    ASSERT_NE(target.renderer, nullptr);
    preloader()->setUploadBudget(1000);
    preloader()->preload(names);
    preloader()->waitUntilDecoded();
    auto started = [&](const std::string& name) {
        // The lookup is dereferenced unchecked, so the first update must already have adopted all
        // three images, including those whose textures it leaves for later.
        return cache()->getTextureForKey(pathOf(name))->hasStartedSDLTextureFor(target.renderer);
    };
    preloader()->update(target.renderer);
    EXPECT_TRUE(started("small.png"));
    // The large texture is second in the queue, and the small one has already used this frame, so
    // it waits despite the budget left. In the next frame it goes first.
    EXPECT_FALSE(started("large.png"));
    preloader()->update(target.renderer);
    EXPECT_TRUE(started("large.png"));
    EXPECT_TRUE(started("after.png")) << "small ones follow a large one in the same frame";
}

// 3000 rows of 256 bytes go up in three bands of a quarter megabyte; drawn before the last, the texture is
// completed first and shows every row where it belongs.
TEST_P(ImagePreloaderTest, ATallImageGoesUpInBandsAndADrawCompletesIt) {
    ASSERT_TRUE(writeOpaquePng(dir().file("tall.png"), 64, 3000));
    // As large as the image, so the copy below is one to one and can be compared pixel by pixel.
    SoftwareTarget target(64, 3000);
    ASSERT_NE(target.renderer, nullptr);
    // With no budget each update sends a single band. A quarter megabyte holds 262144 / 256 = 1024
    // rows, so the bands are 1024, 1024 and 952 rows, and two updates leave the last one
    // outstanding.
    preloader()->setUploadBudget(0);
    preloader()->preload({"tall.png"});
    preloader()->waitUntilDecoded();
    preloader()->update(target.renderer);
    Texture2D* tall = cache()->getTextureForKey(pathOf("tall.png"));
    ASSERT_NE(tall, nullptr);
    EXPECT_FALSE(tall->hasSDLTextureFor(target.renderer));
    preloader()->update(target.renderer);
    EXPECT_FALSE(tall->hasSDLTextureFor(target.renderer));

    // Asking for the SDL texture in order to draw it is what sends the remaining rows.
    ASSERT_EQ(SDL_RenderCopy(target.renderer, tall->getSDLTexture(target.renderer), nullptr, nullptr), 0);
    // SDL may batch drawing commands; the flush makes sure the copy has reached the surface before
    // its pixels are read.
    SDL_RenderFlush(target.renderer);
    EXPECT_TRUE(tall->hasSDLTextureFor(target.renderer));
    EXPECT_TRUE(samePixels(target.surface, tall->getSurface()));
    // The draw finished the texture behind the preloader's back; one more update lets it find
    // nothing left to send and become done.
    preloader()->update(target.renderer);
    EXPECT_TRUE(preloader()->isDone());
}

TEST_P(ImagePreloaderTest, AHeadlessRunDecodesNothingAheadUnlessAsked) {
    writeImage("a.png", 8, 8, kRed);
    preloader()->setPreloadWhenHeadless(false);
    EXPECT_FALSE(preloader()->acceptsPreloads());
    preloader()->preload({"a.png"});
    // Must return even though nothing was queued, rather than wait for a decode that will not
    // come.
    preloader()->waitUntilDecoded();
    director()->stepFrames(3);
    EXPECT_TRUE(preloader()->isDone());
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    preloader()->setPreloadWhenHeadless(true);
    EXPECT_TRUE(preloader()->acceptsPreloads());
}

INSTANTIATE_TEST_SUITE_P(Decoding, ImagePreloaderTest,
                         ::testing::Values(Mode{"OnAWorker", true}, Mode{"OnTheMainThread", false}),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             // Appended to each test's name, so it may hold only letters, digits
                             // and underscores, for example OnAWorker.
                             return std::string(info.param.name);
                         });

}  // namespace
