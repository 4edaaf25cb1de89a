/*
 * Builds levels 25 to 32, in which the orange starts on more than one rope. Levels 25 to 28 are
 * written out in full around a square of four arrow points, while 29 to 32 hand a list of kinds to
 * a common routine and add just their rewards and background. In both cases the holders and the
 * orange must exist before the ropes that join them. The destination stays at (0.5, 0.85), with a
 * patrolling spike beneath it.
 */
#include <array>

#include "levels/LevelClasses.h"
#include "levels/LevelScript.h"

namespace {

// Sizes the position table, the list of kinds and the loop alike, so they can't run past one
// another.
constexpr int kLatticePoints = 10;

// Levels 29 to 32 share one board: the orange hangs from two anchors at the bottom left, ten rope points
// stand in a lattice whose kinds tell the levels apart, and a spike patrols below the destination.
void placeLattice(mainSceneLayer& level, const std::array<int, kLatticePoints>& kinds) {
    // The order matters, since kinds[i] belongs to lattice[i]: index 1 is (0.7, 0.1) and index 4
    // is (0.7, 0.4). The points go from bottom to top, but the row at 0.55 starts with its middle
    // point. Plain fractions are stored here and turned into frame positions on use.
    static const engine::Vec2 lattice[kLatticePoints] = {
        {0.3f, 0.1f},  {0.7f, 0.1f},  {0.9f, 0.25f}, {0.3f, 0.4f}, {0.7f, 0.4f},
        {0.5f, 0.55f}, {0.1f, 0.55f}, {0.9f, 0.55f}, {0.3f, 0.7f}, {0.7f, 0.7f},
    };
    Box2DSprite* anchor = level.addSteady(levelFramePoint(0.1f, 0.25f), point::PLAIN);
    Box2DSprite* hero = level.addRole(levelFramePoint(0.1f, 0.25f));
    level.createRope(levelFramePoint(0.1f, 0.25f), anchor, hero);
    Box2DSprite* secondAnchor = level.addSteady(levelFramePoint(0.5f, 0.25f), point::PLAIN);
    // The orange sits on the first anchor, so this rope starts stretched over 0.4 of the frame
    // width.
    level.createRope(levelFramePoint(0.5f, 0.25f), secondAnchor, hero);
    level.addDestination(levelFramePoint(0.5f, 0.85f));
    for (int i = 0; i < kLatticePoints; ++i) {
        // A list with fewer than ten kinds still compiles, as the rest of the array is filled with
        // zeros, so count the entries when editing a level. Too many entries are rejected by the
        // compiler.
        level.addSteady(levelFramePoint(lattice[i].x, lattice[i].y), kinds[i]);
    }
    level.addNail3(levelFramePoint(0.5f, 0.75f), halfFrameWidths(0.2f), slide::START_LEFT, 3.0f);
}

}  // namespace

void particleLevel25::createLevel() {
    // The square of arrows used here returns in levels 26 and 27: UP at the top left, DOWN at the
    // top right, RIGHT at the bottom left and LEFT at the bottom right. The orange hangs from the
    // two upper corners.
    Box2DSprite* upArrow = addSteady(levelFramePoint(0.1f, 0.4f), point::UP);
    Box2DSprite* hero = addRole(levelFramePoint(0.1f, 0.4f));
    createRope(levelFramePoint(0.1f, 0.4f), upArrow, hero);
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.4f, 0.4f), point::DOWN);
    createRope(levelFramePoint(0.4f, 0.4f), downArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady(levelFramePoint(0.1f, 0.2f), point::RIGHT);
    addSteady(levelFramePoint(0.4f, 0.2f), point::LEFT);
    addSteady3(levelFramePoint(0.8f, 0.5f), rail::BOARD6, point::LEFT);
    // The spikes stand 0.015 to the left of the slider's centre line, on the side its LEFT kind
    // names. If the slider moves, they have to be moved by hand.
    addNail5(levelFramePoint(0.785f, 0.5f), 4);
    addNail3(levelFramePoint(0.4f, 0.7f), halfFrameWidths(0.3f), slide::START_RIGHT, 3.0f);
    // Differs from the spike above in height and in the last argument, 4.0 against 3.0; position,
    // span and start side otherwise agree.
    addNail3(levelFramePoint(0.4f, 0.6f), halfFrameWidths(0.3f), slide::START_RIGHT, 4.0f);
    addReward(levelFramePoint(0.3f, 0.5f));
    addReward(levelFramePoint(0.6f, 0.2f));
    addReward(levelFramePoint(0.6f, 0.65f));
    backgroundNumber = 2;
}

