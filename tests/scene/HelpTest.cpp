#include "SceneFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

class HelpTest : public SceneTest {};

// The pointer rests 2 s at the start of the demonstrated gesture, then moves along it; the first touch fades
// every overlay out in 0.5 s.
TEST_F(HelpTest, OverlaysDemonstrateAndFadeAtTheFirstTouch) {
    const Vec2 pos(320, 480);
    // help1.png is 64 x 80; help2.png 240 wide, help3.png 220 wide.
    const Vec2 pointerOffset(-32, -40);
    struct Case {
        const char* what;
        void (mainSceneLayer::*show)(Vec2);
        std::vector<std::pair<float, Vec2>> pointer;
    };
    const Case cases[] = {
        {"cut",
         &mainSceneLayer::showHelpCut,
         {{1.9f, Vec2(200, 480) + pointerOffset}, {3.1f, Vec2(440, 480) + pointerOffset}}},
        {"drag",
         &mainSceneLayer::showHelpDrag,
         {{1.9f, pos + pointerOffset},
          {3.0f, Vec2(210, 480) + pointerOffset},
          {5.1f, Vec2(430, 480) + pointerOffset}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedLevel* level = play([&](ScriptedLevel& l) { (l.*c.show)(pos); });
        ASSERT_NE(level->helpPointer, nullptr);
        engine::Sprite* path = level->helpCutPath ? level->helpCutPath : level->helpDragPath;
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getColor(), engine::Color3B(252, 122, 36));
        EXPECT_EQ(path->getPosition(), pos);
        float elapsed = 0;
        for (const auto& [time, expected] : c.pointer) {
            seconds(time - elapsed);
            elapsed = time;
            EXPECT_NEAR(level->helpPointer->getPositionX(), expected.x, 1.0f) << "at " << time << " s";
            EXPECT_NEAR(level->helpPointer->getPositionY(), expected.y, 1e-3) << "at " << time << " s";
        }
        touch(TouchPhase::BEGAN, Vec2(100, 100));
        touch(TouchPhase::ENDED, Vec2(100, 100));
        seconds(0.5f);
        EXPECT_EQ(level->helpPointer->getOpacity(), 0);
        EXPECT_EQ(path->getOpacity(), 0);
        EXPECT_EQ(path->getParent(), level);
    }
}

// The tilt picture is the localized image, still, in the middle of the demonstration.
TEST_F(HelpTest, TiltPictureStands) {
    ScriptedLevel* level = play([](ScriptedLevel& l) { l.showHelpTilt(Vec2(320, 300)); });
    ASSERT_NE(level->helpTiltImage, nullptr);
    seconds(3);
    EXPECT_EQ(level->helpTiltImage->getPosition(), Vec2(320, 300));
    EXPECT_EQ(level->helpTiltImage->getLocalZOrder(), 90);
}

}  // namespace
