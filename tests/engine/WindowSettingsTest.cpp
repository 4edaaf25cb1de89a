/*
 * Checks how the window's size and fullscreen state are written to a small text file, read back
 * and used for the next run. The first tests take the parsing and the fitting of the 640 x 960
 * design shape on their own. The last starts three applications in turn on one folder and looks at
 * the file after each has finished.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "LaunchingApplication.h"
#include "engine/Engine.h"
#include "engine/WindowSettings.h"
#include "support/TempDir.h"

namespace {

using engine::WindowSettings;

TEST(WindowSettings, ReadsOnlyItsOwnForm) {
    TempDir dir;
    struct Case {
        std::string text;
        int width, height;
        bool fullscreen;
    };
    // One malformed part refuses the whole line: the result is 0, 0 and false, with no good half
    // kept. The newline at the end may be missing.
    const Case cases[] = {
        {"540x810 windowed\n", 540, 810, false},
        {"1200x900 fullscreen", 1200, 900, true},
        {"", 0, 0, false},
        {"540x810", 0, 0, false},
        {"540x810 maximised\n", 0, 0, false},
        {"540 810 windowed\n", 0, 0, false},
        {"0x810 windowed\n", 0, 0, false},
        {"540x99999 windowed\n", 0, 0, false},
        {"540x810 windowed extra\n", 0, 0, false},
        {"-540x810 windowed\n", 0, 0, false},
    };
    // Whatever load prints about refused lines is kept out of the test output and not compared.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        ASSERT_TRUE(dir.write("window", c.text));
        WindowSettings read = WindowSettings::load(dir.file("window"));
        EXPECT_EQ(read.width, c.width) << c.text;
        EXPECT_EQ(read.height, c.height) << c.text;
        EXPECT_EQ(read.fullscreen, c.fullscreen) << c.text;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(WindowSettings::load(dir.file("missing")).kept());
    EXPECT_TRUE((WindowSettings{700, 500, true}).save(dir.file("window")));
    EXPECT_EQ(dir.read("window"), "700x500 fullscreen\n");
}

TEST(WindowSettings, DesignShapeFitsInsideAnyWindow) {
    struct Case {
        int width, height, frameWidth, frameHeight;
    };
    // For 500 x 600, full width would need a height of 500 * 960 / 640 = 750, too much, so height
    // rules and the width is 600 * 640 / 960 = 400. At width 301 the height 451.5 is cut to 451,
    // and 1 x 1 shows that a side does not fall to 0.
    for (const Case& c : {Case{640, 960, 640, 960}, Case{500, 600, 400, 600}, Case{1000, 300, 200, 300},
                          Case{301, 1000, 301, 451}, Case{1, 1, 1, 1}}) {
        int w = 0, h = 0;
        engine::fitShape(c.width, c.height, 640, 960, &w, &h);
        EXPECT_EQ(w, c.frameWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.frameHeight) << c.width << "x" << c.height;
    }
}

// A windowed run keeps its window's size and fullscreen state beside the progress file for the next run,
// whose frame is then the largest portrait that fits in that window.
TEST(WindowSettings, WindowComesBackAsItWasLeft) {
    TempDir dir;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::Director* director = engine::Director::getInstance();
    director->setDesignSize(engine::Size(640, 960));
    {
        LaunchingApplication first;
        if (!first.start({false, 2, 0, 0})) GTEST_SKIP() << "no dummy video driver";
        director->getOpenGLView()->setWindowSize(500, 600);
        director->getOpenGLView()->setFullscreen(true);
        first.frame();
        first.finish();
    }
    EXPECT_EQ(dir.read("window"), "500x600 fullscreen\n");
    {
        LaunchingApplication second;
        // With 0 x 0 given, the kept size is used. The window is 500 x 600 again once it leaves
        // fullscreen, since the file holds the windowed size.
        ASSERT_TRUE(second.start({false, 2, 0, 0}));
        EXPECT_EQ(second.getFrameWidth(), 400);
        EXPECT_EQ(second.getFrameHeight(), 600);
        engine::GLView* view = director->getOpenGLView();
        EXPECT_TRUE(view->isFullscreen());
        view->setFullscreen(false);
        int width = 0, height = 0;
        SDL_GetWindowSize(view->getWindow(), &width, &height);
        EXPECT_EQ(width, 500);
        EXPECT_EQ(height, 600);
        second.finish();
    }
    EXPECT_EQ(dir.read("window"), "500x600 windowed\n");
    {
        // A size given for one run is not kept.
        LaunchingApplication sized;
        ASSERT_TRUE(sized.start({false, 1, 320, 480}));
        sized.finish();
    }
    EXPECT_EQ(dir.read("window"), "500x600 windowed\n");
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