void particleLevel26::createLevel() {
    Box2DSprite* upArrow = addSteady(levelFramePoint(0.1f, 0.3f), point::UP);
    Box2DSprite* hero = addRole(levelFramePoint(0.1f, 0.3f));
    createRope(levelFramePoint(0.1f, 0.3f), upArrow, hero);
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.4f, 0.3f), point::DOWN);
    createRope(levelFramePoint(0.4f, 0.3f), downArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady(levelFramePoint(0.1f, 0.1f), point::RIGHT);
    addSteady(levelFramePoint(0.4f, 0.1f), point::LEFT);
    // This second square runs anticlockwise: DOWN at the top left leads to RIGHT, then UP, then
    // LEFT and back. The reward at (0.75, 0.6) marks its centre.
    addSteady(levelFramePoint(0.6f, 0.7f), point::DOWN);
    addSteady(levelFramePoint(0.9f, 0.7f), point::LEFT);
    addSteady(levelFramePoint(0.6f, 0.5f), point::RIGHT);
    addSteady(levelFramePoint(0.9f, 0.5f), point::UP);
    addSteady4(levelFramePoint(0.65f, 0.3f), rail::BOARD9, point::PLAIN);
    addReward(levelFramePoint(0.25f, 0.45f));
    addReward(levelFramePoint(0.75f, 0.6f));
    addReward(levelFramePoint(0.6f, 0.4f));
    addNail3(levelFramePoint(0.5f, 0.75f), halfFrameWidths(0.3f), slide::START_LEFT, 3.0f);
    backgroundNumber = 2;
}

void particleLevel27::createLevel() {
    Box2DSprite* upArrow = addSteady(levelFramePoint(0.35f, 0.5f), point::UP);
    Box2DSprite* hero = addRole(levelFramePoint(0.35f, 0.5f));
    createRope(levelFramePoint(0.35f, 0.5f), upArrow, hero);
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.65f, 0.5f), point::DOWN);
    createRope(levelFramePoint(0.65f, 0.5f), downArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    addSteady(levelFramePoint(0.35f, 0.3f), point::RIGHT);
    addSteady(levelFramePoint(0.65f, 0.3f), point::LEFT);
    addSteady2(levelFramePoint(0.5f, 0.7f), rail::BOARD9, point::DOWN);
    addSteady2(levelFramePoint(0.5f, 0.1f), rail::BOARD9, point::UP);
    addSteady3(levelFramePoint(0.1f, 0.4f), rail::BOARD5, point::RIGHT);
    // addNail6 puts spikes on the right of a slider and addNail5 on the left. Both face the middle
    // here, 0.02 inwards from their sliders at 0.1 and 0.9.
    addNail6(levelFramePoint(0.12f, 0.4f), 1);
    addSteady3(levelFramePoint(0.9f, 0.4f), rail::BOARD5, point::LEFT);
    addNail5(levelFramePoint(0.88f, 0.4f), 1);
    addReward(levelFramePoint(0.5f, 0.2f));
    addReward(levelFramePoint(0.5f, 0.6f));
    addReward(levelFramePoint(0.2f, 0.4f));
    addReward(levelFramePoint(0.8f, 0.4f));
    addNail3(levelFramePoint(0.5f, 0.75f), halfFrameWidths(0.3f), slide::START_LEFT, 3.0f);
    backgroundNumber = 2;
}

