/*
 * Lays out levels 9 to 16: a hanging piece and the hero are made first, since createRope needs
 * both, and the other pieces follow. The hero starts on the hanging piece's own point, except in
 * level 13, where it is 0.1 lower, and level 16, where it is 0.2 lower and held by two ropes.
 * Nails made by addNail lie 0.015 above a board and those made by addNail4 lie 0.015 below one, so
 * a board and its nails must be moved together. backgroundNumber is 1, 2 or 3 for a destination at
 * height 0.1, 0.85 or 0.5.
 */
#include "levels/LevelClasses.h"
#include "levels/LevelScript.h"

// Symmetrical about x = 0.5: a piece or reward off that line has a partner at 1 - x and the same
// height, such as the rewards at 0.15 and 0.85. Move them in pairs.
void particleLevel9::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.5f, 0.8f), point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.8f));
    createRope(levelFramePoint(0.5f, 0.8f), downArrow, hero);
    addSteady2(levelFramePoint(0.25f, 0.4f), rail::BOARD9, point::UP);
    addSteady2(levelFramePoint(0.75f, 0.4f), rail::BOARD9, point::UP);
    addDestination(levelFramePoint(0.5f, 0.1f));
    addReward(levelFramePoint(0.5f, 0.25f));
    addReward(levelFramePoint(0.3f, 0.55f));
    addReward(levelFramePoint(0.7f, 0.55f));
    addReward(levelFramePoint(0.15f, 0.7f));
    addReward(levelFramePoint(0.85f, 0.7f));
    // Lies 0.05 above the point shared by the hero and its DOWN piece, 0.85 against 0.8.
    addBoard3(levelFramePoint(0.5f, 0.85f), halfFrameWidths(0.33f), 5.0f);
    backgroundNumber = 1;
}

void particleLevel10::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.65f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.65f));
    createRope(levelFramePoint(0.5f, 0.65f), anchor, hero);
    // The span is given in frame heights because these nails slide vertically; level 12 pairs
    // SIDEWAYS with frame widths. A change of direction needs the other unit too.
    addNail2(levelFramePoint(0.15f, 0.5f), halfFrameHeights(0.2f), slide::VERTICAL, 2.0f);
    addNail2(levelFramePoint(0.85f, 0.5f), halfFrameHeights(0.2f), slide::VERTICAL, 2.0f);
    addSteady2(levelFramePoint(0.5f, 0.2f), rail::BOARD4, point::UP);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addReward(levelFramePoint(0.3f, 0.35f));
    addReward(levelFramePoint(0.7f, 0.35f));
    backgroundNumber = 2;
}

void particleLevel11::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.5f, 0.6f), point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.6f));
    createRope(levelFramePoint(0.5f, 0.6f), downArrow, hero);
    // The two boards share a height but not a direction, UP on the right and DOWN on the left, so
    // this level is not a mirror image. The four rewards form a rectangle from 0.2 to 0.6 in
    // height, and its middle, 0.4, is the height of the boards.
    addSteady2(levelFramePoint(0.75f, 0.4f), rail::BOARD9, point::UP);
    addSteady2(levelFramePoint(0.25f, 0.4f), rail::BOARD9, point::DOWN);
    addSteady(levelFramePoint(0.5f, 0.2f), point::UP);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addReward(levelFramePoint(0.1f, 0.2f));
    addReward(levelFramePoint(0.9f, 0.6f));
    addReward(levelFramePoint(0.9f, 0.2f));
    addReward(levelFramePoint(0.1f, 0.6f));
    backgroundNumber = 2;
}

void particleLevel12::createLevel() {
    Box2DSprite* anchor = addSteady(levelFramePoint(0.5f, 0.9f), point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.9f));
    createRope(levelFramePoint(0.5f, 0.9f), anchor, hero);
    addDestination(levelFramePoint(0.5f, 0.5f));
    // This nail lies between the start at 0.9 and the destination at 0.5. The one near the bottom
    // gets a wider span, 0.35 against 0.2, and 4.0 in place of 2.0.
    addNail2(levelFramePoint(0.5f, 0.65f), halfFrameWidths(0.2f), slide::SIDEWAYS, 2.0f);
    addNail2(levelFramePoint(0.5f, 0.1f), halfFrameWidths(0.35f), slide::SIDEWAYS, 4.0f);
    // RIGHT and DOWN stand at the two ends of the row at 0.8, with the rewards at 0.3 and 0.7
    // between them. The four share one height and should keep it if the row moves.
    addSteady(levelFramePoint(0.15f, 0.8f), point::RIGHT);
    addSteady(levelFramePoint(0.85f, 0.8f), point::DOWN);
    addSteady2(levelFramePoint(0.5f, 0.2f), rail::BOARD4, point::UP);
    addReward(levelFramePoint(0.15f, 0.4f));
    addReward(levelFramePoint(0.85f, 0.4f));
    addReward(levelFramePoint(0.5f, 0.3f));
    addReward(levelFramePoint(0.3f, 0.8f));
    addReward(levelFramePoint(0.7f, 0.8f));
    backgroundNumber = 3;
}

