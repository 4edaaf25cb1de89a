/*
 * Builds levels 41 to 48, each written out in full with no shared helper. As elsewhere, the holder
 * and the orange come first and are then joined by a rope, after which the obstacles and rewards
 * are placed around them. Most layouts mirror left and right about x = 0.5, with rewards and
 * spikes set at fixed offsets from the sliders. Those offsets are typed in as plain numbers, so
 * moving a slider means moving its neighbours by hand.
 */
#include "levels/LevelClasses.h"
#include "levels/LevelScript.h"

void particleLevel41::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.5f, 0.8f), point::DOWN);
    // The orange starts 0.1 below its holder instead of on it, so the rope already has a length to
    // span. The rope keeps the holder's position, not the orange's.
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.7f));
    createRope(levelFramePoint(0.5f, 0.8f), downArrow, hero);
    // The two slanting sliders are mirror images, addSteady4 on the left with RIGHT and addSteady5
    // on the right with LEFT, so both turn the gravity towards the middle.
    addSteady4(levelFramePoint(0.3f, 0.4f), rail::BOARD9, point::RIGHT);
    addSteady5(levelFramePoint(0.7f, 0.4f), rail::BOARD9, point::LEFT);
    addSteady2(levelFramePoint(0.5f, 0.25f), rail::BOARD9, point::UP);
    addReward(levelFramePoint(0.5f, 0.4f));
    addReward(levelFramePoint(0.15f, 0.2f));
    addReward(levelFramePoint(0.85f, 0.2f));
    addDestination(levelFramePoint(0.5f, 0.1f));
    backgroundNumber = 1;
}

void particleLevel42::createLevel() {
    Box2DSprite* downSliderArrow = addSteady2(levelFramePoint(0.3f, 0.8f), rail::BOARD9, point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.3f, 0.8f));
    createRope(levelFramePoint(0.3f, 0.8f), downSliderArrow, hero);
    addSteady3(levelFramePoint(0.1f, 0.45f), rail::BOARD5, point::RIGHT);
    addNail6(levelFramePoint(0.12f, 0.45f), 1);
    addSteady3(levelFramePoint(0.5f, 0.45f), rail::BOARD5, point::PLAIN);
    // The middle slider has spikes on both sides, 0.02 from its centre line and 0.1 above and
    // below its centre: 0.45 - 0.1 = 0.35 and 0.45 + 0.1 = 0.55. The rewards use the same two
    // heights.
    addNail5(levelFramePoint(0.48f, 0.35f), 1);
    addNail6(levelFramePoint(0.52f, 0.35f), 1);
    addNail5(levelFramePoint(0.48f, 0.55f), 1);
    addNail6(levelFramePoint(0.52f, 0.55f), 1);
    addSteady3(levelFramePoint(0.9f, 0.45f), rail::BOARD5, point::LEFT);
    addNail5(levelFramePoint(0.88f, 0.45f), 1);
    addReward(levelFramePoint(0.3f, 0.35f));
    addReward(levelFramePoint(0.7f, 0.35f));
    addReward(levelFramePoint(0.3f, 0.55f));
    addReward(levelFramePoint(0.7f, 0.55f));
    addDestination(levelFramePoint(0.5f, 0.1f));
    backgroundNumber = 1;
}

void particleLevel43::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.5f, 0.8f), point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.7f));
    createRope(levelFramePoint(0.5f, 0.8f), downArrow, hero);
    // This slider and the next share the centre (0.5, 0.5) and form a cross with opposite kinds,
    // RIGHT and LEFT. The rewards fill the four quarters, 0.25 to the side and 0.15 up or down.
    addSteady2(levelFramePoint(0.5f, 0.5f), rail::BOARD9, point::RIGHT);
    addSteady3(levelFramePoint(0.5f, 0.5f), rail::BOARD5, point::LEFT);
    addReward(levelFramePoint(0.25f, 0.35f));
    addReward(levelFramePoint(0.25f, 0.65f));
    addReward(levelFramePoint(0.75f, 0.35f));
    addReward(levelFramePoint(0.75f, 0.65f));
    addNail3(levelFramePoint(0.5f, 0.25f), halfFrameWidths(0.2f), slide::START_LEFT, 3.0f);
    addDestination(levelFramePoint(0.5f, 0.1f));
    backgroundNumber = 1;
}

void particleLevel44::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.5f, 0.6f), point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.6f));
    createRope(levelFramePoint(0.5f, 0.6f), downArrow, hero);
    addSteady2(levelFramePoint(0.5f, 0.8f), rail::BOARD4, point::DOWN);
    // Mirrors the start point's role from below: the orange hangs at 0.6 from a DOWN point, and
    // this UP point sits 0.2 lower, on the way to the destination.
    addSteady(levelFramePoint(0.5f, 0.4f), point::UP);
    addReward(levelFramePoint(0.1f, 0.65f));
    addReward(levelFramePoint(0.9f, 0.65f));
    addReward(levelFramePoint(0.3f, 0.7f));
    addReward(levelFramePoint(0.7f, 0.7f));
    addReward(levelFramePoint(0.35f, 0.5f));
    addReward(levelFramePoint(0.65f, 0.5f));
    addReward(levelFramePoint(0.5f, 0.3f));
    addDestination(levelFramePoint(0.5f, 0.1f));
    addNail3(levelFramePoint(0.5f, 0.225f), halfFrameWidths(0.2f), slide::START_LEFT, 3.0f);
    backgroundNumber = 1;
}