void particleLevel28::createLevel() {
    Box2DSprite* downArrow = addSteady(levelFramePoint(0.35f, 0.5f), point::DOWN);
    Box2DSprite* hero = addRole(levelFramePoint(0.35f, 0.5f));
    createRope(levelFramePoint(0.35f, 0.5f), downArrow, hero);
    Box2DSprite* rightArrow = addSteady(levelFramePoint(0.65f, 0.5f), point::RIGHT);
    createRope(levelFramePoint(0.65f, 0.5f), rightArrow, hero);
    Box2DSprite* leftArrow = addSteady(levelFramePoint(0.35f, 0.3f), point::LEFT);
    // Four ropes hold one orange in this level, one to each corner of the inner square. As it
    // starts on the top left corner, the other three ropes begin with a distance to cover, the
    // longest being the diagonal to the bottom right.
    createRope(levelFramePoint(0.35f, 0.3f), leftArrow, hero);
    Box2DSprite* upArrow = addSteady(levelFramePoint(0.65f, 0.3f), point::UP);
    createRope(levelFramePoint(0.65f, 0.3f), upArrow, hero);
    addDestination(levelFramePoint(0.5f, 0.85f));
    // The outer square leads clockwise: UP at the bottom left, RIGHT at the top left, DOWN at the
    // top right, LEFT at the bottom right.
    addSteady(levelFramePoint(0.15f, 0.6f), point::RIGHT);
    addSteady(levelFramePoint(0.85f, 0.2f), point::LEFT);
    addSteady(levelFramePoint(0.15f, 0.2f), point::UP);
    addSteady(levelFramePoint(0.85f, 0.6f), point::DOWN);
    addReward(levelFramePoint(0.5f, 0.2f));
    addReward(levelFramePoint(0.5f, 0.6f));
    addReward(levelFramePoint(0.15f, 0.4f));
    addReward(levelFramePoint(0.85f, 0.4f));
    addNail3(levelFramePoint(0.5f, 0.75f), halfFrameWidths(0.3f), slide::START_LEFT, 3.0f);
    // Starts on the side opposite to the upper spike, with the same span and last argument.
    addNail3(levelFramePoint(0.5f, 0.05f), halfFrameWidths(0.3f), slide::START_RIGHT, 3.0f);
    backgroundNumber = 2;
}

void particleLevel29::createLevel() {
    // Just index 1, the point at (0.7, 0.1), turns the gravity here. Rewards and background are
    // left to the caller, because the shared routine sets neither.
    placeLattice(*this, {point::PLAIN, point::UP, point::PLAIN, point::PLAIN, point::PLAIN, point::PLAIN,
                         point::PLAIN, point::PLAIN, point::PLAIN, point::PLAIN});
    addReward(levelFramePoint(0.5f, 0.1f));
    addReward(levelFramePoint(0.5f, 0.45f));
    backgroundNumber = 2;
}

void particleLevel30::createLevel() {
    // Adds UP at index 3 and LEFT at index 4 to the layout of level 29.
    placeLattice(*this, {point::PLAIN, point::UP, point::PLAIN, point::UP, point::LEFT, point::PLAIN,
                         point::PLAIN, point::PLAIN, point::PLAIN, point::PLAIN});
    addReward(levelFramePoint(0.5f, 0.45f));
    addReward(levelFramePoint(0.7f, 0.3f));
    addReward(levelFramePoint(0.3f, 0.6f));
    backgroundNumber = 2;
}

void particleLevel31::createLevel() {
    // Index 4 changes from LEFT to RIGHT compared with level 30, and indices 2, 5 and 7 stop being
    // plain.
    placeLattice(*this, {point::PLAIN, point::UP, point::UP, point::UP, point::RIGHT, point::UP, point::PLAIN,
                         point::LEFT, point::PLAIN, point::PLAIN});
    addReward(levelFramePoint(0.9f, 0.45f));
    addReward(levelFramePoint(0.7f, 0.3f));
    addReward(levelFramePoint(0.7f, 0.6f));
    backgroundNumber = 2;
}

void particleLevel32::createLevel() {
    // Same kinds as level 31 except index 6, the point at (0.1, 0.55), which becomes RIGHT.
    placeLattice(*this, {point::PLAIN, point::UP, point::UP, point::UP, point::RIGHT, point::UP, point::RIGHT,
                         point::LEFT, point::PLAIN, point::PLAIN});
    // These five are the rewards of levels 30 and 31 put together, with (0.7, 0.3) common to both.
    // Each lies 0.1 below a lattice point, so it must follow if that point is moved.
    addReward(levelFramePoint(0.5f, 0.45f));
    addReward(levelFramePoint(0.3f, 0.6f));
    addReward(levelFramePoint(0.9f, 0.45f));
    addReward(levelFramePoint(0.7f, 0.3f));
    addReward(levelFramePoint(0.7f, 0.6f));
    backgroundNumber = 2;
}