void particleLevel13::createLevel() {
    Box2DSprite* slider = addSteady2(levelFramePoint(0.5f, 0.4f), rail::BOARD4, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.3f));
    createRope(levelFramePoint(0.5f, 0.4f), slider, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady2(levelFramePoint(0.5f, 0.65f), rail::BOARD4, point::PLAIN);
    addSteady(levelFramePoint(0.1f, 0.25f), point::UP);
    addSteady(levelFramePoint(0.9f, 0.25f), point::UP);
    // 0.415 is the lower board's 0.4 plus 0.015, and 0.635 is the upper board's 0.65 less 0.015.
    // Both sets of nails are therefore on the sides of the boards that face each other.
    addNail(levelFramePoint(0.5f, 0.415f), 4);
    addNail4(levelFramePoint(0.5f, 0.635f), 4);
    addReward(levelFramePoint(0.15f, 0.75f));
    addReward(levelFramePoint(0.85f, 0.75f));
    addReward(levelFramePoint(0.3f, 0.55f));
    addReward(levelFramePoint(0.7f, 0.55f));
    addReward(levelFramePoint(0.25f, 0.25f));
    addReward(levelFramePoint(0.75f, 0.25f));
    backgroundNumber = 2;
}

// The start is near a corner, at 0.9 both ways; the chapter's other levels start on x = 0.5.
void particleLevel14::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.9f, 0.9f), point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.9f, 0.9f));
    createRope(levelFramePoint(0.9f, 0.9f), downArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.1f));
    addSteady2(levelFramePoint(0.5f, 0.6f), rail::BOARD4, point::DOWN);
    addSteady2(levelFramePoint(0.5f, 0.38f), rail::BOARD4, point::UP);
    // As in level 13, the nails face each other across the gap: 0.38 + 0.015 = 0.395 and 0.6 -
    // 0.015 = 0.585.
    addNail(levelFramePoint(0.5f, 0.395f), 2);
    addNail4(levelFramePoint(0.5f, 0.585f), 2);
    // Five rewards cross the gap in steps of 0.2. Their height is the middle between the boards,
    // (0.6 + 0.38) / 2 = 0.49, so it has to be worked out again if either board moves.
    addReward(levelFramePoint(0.1f, 0.49f));
    addReward(levelFramePoint(0.3f, 0.49f));
    addReward(levelFramePoint(0.5f, 0.49f));
    addReward(levelFramePoint(0.7f, 0.49f));
    addReward(levelFramePoint(0.9f, 0.49f));
    addReward(levelFramePoint(0.1f, 0.75f));
    backgroundNumber = 1;
}

void particleLevel15::createLevel() {
    Box2DSprite* downSliderArrow = addSteady2(levelFramePoint(0.5f, 0.3f), rail::BOARD4, point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.3f));
    createRope(levelFramePoint(0.5f, 0.3f), downSliderArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady(levelFramePoint(0.3f, 0.15f), point::UP);
    // The row at 0.85 is evenly spaced by 0.2: RIGHT at 0.1, a reward at 0.3, the destination at
    // 0.5, a reward at 0.7 and DOWN at 0.9.
    addSteady(levelFramePoint(0.1f, 0.85f), point::RIGHT);
    addSteady(levelFramePoint(0.9f, 0.85f), point::DOWN);
    // The span passed here is 0.0 widths; the chapter's other spans are 0.2 or more.
    addNail3(levelFramePoint(0.5f, 0.65f), halfFrameWidths(0.0f), slide::START_RIGHT, 2.0f);
    addReward(levelFramePoint(0.15f, 0.5f));
    addReward(levelFramePoint(0.5f, 0.5f));
    addReward(levelFramePoint(0.85f, 0.5f));
    addReward(levelFramePoint(0.3f, 0.85f));
    addReward(levelFramePoint(0.7f, 0.85f));
    backgroundNumber = 2;
}

void particleLevel16::createLevel() {
    Box2DSprite* slider = addSteady2(levelFramePoint(0.5f, 0.85f), rail::BOARD4, point::PLAIN);
    Box2DSprite* hero = addRole(levelFramePoint(0.5f, 0.65f));
    createRope(levelFramePoint(0.5f, 0.85f), slider, hero);
    Box2DSprite* secondSlider = addSteady2(levelFramePoint(0.5f, 0.55f), rail::BOARD9, point::PLAIN);
    // The hero is tied a second time, to a slider below it. The point given is the hero's own,
    // 0.65, and not the slider's 0.55, so in both calls of this level it is the upper end of the
    // rope that is passed.
    createRope(levelFramePoint(0.5f, 0.65f), secondSlider, hero);
    // 0.835 is the upper slider's 0.85 less 0.015.
    addNail4(levelFramePoint(0.5f, 0.835f), 5);
    addDestination(levelFramePoint(0.5f, 0.1f));
    // LEFT and RIGHT mirror each other on the row at 0.7, and each has a reward 0.2 further out on
    // its own side, at 0.15 and 0.85.
    addSteady(levelFramePoint(0.35f, 0.7f), point::LEFT);
    addSteady(levelFramePoint(0.65f, 0.7f), point::RIGHT);
    addSteady(levelFramePoint(0.5f, 0.45f), point::DOWN);
    addReward(levelFramePoint(0.15f, 0.7f));
    addReward(levelFramePoint(0.85f, 0.7f));
    addReward(levelFramePoint(0.3f, 0.35f));
    addReward(levelFramePoint(0.7f, 0.35f));
    backgroundNumber = 1;
}
