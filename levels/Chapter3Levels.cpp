/*
 * Builds levels 17 to 24 by placing sprites at hand-picked points of the level frame. Positions
 * are fractions of the frame, with y growing upwards, so a height of 0.1 is near the bottom and
 * 0.85 near the top. Each createLevel first makes a rope point or slider, then the orange at the
 * same position, then the rope between them, because createRope needs both pointers. The
 * destination, obstacles and rewards follow, and the background number is set last. The methods
 * share no state with one another, so a change to one level leaves the others as they are.
 */
#include "levels/LevelClasses.h"
#include "levels/LevelScript.h"

void particleLevel17::createLevel() {
    Box2DSprite* slider = addSteady2(levelFramePoint(0.5f, 0.5f), rail::BOARD9, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.5f));
    // The rope is given the same point as its holder, so moving the start means changing three
    // positions together: slider, orange and rope.
    createRope(levelFramePoint(0.5f, 0.5f), slider, hero);
    addDestination(levelFramePoint(0.5f, 0.1f));
    // The four points form a ring around the start, and each kind names the direction of the next
    // one clockwise: LEFT at the bottom leads to the left point, UP there to the top, RIGHT to the
    // right and DOWN back to the bottom. Swapping two kinds breaks that circuit.
    addSteady(levelFramePoint(0.5f, 0.3f), point::LEFT);
    addSteady(levelFramePoint(0.15f, 0.5f), point::UP);
    addSteady(levelFramePoint(0.5f, 0.7f), point::RIGHT);
    addSteady(levelFramePoint(0.85f, 0.5f), point::DOWN);
    addReward(levelFramePoint(0.15f, 0.7f));
    addReward(levelFramePoint(0.85f, 0.7f));
    addReward(levelFramePoint(0.15f, 0.3f));
    addReward(levelFramePoint(0.85f, 0.3f));
    // The number goes with the place of the destination: levels that finish at (0.5, 0.1) use 1
    // and those that finish at (0.5, 0.85) use 2. Check it when moving a destination.
    backgroundNumber = 1;
}

void particleLevel18::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.5f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.5f));
    createRope(levelFramePoint(0.5f, 0.5f), anchor, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady2(levelFramePoint(0.3f, 0.7f), rail::BOARD9, point::LEFT);
    addSteady2(levelFramePoint(0.7f, 0.65f), rail::BOARD9, point::RIGHT);
    addSteady(levelFramePoint(0.2f, 0.55f), point::DOWN);
    addSteady(levelFramePoint(0.8f, 0.5f), point::DOWN);
    // This is the level's one UP point, straight below a destination that lies above the start.
    addSteady(levelFramePoint(0.5f, 0.1f), point::UP);
    addReward(levelFramePoint(0.9f, 0.5f));
    addReward(levelFramePoint(0.35f, 0.35f));
    addReward(levelFramePoint(0.65f, 0.35f));
    addReward(levelFramePoint(0.1f, 0.55f));
    backgroundNumber = 2;
}

void particleLevel19::createLevel() {
    Box2DSprite* slider = addSteady2(levelFramePoint(0.5f, 0.9f), rail::BOARD9, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.9f));
    createRope(levelFramePoint(0.5f, 0.9f), slider, hero);
    addDestination(levelFramePoint(0.5f, 0.1f));
    Box2DSprite* leftSlider = addSteady3(levelFramePoint(0.3f, 0.5f), rail::BOARD6, point::PLAIN);
    // The count is set through the returned pointer, which is why these two sliders are kept in
    // variables while other obstacles drop theirs. Both get 24, so the left and right sides match.
    setRopeSegmentCount(leftSlider, 24);
    Box2DSprite* rightSlider = addSteady3(levelFramePoint(0.7f, 0.5f), rail::BOARD6, point::PLAIN);
    setRopeSegmentCount(rightSlider, 24);
    addReward(levelFramePoint(0.4f, 0.65f));
    addReward(levelFramePoint(0.6f, 0.5f));
    addReward(levelFramePoint(0.4f, 0.35f));
    backgroundNumber = 1;
}

void particleLevel20::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.9f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.9f));
    createRope(levelFramePoint(0.5f, 0.9f), anchor, hero);
    addDestination(levelFramePoint(0.5f, 0.1f));
    // The DOWN slider at 0.63 and the UP slider at 0.23 enclose the two side sliders, which sit at
    // the midpoint: (0.63 + 0.23) / 2 = 0.43. Shift all four together to keep the layout even.
    addSteady2(levelFramePoint(0.5f, 0.63f), rail::BOARD9, point::DOWN);
    addSteady3(levelFramePoint(0.3f, 0.43f), rail::BOARD5, point::PLAIN);
    addSteady3(levelFramePoint(0.7f, 0.43f), rail::BOARD5, point::PLAIN);
    addSteady2(levelFramePoint(0.5f, 0.23f), rail::BOARD9, point::UP);
    addReward(levelFramePoint(0.3f, 0.71f));
    addReward(levelFramePoint(0.7f, 0.71f));
    addReward(levelFramePoint(0.15f, 0.26f));
    addReward(levelFramePoint(0.85f, 0.26f));
    backgroundNumber = 1;
}

