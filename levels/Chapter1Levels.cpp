/*
 * Lays out levels 1 to 8 by placing pieces at fractions of the level frame. Each method first
 * makes the piece the rope hangs from, then the hero, because createRope needs both pointers; the
 * point passed to it is that of the hanging piece. The remaining pieces are placed without keeping
 * their pointers. backgroundNumber goes with the height of the destination: 1 for 0.1, 2 for 0.85
 * and 3 for 0.5, so moving a destination to another of these heights calls for a new number as
 * well.
 */
#include "levels/LevelClasses.h"
#include "levels/LevelScript.h"

// Every piece lies on x = 0.5, with the reward at 0.4 between the hero at 0.7 and the destination
// at 0.1. The help point, 0.72, falls on the rope between 0.8 and 0.7.
void particleLevel1::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.8f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.7f));
    createRope(levelFramePoint(0.5f, 0.8f), anchor, hero);
    addReward(levelFramePoint(0.5f, 0.4f));
    addDestination(levelFramePoint(0.5f, 0.1f));
    showHelpCut(levelFramePoint(0.5f, 0.72f));
    backgroundNumber = 1;
}

// The destination is higher than the hero, 0.85 against 0.4, while the UP piece is below both at
// 0.1. All of them share x = 0.5, and moving one sideways breaks that line.
void particleLevel2::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.5f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.4f));
    createRope(levelFramePoint(0.5f, 0.5f), anchor, hero);
    addSteady(levelFramePoint(0.5f, 0.1f), point::UP);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addReward(levelFramePoint(0.5f, 0.2f));
    addReward(levelFramePoint(0.5f, 0.65f));
    showHelpTilt(levelFramePoint(0.5f, 0.425f));
    backgroundNumber = 2;
}

void particleLevel3::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.7f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.6f));
    createRope(levelFramePoint(0.5f, 0.7f), anchor, hero);
    // This board lies between the hero at 0.6 and the UP piece at 0.1. The help point at 0.35 is
    // placed 0.05 below it, so the two should move together.
    addSteady2(levelFramePoint(0.5f, 0.4f), rail::BOARD9, point::PLAIN);
    addSteady(levelFramePoint(0.5f, 0.1f), point::UP);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addReward(levelFramePoint(0.5f, 0.2f));
    addReward(levelFramePoint(0.3f, 0.55f));
    addReward(levelFramePoint(0.7f, 0.55f));
    showHelpDrag(levelFramePoint(0.5f, 0.35f));
    backgroundNumber = 2;
}

void particleLevel4::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.85f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.75f));
    createRope(levelFramePoint(0.5f, 0.85f), anchor, hero);
    addSteady(levelFramePoint(0.5f, 0.2f), point::UP);
    addDestination(levelFramePoint(0.5f, 0.5f));
    // The nail shares the UP piece's x and lies 0.1 below it.
    addNail3(levelFramePoint(0.5f, 0.1f), halfFrameWidths(0.2f), slide::START_RIGHT, 4.0f);
    addReward(levelFramePoint(0.5f, 0.3f));
    backgroundNumber = 3;
}

void particleLevel5::createLevel() {
    // The rope can hang from an addSteady2 piece as well as from an addSteady one, since both give
    // a Box2DSprite pointer.
    Box2DSprite* slider = addSteady2(levelFramePoint(0.5f, 0.5f), rail::BOARD9, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.4f));
    createRope(levelFramePoint(0.5f, 0.5f), slider, hero);
    addBoard2(levelFramePoint(0.5f, 0.1f), halfFrameWidths(0.33f), 5.0f);
    // These three line up in turn: the first two share x = 0.15, the second and third share y =
    // 0.5. Moving one means moving its neighbour to keep the line.
    addSteady(levelFramePoint(0.15f, 0.15f), point::UP);
    addSteady(levelFramePoint(0.15f, 0.5f), point::RIGHT);
    addSteady(levelFramePoint(0.85f, 0.5f), point::UP);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addReward(levelFramePoint(0.8f, 0.15f));
    addReward(levelFramePoint(0.4f, 0.7f));
    addReward(levelFramePoint(0.6f, 0.7f));
    backgroundNumber = 2;
}

// The hero starts on the very point of its hanging piece; the other levels of this chapter place
// it 0.1 lower.
void particleLevel6::createLevel() {
    Box2DSprite* downSliderArrow = addSteady2(levelFramePoint(0.5f, 0.7f), rail::BOARD4, point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.7f));
    createRope(levelFramePoint(0.5f, 0.7f), downSliderArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady2(levelFramePoint(0.5f, 0.45f), rail::BOARD9, point::PLAIN);
    addSteady2(levelFramePoint(0.5f, 0.2f), rail::BOARD4, point::UP);
    addReward(levelFramePoint(0.2f, 0.45f));
    addReward(levelFramePoint(0.8f, 0.45f));
    addReward(levelFramePoint(0.5f, 0.3f));
    backgroundNumber = 2;
}

void particleLevel7::createLevel() {
    Box2DSprite* downSliderArrow = addSteady2(levelFramePoint(0.5f, 0.8f), rail::BOARD4, point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.7f));
    createRope(levelFramePoint(0.5f, 0.8f), downSliderArrow, hero);
    // The two nails mirror each other about x = 0.5: 0.25 and 0.75, opposite starting sides, the
    // same span and the same 2.0. A change to one alone breaks the symmetry.
    addNail3(levelFramePoint(0.25f, 0.5f), halfFrameWidths(0.15f), slide::START_RIGHT, 2.0f);
    addNail3(levelFramePoint(0.75f, 0.5f), halfFrameWidths(0.15f), slide::START_LEFT, 2.0f);
    addDestination(levelFramePoint(0.5f, 0.1f));
    addSteady(levelFramePoint(0.1f, 0.1f), point::UP);
    addSteady(levelFramePoint(0.9f, 0.1f), point::UP);
    addReward(levelFramePoint(0.5f, 0.4f));
    addReward(levelFramePoint(0.1f, 0.25f));
    addReward(levelFramePoint(0.9f, 0.25f));
    backgroundNumber = 1;
}

void particleLevel8::createLevel() {
    Box2DSprite* slider = addSteady2(levelFramePoint(0.25f, 0.7f), rail::BOARD9, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.25f, 0.6f));
    createRope(levelFramePoint(0.25f, 0.7f), slider, hero);
    // With the slider above, the left column has boards at 0.7, 0.45 and 0.2, steps of 0.25; the
    // right column has two, at 0.6 and 0.3.
    addSteady2(levelFramePoint(0.25f, 0.45f), rail::BOARD9, point::PLAIN);
    addSteady2(levelFramePoint(0.25f, 0.2f), rail::BOARD9, point::PLAIN);
    addSteady2(levelFramePoint(0.75f, 0.6f), rail::BOARD9, point::PLAIN);
    addSteady2(levelFramePoint(0.75f, 0.3f), rail::BOARD9, point::PLAIN);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady(levelFramePoint(0.1f, 0.05f), point::UP);
    addReward(levelFramePoint(0.1f, 0.25f));
    // These three follow the right column: 0.75 and 0.15 are 0.15 outside its boards, and 0.45 is
    // halfway between them.
    addReward(levelFramePoint(0.9f, 0.75f));
    addReward(levelFramePoint(0.9f, 0.45f));
    addReward(levelFramePoint(0.9f, 0.15f));
    backgroundNumber = 2;
}
