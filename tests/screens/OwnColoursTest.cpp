#include <SDL_image.h>

#include <algorithm>

#include "ScreenFixture.h"
#include "app/GameManager.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "host/adTimeLayer.h"
#include "support/FramePixels.h"

namespace {

// How an image drawn at its own size, centred on a design point, came out in the frame.
struct Comparison {
    int compared = 0;
    int differing = 0;
    SDL_Color expected{}, shown{};  // the first difference
};

bool sameColour(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

bool flatAround(const SDL_Surface* image, int x, int y) {
    SDL_Color own = pixelAt(image, x, y);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        SDL_Color next = pixelAt(image, x + dx, y + dy);
        if (std::abs(next.a - own.a) > 2 || !sameColour(next, own, 2)) return false;
    }
    return true;
}

// The image's pixel blended over the background with ordinary alpha blending.
SDL_Color over(SDL_Color own, SDL_Color background) {
    auto mix = [&](int image, int under) {
        return Uint8((image * own.a + under * (255 - own.a) + 127) / 255);
    };
    return {mix(own.r, background.r), mix(own.g, background.g), mix(own.b, background.b), 255};
}

// Compares the image's visible pixels in flat areas (within 2 of their four neighbours, so filtering can
// hardly change them), blended over the background, with the frame's pixels where they are drawn.
Comparison compareImage(const SDL_Surface* frame, const std::string& file, engine::Vec2 centre,
                        SDL_Color background) {
    Comparison result;
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
    Pixels loaded(IMG_Load(path.c_str()));
    if (!loaded) return result;
    Pixels image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const int w = image->w, h = image->h;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            SDL_Color own = pixelAt(image.get(), x, y);
            if (own.a < 64 || !flatAround(image.get(), x, y)) continue;
            SDL_Color expected = over(own, background);
            SDL_Color shown = designPixel(frame, centre.x - 0.5f * float(w) + float(x) + 0.5f,
                                          centre.y + 0.5f * float(h) - float(y) - 0.5f);
            ++result.compared;
            if (sameColour(shown, expected, 4)) continue;
            if (result.differing++ == 0) {
                result.expected = expected;
                result.shown = shown;
            }
        }
    }
    return result;
}

std::string describeFirst(const Comparison& c) {
    auto text = [](SDL_Color p) {
        return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
    };
    return std::to_string(c.differing) + " of " + std::to_string(c.compared) + " differ, first " +
           text(c.expected) + " shown as " + text(c.shown);
}

class OwnColoursTest : public ScreenTest {};

// The splash's light grey background leaves its picture and its texts in their own colours.
TEST_F(OwnColoursTest, SplashPictureAndTextsOverTheGreyBackground) {
    ASSERT_NE(show(splashLayer::scene()), nullptr);
    Pixels frame = captureFrame(dir().file("splash.png"));
    ASSERT_TRUE(frame);
    Comparison picture =
        compareImage(frame.get(), "Default.png", engine::Vec2(0.5f * win().width, 0.5f * win().height),
                     SDL_Color{235, 235, 235, 255});
    EXPECT_GT(picture.compared, 10000);
    // A few edge pixels may be sampled from their neighbour; a tint changes them all.
    EXPECT_LT(picture.differing * 100, picture.compared) << describeFirst(picture);
    // The darkest pixel of the version line, bottom right, is the text's own grey.
    int darkest = 255;
    for (int y = frame->h - 40; y < frame->h; ++y) {
        for (int x = frame->w / 2; x < frame->w; ++x)
            darkest = std::min<int>(darkest, pixelAt(frame.get(), x, y).r);
    }
    EXPECT_NEAR(darkest, 100, 3);
}

// The black layer before an interstitial shows its notice as drawn, in both languages.
TEST_F(OwnColoursTest, InterstitialNoticeOverTheBlackLayer) {
    struct Case {
        engine::LanguageType language;
        const char* image;
    };
    for (const Case& c : {Case{engine::LanguageType::ENGLISH, "adtime.png"},
                          Case{engine::LanguageType::CHINESE, "adtime-cn.png"}}) {
        SCOPED_TRACE(c.image);
        language.setCurrentLanguage(c.language);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* screen = engine::Layer::create();
        scene->addChild(screen);
        show(scene);
        GameManager::sharedGameManager()->showITWrapper(1, screen);
        frames(10);
        ASSERT_EQ(screen->getChildrenCount(), 1u);
        ASSERT_TRUE(screen->getChildren().front()->isVisible());
        Pixels frame = captureFrame(dir().file("interstitial.png"));
        ASSERT_TRUE(frame);
        Comparison notice =
            compareImage(frame.get(), c.image, engine::Vec2(0.5f * win().width, 0.5f * win().height),
                         SDL_Color{0, 0, 0, 255});
        // The notice's text is white: black on the black layer it would not be seen at all.
        EXPECT_GT(notice.compared, 100);
        EXPECT_LT(notice.differing * 100, notice.compared) << describeFirst(notice);
        EXPECT_TRUE(sameColour(designPixel(frame.get(), 10, 10), SDL_Color{0, 0, 0, 255}, 0));
    }
}

}  // namespace
