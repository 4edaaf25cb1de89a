/*
 * Checks through the count of kept label renders how texts made ahead are spread over frames, and
 * that a director reset ends the work. Each test sets a budget, queues texts and steps frames by
 * hand.
 */
#include "WidgetFixture.h"
#include "engine/ImagePreloader.h"
#include "engine/TextPreloader.h"

using namespace engine;

namespace {

class TextPreloaderTest : public WidgetFixture {
  protected:
    void TearDown() override {
        // The preloaders are singletons, so changed settings would carry over into the next test.
        TextPreloader::getInstance()->setBudget(TextPreloader::DEFAULT_BUDGET_MS);
        ImagePreloader::getInstance()->setPreloadWhenHeadless(false);
        ImagePreloader::getInstance()->setUseWorker(true);
        WidgetFixture::TearDown();
    }
    static std::size_t kept() { return LabelRasterizer::getInstance()->keptRenderCount(); }
};

// Texts wait until the images preloaded ahead are made, then go a budget's worth a frame, one at least.
TEST_F(TextPreloaderTest, TextsFollowTheImagesAFewAFrame) {
    ImagePreloader* images = ImagePreloader::getInstance();
    images->setPreloadWhenHeadless(true);
    // Without a worker thread the frame counts below don't hang on thread timing.
    images->setUseWorker(false);
    images->preload({writePng("a.png", 8, 8, {255, 0, 0, 255}), writePng("b.png", 8, 8, {0, 255, 0, 255})});
    TextPreloader* texts = TextPreloader::getInstance();
    texts->setBudget(0);
    texts->preload({{"1", fontPath(), 40}, {"2", fontPath(), 40}, {"CHAPTER 1", fontPath(), 32}});
    // Frame 1 goes to the images, frames 2 to 4 add one text each, and frame 5 shows the count
    // staying at 3.
    const std::size_t expected[] = {0, 1, 2, 3, 3};
    for (std::size_t keptAfter : expected) {
        director()->stepFrame();
        EXPECT_EQ(kept(), keptAfter);
    }
    EXPECT_TRUE(texts->isDone());

    texts->setBudget(1000);
    texts->preload({{"3", fontPath(), 40}, {"4", fontPath(), 40}});
    director()->stepFrame();
    // Both new texts fit one frame's budget: 3 + 2.
    EXPECT_EQ(kept(), 5u);
}

TEST_F(TextPreloaderTest, StoppingDropsTheTextsLeft) {
    TextPreloader* texts = TextPreloader::getInstance();
    // A zero budget holds the frame to one text, so the reset comes with work still queued.
    texts->setBudget(0);
    texts->preload({{"1", fontPath(), 40}, {"2", fontPath(), 40}});
    director()->stepFrame();
    director()->reset();
    EXPECT_TRUE(texts->isDone());
    EXPECT_EQ(kept(), 0u);
}

}  // namespace