void particleLevel21::createLevel() {
    Box2DSprite* upSliderArrow = addSteady2(levelFramePoint(0.25f, 0.3f), rail::BOARD9, point::UP);
    Box2DSprite* hero = addRole(levelFramePoint(0.25f, 0.3f));
    createRope(levelFramePoint(0.25f, 0.3f), upSliderArrow, hero);
    addDestination(levelFramePoint(0.2f, 0.85f));
    addSteady2(levelFramePoint(0.5f, 0.7f), rail::BOARD9, point::UP);
    addSteady(levelFramePoint(0.45f, 0.1f), point::RIGHT);
    addSteady3(levelFramePoint(0.9f, 0.5f), rail::BOARD5, point::LEFT);
    // The horizontal spike takes its span in half frame widths and the vertical one below in half
    // frame heights. The helper has to match the axis of movement, or the span would scale with
    // the wrong side of the frame.
    addNail3(levelFramePoint(0.25f, 0.5f), halfFrameWidths(0.15f), slide::START_LEFT, 2.0f);
    addNail2(levelFramePoint(0.6f, 0.5f), halfFrameHeights(0.1f), slide::VERTICAL, 2.0f);
    addReward(levelFramePoint(0.65f, 0.2f));
    addReward(levelFramePoint(0.5f, 0.5f));
    addReward(levelFramePoint(0.8f, 0.85f));
    backgroundNumber = 4;
}

void particleLevel22::createLevel() {
    Box2DSprite* slider = addSteady2(levelFramePoint(0.5f, 0.5f), rail::BOARD9, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.5f));
    createRope(levelFramePoint(0.5f, 0.5f), slider, hero);
    addDestination(levelFramePoint(0.5f, 0.1f));
    addBoard3(levelFramePoint(0.5f, 0.9f), halfFrameWidths(0.25f), 5.0f);
    // This point and the next mirror each other through the centre: (0.3, 0.15) becomes (1 - 0.3,
    // 1 - 0.15) = (0.7, 0.85), with UP turned into DOWN.
    addSteady(levelFramePoint(0.3f, 0.15f), point::UP);
    addSteady(levelFramePoint(0.7f, 0.85f), point::DOWN);
    addNail3(levelFramePoint(0.5f, 0.25f), halfFrameWidths(0.2f), slide::START_LEFT, 3.0f);
    addNail3(levelFramePoint(0.5f, 0.75f), halfFrameWidths(0.2f), slide::START_LEFT, 3.0f);
    addReward(levelFramePoint(0.7f, 0.35f));
    addReward(levelFramePoint(0.5f, 0.65f));
    addReward(levelFramePoint(0.3f, 0.85f));
    backgroundNumber = 1;
}

void particleLevel23::createLevel() {
    Box2DSprite* rightArrow = addSteady(levelFramePoint(0.2f, 0.5f), point::RIGHT);
    Box2DSprite* hero = addRole(levelFramePoint(0.2f, 0.5f));
    createRope(levelFramePoint(0.2f, 0.5f), rightArrow, hero);
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.5f, 0.5f), point::DOWN);
    // A second rope ties the same orange to another point, so it starts held from both. It sits on
    // the first point, and this rope has to span 0.3 of the frame width.
    createRope(levelFramePoint(0.5f, 0.5f), downArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady(levelFramePoint(0.2f, 0.15f), point::UP);
    addSteady(levelFramePoint(0.8f, 0.15f), point::UP);
    addSteady2(levelFramePoint(0.5f, 0.65f), rail::BOARD4, point::PLAIN);
    addBoard2(levelFramePoint(0.5f, 0.1f), halfFrameWidths(0.25f), 5.0f);
    addBoard7(levelFramePoint(0.9f, 0.35f), halfFrameHeights(0.15f), 5.0f);
    addReward(levelFramePoint(0.05f, 0.5f));
    addReward(levelFramePoint(0.7f, 0.3f));
    addReward(levelFramePoint(0.7f, 0.5f));
    addReward(levelFramePoint(0.1f, 0.8f));
    backgroundNumber = 2;
}

void particleLevel24::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.5f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.5f));
    createRope(levelFramePoint(0.5f, 0.5f), anchor, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady(levelFramePoint(0.5f, 0.3f), point::PLAIN);
    addBoard2(levelFramePoint(0.5f, 0.1f), halfFrameWidths(0.25f), 5.0f);
    // Each board is paired with a point set slightly inwards whose kind faces away from it: UP
    // above the bottom board, DOWN under the top one, LEFT beside the right one and RIGHT beside
    // the left one. Move a board and its point as a pair.
    addSteady(levelFramePoint(0.4f, 0.15f), point::UP);
    addBoard3(levelFramePoint(0.5f, 0.7f), halfFrameWidths(0.25f), 5.0f);
    addSteady(levelFramePoint(0.6f, 0.65f), point::DOWN);
    addBoard7(levelFramePoint(0.9f, 0.4f), halfFrameHeights(0.15f), 5.0f);
    addSteady(levelFramePoint(0.8f, 0.5f), point::LEFT);
    addBoard8(levelFramePoint(0.1f, 0.4f), halfFrameHeights(0.15f), 5.0f);
    addSteady(levelFramePoint(0.2f, 0.3f), point::RIGHT);
    addSteady(levelFramePoint(0.8f, 0.3f), point::UP);
    addSteady(levelFramePoint(0.2f, 0.5f), point::DOWN);
    addReward(levelFramePoint(0.8f, 0.15f));
    addReward(levelFramePoint(0.7f, 0.2f));
    addReward(levelFramePoint(0.8f, 0.65f));
    addReward(levelFramePoint(0.2f, 0.65f));
    backgroundNumber = 2;
}