void particleLevel45::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.6f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.6f));
    createRope(levelFramePoint(0.5f, 0.6f), anchor, hero);
    // The start point is plain, so gravity changes come from the sliders alone: DOWN from these
    // two near the top, UP from the one at 0.3.
    addSteady2(levelFramePoint(0.25f, 0.8f), rail::BOARD9, point::DOWN);
    addSteady2(levelFramePoint(0.75f, 0.8f), rail::BOARD9, point::DOWN);
    addSteady2(levelFramePoint(0.5f, 0.3f), rail::BOARD9, point::UP);
    addReward(levelFramePoint(0.15f, 0.6f));
    addReward(levelFramePoint(0.85f, 0.6f));
    addReward(levelFramePoint(0.3f, 0.5f));
    addReward(levelFramePoint(0.7f, 0.5f));
    addNail2(levelFramePoint(0.05f, 0.55f), halfFrameHeights(0.18f), slide::VERTICAL, 4.0f);
    // Same span as the spike on the left edge, but with 4.5 instead of 4.0 as the last argument,
    // so the two sides are not exact copies.
    addNail2(levelFramePoint(0.95f, 0.55f), halfFrameHeights(0.18f), slide::VERTICAL, 4.5f);
    addDestination(levelFramePoint(0.5f, 0.1f));
    backgroundNumber = 1;
}

void particleLevel46::createLevel() {
    Box2DSprite* downSliderArrow = addSteady2(levelFramePoint(0.5f, 0.75f), rail::BOARD9, point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.75f));
    createRope(levelFramePoint(0.5f, 0.75f), downSliderArrow, hero);
    addSteady3(levelFramePoint(0.15f, 0.45f), rail::BOARD6, point::RIGHT);
    addSteady3(levelFramePoint(0.85f, 0.45f), rail::BOARD6, point::LEFT);
    addSteady2(levelFramePoint(0.5f, 0.35f), rail::BOARD9, point::PLAIN);
    // Stands 0.015 above the plain slider, on the side the orange comes from, as it starts at
    // 0.75. The rewards lie 0.1 above and below that slider.
    addNail(levelFramePoint(0.5f, 0.365f), 2);
    addReward(levelFramePoint(0.3f, 0.25f));
    addReward(levelFramePoint(0.7f, 0.25f));
    addReward(levelFramePoint(0.3f, 0.45f));
    addReward(levelFramePoint(0.7f, 0.45f));
    addDestination(levelFramePoint(0.5f, 0.1f));
    backgroundNumber = 1;
}

void particleLevel47::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.5f, 0.6f), point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.6f));
    createRope(levelFramePoint(0.5f, 0.6f), downArrow, hero);
    // Sits between the start at 0.6 and the destination at 0.85. Its span is 0.0, where the other
    // horizontal spikes are given a positive one.
    addNail3(levelFramePoint(0.5f, 0.68f), halfFrameWidths(0.0f), slide::START_RIGHT, 2.0f);
    addSteady2(levelFramePoint(0.25f, 0.42f), rail::BOARD9, point::UP);
    addSteady2(levelFramePoint(0.75f, 0.37f), rail::BOARD9, point::UP);
    // The reward heights come from the uneven sliders, 0.1 above and below each: 0.42 gives 0.52
    // and 0.32, 0.37 gives 0.47 and 0.27.
    addReward(levelFramePoint(0.1f, 0.52f));
    addReward(levelFramePoint(0.9f, 0.47f));
    addReward(levelFramePoint(0.1f, 0.32f));
    addReward(levelFramePoint(0.7f, 0.27f));
    addDestination(levelFramePoint(0.5f, 0.85f));
    // This level ends at the top, hence 2 where its neighbours with a finish at the bottom have 1.
    backgroundNumber = 2;
}

void particleLevel48::createLevel() {
    // The orange starts on an addSteady3 slider here, where other levels use addSteady2 or a fixed
    // point. The pointer is used in the same way, as createRope takes either.
    Box2DSprite* downSliderArrow = addSteady3(levelFramePoint(0.5f, 0.7f), rail::BOARD5, point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.7f));
    createRope(levelFramePoint(0.5f, 0.7f), downSliderArrow, hero);
    // The same mirrored pair as in level 41, set wider apart at 0.25 and 0.75.
    addSteady4(levelFramePoint(0.25f, 0.4f), rail::BOARD9, point::RIGHT);
    addSteady5(levelFramePoint(0.75f, 0.4f), rail::BOARD9, point::LEFT);
    addReward(levelFramePoint(0.5f, 0.35f));
    addReward(levelFramePoint(0.3f, 0.7f));
    addReward(levelFramePoint(0.7f, 0.7f));
    addDestination(levelFramePoint(0.5f, 0.1f));
    backgroundNumber = 1;
}
