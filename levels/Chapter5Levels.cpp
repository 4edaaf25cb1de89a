/*
 * Builds levels 33 to 40, where the orange starts on a slider instead of a fixed point. Two
 * helpers place the parts that several levels have in common, and the calling level then adds its
 * own obstacles, rewards and background number. The slanting slider is passed in as a member
 * function pointer, so one helper serves both slopes. Levels 36, 39 and 40 place everything
 * themselves, since their start slider or layout differs.
 */
#include "levels/LevelClasses.h"
#include "levels/LevelScript.h"

namespace {

using SliderPlacement = Box2DSprite* (mainSceneLayer::*)(engine::Vec2 pos, int rail, int kind);

// Levels 33 to 35: the orange on a slider at the top, below it a slider that turns the gravity down on a
// slanting rail (rising to the right or to the left) and one at the bottom that turns it up.
void placeSliderColumn(mainSceneLayer& level, SliderPlacement slantingSlider) {
    // The three sliders stand 0.3 apart, at 0.83, 0.53 and 0.23. The slanting one is called
    // through the pointer on the given level, and the brackets around level.*slantingSlider are
    // required because a call binds tighter than the .* operator. The methods passed in must match
    // SliderPlacement exactly: position, rail and kind, returning a sprite.
    Box2DSprite* slider = level.addSteady2(levelFramePoint(0.5f, 0.83f), rail::BOARD4, point::PLAIN);
    Box2DSprite* hero = level.addRole(levelFramePoint(0.5f, 0.83f));
    level.createRope(levelFramePoint(0.5f, 0.83f), slider, hero);
    level.addDestination(levelFramePoint(0.5f, 0.1f));
    (level.*slantingSlider)(levelFramePoint(0.5f, 0.53f), rail::BOARD4, point::DOWN);
    // Lies between the slanting slider and the destination at 0.1, so gravity is turned away from
    // the goal just above it.
    level.addSteady2(levelFramePoint(0.5f, 0.23f), rail::BOARD4, point::UP);
}

// Levels 37 and 38: the orange on a slider that turns the gravity down, one that turns it up at the bottom.
void placeUpAndDownSliders(mainSceneLayer& level) {
    // The start slider itself is of kind DOWN here, unlike the plain one in the column helper, and
    // both rails are BOARD9 rather than BOARD4.
    Box2DSprite* downSliderArrow = level.addSteady2(levelFramePoint(0.5f, 0.85f), rail::BOARD9, point::DOWN);
    Box2DSprite* hero = level.addRole(levelFramePoint(0.5f, 0.85f));
    level.createRope(levelFramePoint(0.5f, 0.85f), downSliderArrow, hero);
    level.addDestination(levelFramePoint(0.5f, 0.1f));
    level.addSteady2(levelFramePoint(0.5f, 0.25f), rail::BOARD9, point::UP);
}

}  // namespace

void particleLevel33::createLevel() {
    // Level 35 passes the same method and so gets an identical set of sliders; the two differ in
    // their rewards alone.
    placeSliderColumn(*this, &mainSceneLayer::addSteady4);
    addReward(levelFramePoint(0.2f, 0.53f));
    addReward(levelFramePoint(0.8f, 0.53f));
    addReward(levelFramePoint(0.5f, 0.33f));
    backgroundNumber = 1;
}

void particleLevel34::createLevel() {
    placeSliderColumn(*this, &mainSceneLayer::addSteady5);
    // Keeps the three rewards of level 33 and adds (0.2, 0.33) and (0.8, 0.73), each 0.2 below or
    // above a reward at 0.53.
    addReward(levelFramePoint(0.2f, 0.53f));
    addReward(levelFramePoint(0.2f, 0.33f));
    addReward(levelFramePoint(0.8f, 0.53f));
    addReward(levelFramePoint(0.8f, 0.73f));
    addReward(levelFramePoint(0.5f, 0.33f));
    backgroundNumber = 1;
}

void particleLevel35::createLevel() {
    placeSliderColumn(*this, &mainSceneLayer::addSteady4);
    addReward(levelFramePoint(0.2f, 0.53f));
    // The right-hand rewards form a column at 0.9, spaced 0.2 apart at 0.33, 0.53 and 0.73.
    addReward(levelFramePoint(0.9f, 0.53f));
    addReward(levelFramePoint(0.9f, 0.73f));
    addReward(levelFramePoint(0.9f, 0.33f));
    addReward(levelFramePoint(0.5f, 0.33f));
    backgroundNumber = 1;
}

void particleLevel36::createLevel() {
    Box2DSprite* downSliderArrow = addSteady2(levelFramePoint(0.5f, 0.83f), rail::BOARD9, point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.83f));
    createRope(levelFramePoint(0.5f, 0.83f), downSliderArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.1f));
    // Both slanting sliders share one centre and cross there, so they must be moved together to
    // stay an X.
    addSteady4(levelFramePoint(0.5f, 0.53f), rail::BOARD4, point::PLAIN);
    addSteady5(levelFramePoint(0.5f, 0.53f), rail::BOARD4, point::PLAIN);
    addSteady2(levelFramePoint(0.5f, 0.23f), rail::BOARD9, point::UP);
    addSteady3(levelFramePoint(0.1f, 0.53f), rail::BOARD5, point::RIGHT);
    addSteady3(levelFramePoint(0.9f, 0.53f), rail::BOARD5, point::LEFT);
    // The rewards take their x from the side sliders, 0.1 and 0.9, and their heights from the top
    // and bottom sliders, 0.83 and 0.23, which puts them in the corners of the layout.
    addReward(levelFramePoint(0.1f, 0.83f));
    addReward(levelFramePoint(0.9f, 0.83f));
    addReward(levelFramePoint(0.1f, 0.23f));
    addReward(levelFramePoint(0.9f, 0.23f));
    backgroundNumber = 1;
}

