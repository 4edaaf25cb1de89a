/*
 * Builds four sliding boards, each a trough of eight edges with one side open, held to the ground
 * body by a motorised slide. An add method makes the sprite through addSliding, which also
 * receives the period and the method that turns the board round, then builds the body and notes
 * the placement. The boards differ in picture, kind, outline and axis; body building and reversing
 * are shared, so a change there reaches all four.
 */
#include <array>

#include "scene/BodyBuilder.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr float BOARD_SPEED = 2.0f;

using Outline = std::array<b2Vec2, 8>;

// Closed outlines in metres about the board's centre; each leaves one side open.
const Outline TOP_OPEN{{{-1.31875f, 0.36875f},
                        {-1.53125f, 0.359375f},
                        {-1.53125f, -0.359375f},
                        {1.53125f, -0.359375f},
                        {1.51875f, 0.359375f},
                        {1.2875f, 0.359375f},
                        {1.296875f, -0.159375f},
                        {-1.33125f, -0.171875f}}};
// A slab along the top, from y of about 0.17 to 0.37, with a leg at each end down to about -0.35.
// The pocket between the legs is about 2.6 m wide.
const Outline BOTTOM_OPEN{{{-1.53125f, 0.375f},
                           {-1.521875f, -0.334375f},
                           {-1.359375f, -0.35f},
                           {-1.31875f, 0.1625f},
                           {1.2875f, 0.1875f},
                           {1.3125f, -0.334375f},
                           {1.515625f, -0.34375f},
                           {1.50625f, 0.365625f}}};
// The back wall stands on the right, x from about 0.18 to 0.35, and two arms reach left to
// -0.359375.
const Outline LEFT_OPEN{{{-0.359375f, 1.51875f},
                         {0.3375f, 1.53125f},
                         {0.359375f, -1.53125f},
                         {-0.359375f, -1.509375f},
                         {-0.359375f, -1.33125f},
                         {0.171875f, -1.33125f},
                         {0.18125f, 1.31875f},
                         {-0.359375f, 1.31875f}}};
// Nearly the mirror image of LEFT_OPEN, but with its own corner values: the back wall is on the
// left and the arms reach right.
const Outline RIGHT_OPEN{{{0.3375f, 1.509375f},
                          {-0.359375f, 1.51875f},
                          {-0.359375f, -1.51875f},
                          {0.359375f, -1.53125f},
                          {0.325f, -1.31875f},
                          {-0.19375f, -1.296875f},
                          {-0.18125f, 1.31875f},
                          {0.346875f, 1.31875f}}};

// Slide axis of the boards that open upward or downward; the ones that open sideways move along
// UPRIGHT.
const b2Vec2 ACROSS(1, 0);

// Edges have no area: the outline alone would leave the board without mass, and a massless dynamic body
// never moves. Like every body without mass of its own, the board weighs one kilogram.
void giveMassOfOne(b2Body* body) {
    b2MassData mass;
    mass.mass = 1.0f;
    mass.center.SetZero();
    // With zero rotational inertia Box2D keeps the inverse inertia at zero too, so hits cannot set
    // the board spinning.
    mass.I = 0;
    body->SetMassData(&mass);
}
const b2Vec2 UPRIGHT(0, 1);
}  // namespace

// The outline must point at eight corners: the count comes from the Outline type, not from the
// caller. travel2 is in design units and is turned into metres for the joint.
void mainSceneLayer::addBoardBody(Box2DSprite* board, float travel2, const b2Vec2* outline,
                                  const b2Vec2& axis) {
    b2Body* body = createLinkedBody(*world, board, b2_dynamicBody);
    const int corners = static_cast<int>(Outline().size());
    for (int i = 0; i < corners; ++i) {
        b2EdgeShape edge;
        // The remainder closes the loop: the last edge runs from corner 7 to corner (7 + 1) % 8 =
        // 0.
        edge.SetTwoSided(outline[i], outline[(i + 1) % corners]);
        addFixture(body, edge, material::BOARD);
    }
    // This has to follow the fixtures, since Box2D works out a body's mass anew when a fixture
    // with density is added and would replace these values.
    giveMassOfOne(body);
    board->slideJoint = addMotorSlide(*world, groundBody, body, axis, travel2 / PTM, BOARD_SPEED);
}

Box2DSprite* mainSceneLayer::addBoard2(engine::Vec2 pos, float travel, float period) {
    Box2DSprite* board =
        addSliding("board2.png", Kind::BOARD_TOP_OPEN, pos, period, &mainSceneLayer::moveBoard2Again);
    // The joint gets twice the travel: 100 in the level data becomes 200 design units. The
    // placement note below keeps the plain 100, and is written even when the sprite could not be
    // made.
    if (board) addBoard2InBox2d(board, 2 * travel);
    notePlacement("addBoard2", pos, {travel, period}, board);
    return board;
}

Box2DSprite* mainSceneLayer::addBoard3(engine::Vec2 pos, float travel, float period) {
    Box2DSprite* board =
        addSliding("board3.png", Kind::BOARD_BOTTOM_OPEN, pos, period, &mainSceneLayer::moveBoard3Again);
    if (board) addBoard3InBox2d(board, 2 * travel);
    notePlacement("addBoard3", pos, {travel, period}, board);
    return board;
}

Box2DSprite* mainSceneLayer::addBoard7(engine::Vec2 pos, float travel, float period) {
    Box2DSprite* board =
        addSliding("board7.png", Kind::BOARD_LEFT_OPEN, pos, period, &mainSceneLayer::moveBoard7Again);
    // Same doubling as for the other boards, but this travel runs up and down.
    if (board) addBoard7InBox2d(board, 2 * travel);
    notePlacement("addBoard7", pos, {travel, period}, board);
    return board;
}

Box2DSprite* mainSceneLayer::addBoard8(engine::Vec2 pos, float travel, float period) {
    Box2DSprite* board =
        addSliding("board8.png", Kind::BOARD_RIGHT_OPEN, pos, period, &mainSceneLayer::moveBoard8Again);
    if (board) addBoard8InBox2d(board, 2 * travel);
    notePlacement("addBoard8", pos, {travel, period}, board);
    return board;
}

void mainSceneLayer::addBoard2InBox2d(Box2DSprite* board, float travel2) {
    addBoardBody(board, travel2, TOP_OPEN.data(), ACROSS);
}

void mainSceneLayer::addBoard3InBox2d(Box2DSprite* board, float travel2) {
    addBoardBody(board, travel2, BOTTOM_OPEN.data(), ACROSS);
}

void mainSceneLayer::addBoard7InBox2d(Box2DSprite* board, float travel2) {
    addBoardBody(board, travel2, LEFT_OPEN.data(), UPRIGHT);
}

void mainSceneLayer::addBoard8InBox2d(Box2DSprite* board, float travel2) {
    addBoardBody(board, travel2, RIGHT_OPEN.data(), UPRIGHT);
}

// addSliding is given this method by addBoard2. Each board has such a method of its own, and all
// of them leave the turn to reverseSlide.
void mainSceneLayer::moveBoard2Again(engine::Node* sender) {
    reverseSlide(sender);
}

void mainSceneLayer::moveBoard3Again(engine::Node* sender) {
    reverseSlide(sender);
}

void mainSceneLayer::moveBoard7Again(engine::Node* sender) {
    reverseSlide(sender);
}

void mainSceneLayer::moveBoard8Again(engine::Node* sender) {
    reverseSlide(sender);
}
