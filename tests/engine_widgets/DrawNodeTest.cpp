/*
 * Checks DrawNode's shapes by drawing them on black, capturing the frame and testing the colour at
 * chosen design coordinates. The probes keep some distance from the outer edges of the shapes, so
 * blended edge pixels don't decide a result.
 */
#include "WidgetFixture.h"

using namespace engine;

namespace {

class DrawNodeTest : public WidgetFixture {
  protected:
    // The two colour tests leave a gap: a half-covered red pixel, with r near 128, is neither red
    // nor black and fails both.
    static bool isRed(SDL_Color c) { return c.r > 200 && c.g < 40 && c.b < 40; }
    static bool isBlack(SDL_Color c) { return c.r < 20 && c.g < 20 && c.b < 20; }
};

TEST_F(DrawNodeTest, SegmentCoversItsRadiusAndRoundEndsAtAnyFrameSize) {
    // At 320 wide one pixel covers two design units, and the same probes must still hold.
    for (int width : {640, 320}) {
        startDirector(width, width * 3 / 2);
        addBlackBackdrop();
        DrawNode* node = DrawNode::create();
        node->drawSegment(Vec2(100, 200), Vec2(500, 200), 10, Color4F(1, 0, 0, 1));
        scene_->addChild(node);
        Pixels frame = capture();
        ASSERT_TRUE(frame);
        // The segment covers y 190 to 210 and, with its ends, x 90 to 510. (91, 209) is 12.7 from
        // the end point: outside a round end of radius 10, but inside a square one.
        struct Probe {
            float x, y;
            bool red;
        } probes[] = {
            {300, 200, true}, {300, 207, true}, {300, 193, true}, {300, 214, false}, {300, 186, false},
            {93, 200, true},  {507, 200, true}, {86, 200, false}, {514, 200, false}, {91, 209, false},
        };
        for (const Probe& p : probes) {
            SDL_Color c = designPixel(frame.get(), p.x, p.y);
            EXPECT_EQ(isRed(c), p.red) << width << " at " << p.x << "," << p.y;
            if (!p.red) {
                EXPECT_TRUE(isBlack(c)) << width << " at " << p.x << "," << p.y;
            }
        }
    }
}

TEST_F(DrawNodeTest, PolygonDotAndLineLandWhereDrawn) {
    addBlackBackdrop();
    DrawNode* node = DrawNode::create();
    const Vec2 square[] = {Vec2(100, 600), Vec2(300, 600), Vec2(300, 800), Vec2(100, 800)};
    node->drawPolygon(square, 4, Color4F(0, 1, 0, 1), 8, Color4F(0, 0, 1, 1));
    node->drawDot(Vec2(500, 700), 30, Color4F(1, 0, 0, 1));
    node->drawLine(Vec2(0, 100.5f), Vec2(640, 100.5f), Color4F(1, 1, 1, 1));
    // Everything drawn moves up by 10, so shapes centred on y 700 are probed at 710 and the line
    // at 110.5.
    node->setPosition(0, 10);
    scene_->addChild(node);
    Pixels frame = capture();
    ASSERT_TRUE(frame);
    SDL_Color fill = designPixel(frame.get(), 200, 710);
    SDL_Color border = designPixel(frame.get(), 100, 710);
    EXPECT_TRUE(fill.g > 200 && fill.r < 40 && fill.b < 40);
    EXPECT_TRUE(border.b > 200 && border.r < 40 && border.g < 40);
    EXPECT_TRUE(isBlack(designPixel(frame.get(), 90, 710)));
    // The dot reaches 30 from its centre at x 500, so 520 is inside and 535 outside.
    EXPECT_TRUE(isRed(designPixel(frame.get(), 520, 710)));
    EXPECT_TRUE(isBlack(designPixel(frame.get(), 535, 710)));
    EXPECT_TRUE(isBright(designPixel(frame.get(), 320, 110.5f)));
    EXPECT_TRUE(isBlack(designPixel(frame.get(), 320, 113)));

    node->setOpacity(0);
    frame = capture();
    EXPECT_TRUE(isBlack(designPixel(frame.get(), 200, 710)));
    // Opacity is put back first, so that the empty frame below is the work of clear().
    node->setOpacity(255);
    node->clear();
    EXPECT_EQ(node->getVertexCount(), 0u);
    frame = capture();
    EXPECT_TRUE(isBlack(designPixel(frame.get(), 520, 710)));
}

}  // namespace