void particleLevel37::createLevel() {
    placeUpAndDownSliders(*this);
    // The four sliders are 0.3 apart. The inner two face outwards, LEFT at 0.35 and RIGHT at 0.65,
    // towards the UP sliders at the edges. Rewards at x 0.2 and 0.8 lie halfway between each pair.
    addSteady3(levelFramePoint(0.05f, 0.55f), rail::BOARD5, point::UP);
    addSteady3(levelFramePoint(0.35f, 0.55f), rail::BOARD5, point::LEFT);
    addSteady3(levelFramePoint(0.65f, 0.55f), rail::BOARD5, point::RIGHT);
    addSteady3(levelFramePoint(0.95f, 0.55f), rail::BOARD5, point::UP);
    addReward(levelFramePoint(0.2f, 0.75f));
    addReward(levelFramePoint(0.8f, 0.75f));
    addReward(levelFramePoint(0.2f, 0.3f));
    addReward(levelFramePoint(0.8f, 0.3f));
    addReward(levelFramePoint(0.05f, 0.85f));
    addReward(levelFramePoint(0.95f, 0.85f));
    backgroundNumber = 1;
}

void particleLevel38::createLevel() {
    placeUpAndDownSliders(*this);
    // The right half has two sliders facing each other, the left half a square of fixed points. A
    // reward marks the middle of each: (0.25, 0.55) and (0.8, 0.55).
    addSteady3(levelFramePoint(0.65f, 0.55f), rail::BOARD5, point::RIGHT);
    addSteady3(levelFramePoint(0.95f, 0.55f), rail::BOARD5, point::LEFT);
    addSteady(levelFramePoint(0.1f, 0.65f), point::UP);
    addSteady(levelFramePoint(0.4f, 0.65f), point::DOWN);
    addSteady(levelFramePoint(0.1f, 0.45f), point::RIGHT);
    addSteady(levelFramePoint(0.4f, 0.45f), point::LEFT);
    addReward(levelFramePoint(0.25f, 0.55f));
    addReward(levelFramePoint(0.8f, 0.55f));
    addReward(levelFramePoint(0.8f, 0.25f));
    addReward(levelFramePoint(0.8f, 0.85f));
    backgroundNumber = 1;
}

void particleLevel39::createLevel() {
    Box2DSprite* rightSliderArrow = addSteady2(levelFramePoint(0.25f, 0.85f), rail::BOARD9, point::RIGHT);
    Box2DSprite* hero = addRole(levelFramePoint(0.25f, 0.85f));
    createRope(levelFramePoint(0.25f, 0.85f), rightSliderArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.1f));
    // The left stack is not written in height order. From the top it reads 0.85, 0.7, 0.55, 0.4
    // and 0.25, in steps of 0.15, with plain slanting sliders between the ones that turn the
    // gravity.
    addSteady2(levelFramePoint(0.25f, 0.55f), rail::BOARD9, point::DOWN);
    addSteady4(levelFramePoint(0.25f, 0.7f), rail::BOARD9, point::PLAIN);
    addSteady2(levelFramePoint(0.25f, 0.25f), rail::BOARD9, point::UP);
    addSteady4(levelFramePoint(0.25f, 0.4f), rail::BOARD9, point::PLAIN);
    addSteady3(levelFramePoint(0.55f, 0.55f), rail::BOARD5, point::PLAIN);
    addSteady5(levelFramePoint(0.75f, 0.55f), rail::BOARD9, point::PLAIN);
    addSteady3(levelFramePoint(0.95f, 0.55f), rail::BOARD5, point::PLAIN);
    addReward(levelFramePoint(0.1f, 0.15f));
    addReward(levelFramePoint(0.7f, 0.85f));
    addReward(levelFramePoint(0.9f, 0.25f));
    backgroundNumber = 1;
}

void particleLevel40::createLevel() {
    Box2DSprite* slider = addSteady2(levelFramePoint(0.25f, 0.85f), rail::BOARD9, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.25f, 0.85f));
    createRope(levelFramePoint(0.25f, 0.85f), slider, hero);
    addDestination(levelFramePoint(0.25f, 0.25f));
    // The sliders on the left are all plain, so gravity is turned only by the points on the right.
    addSteady2(levelFramePoint(0.25f, 0.55f), rail::BOARD9, point::PLAIN);
    addSteady4(levelFramePoint(0.25f, 0.7f), rail::BOARD9, point::PLAIN);
    addSteady(levelFramePoint(0.6f, 0.45f), point::UP);
    addSteady(levelFramePoint(0.9f, 0.45f), point::DOWN);
    addSteady(levelFramePoint(0.6f, 0.25f), point::RIGHT);
    addSteady(levelFramePoint(0.9f, 0.25f), point::LEFT);
    addBoard3(levelFramePoint(0.75f, 0.9f), halfFrameWidths(0.09f), 3.0f);
    // Hangs 0.05 below the board and points away from it.
    addSteady(levelFramePoint(0.75f, 0.85f), point::DOWN);
    // The level's single reward, in the centre of the square of arrows: x (0.6 + 0.9) / 2, y (0.45
    // + 0.25) / 2.
    addReward(levelFramePoint(0.75f, 0.35f));
    backgroundNumber = 5;
}
