/*
 * Sums up a built level layer as the counts and short texts the level catalogue uses. One pass
 * over the layer's children sorts sprites by the object kind in their tag and adds them to the
 * inventory or to tallies of directions. The tallies become lists such as "2 up, right" after the
 * pass. Rails are read from the physics joints, while rows of spikes are recognised by how
 * neighbouring children line up, so the order of the children matters.
 */
#include "LevelInventory.h"

#include <array>
#include <cmath>

#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {

// The values index both the tallies and the names, and their order is the order in the written
// lists. DIRECTIONS comes last so that it equals the number of directions.
enum Direction { UP, DOWN, LEFT, RIGHT, DIRECTIONS };
const char* const kDirectionNames[DIRECTIONS] = {"up", "down", "left", "right"};

enum Rail { HORIZONTAL, VERTICAL, RISING_RIGHT, RISING_LEFT, RAILS };
const char* const kRailNames[RAILS] = {"horizontal", "vertical", "rising right", "rising left"};

// Writes the non-zero counts in index order: {2, 0, 0, 1} with the direction names becomes "2 up,
// right", and all zeros become "-".
template <size_t N>
std::string listCounts(const std::array<int, N>& counts, const char* const (&names)[N]) {
    std::string list;
    for (size_t i = 0; i < N; ++i) {
        if (counts[i] == 0) continue;
        if (!list.empty()) list += ", ";
        if (counts[i] > 1) list += std::to_string(counts[i]) + " ";
        list += names[i];
    }
    return list.empty() ? "-" : list;
}

// Fixed and slider arrows share their order of directions: down, up, left,
// right.
int arrowDirection(int objectKind, int downKind) {
    static const Direction order[] = {DOWN, UP, LEFT, RIGHT};
    // Relies on the four kinds being consecutive numbers from downKind on: downKind + 1 gives UP
    // and downKind + 3 gives RIGHT. Other kinds would index outside the table, so callers check
    // the kind first.
    return order[objectKind - downKind];
}

// The direction of a slider's rail, from its prismatic joint in world
// coordinates.
int railOf(const Box2DSprite& slider) {
    for (b2JointEdge* edge = slider.body->GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() != e_prismaticJoint) continue;
        auto* joint = static_cast<b2PrismaticJoint*>(edge->joint);
        // The axis is stored relative to body A, so it is turned by that body's rotation before it
        // is compared with the world's directions.
        const b2Vec2 axis = b2Mul(joint->GetBodyA()->GetTransform().q, joint->GetLocalAxisA());
        // Rotation leaves small rounding errors, so a component this close to zero counts as zero.
        if (std::fabs(axis.y) < 1e-4f) return HORIZONTAL;
        if (std::fabs(axis.x) < 1e-4f) return VERTICAL;
        // The sign of the product does not depend on which end the axis points to: (1, 1) and (-1,
        // -1) both rise to the right, (1, -1) and (-1, 1) to the left.
        return axis.x * axis.y > 0 ? RISING_RIGHT : RISING_LEFT;
    }
    // No prismatic joint was found; countRopePoint then leaves the sprite out of the rails.
    return -1;
}

bool isFixedSpike(int k) {
    return k == Kind::SPIKE || k == Kind::SPIKE_ROW4 || k == Kind::SPIKE_COLUMN5 || k == Kind::SPIKE_COLUMN6;
}

// A row grows to the right by the picture's width, a column upwards by its
// height.
bool continuesSpikeLine(const engine::Node& previous, const engine::Node& spike) {
    if (previous.getTag() != spike.getTag()) return false;
    const engine::Vec2 step = spike.getPosition() - previous.getPosition();
    const engine::Size size = spike.getContentSize();
    const bool column = spike.getTag() == Kind::SPIKE_COLUMN5 || spike.getTag() == Kind::SPIKE_COLUMN6;
    const engine::Vec2 expected = column ? engine::Vec2(0, size.height) : engine::Vec2(size.width, 0);
    // A small tolerance, as the positions are sums of floats.
    return (step - expected).length() < 0.01f;
}

std::string helpOverlayOf(const mainSceneLayer& level) {
    if (level.helpCutPath) return "showHelpCut";
    if (level.helpTiltImage) return "showHelpTilt";
    if (level.helpDragPath) return "showHelpDrag";
    return "";
}

// Arrow directions and rail directions, counted until they are written out as lists.
struct Tallies {
    std::array<int, DIRECTIONS> fixedArrows{};
    std::array<int, DIRECTIONS> sliderArrows{};
    std::array<int, RAILS> rails{};
};

void countRopePoint(const Box2DSprite& sprite, LevelInventory* inventory, Tallies* tallies) {
    const int k = sprite.getTag();
    if (k == Kind::ANCHOR) ++inventory->anchors;
    if (k >= Kind::ARROW_DOWN && k <= Kind::ARROW_RIGHT)
        ++tallies->fixedArrows[arrowDirection(k, Kind::ARROW_DOWN)];
    const int rail = Kind::isDraggable(k) ? railOf(sprite) : -1;
    if (rail >= 0) ++tallies->rails[rail];
    // A plain slider has a rail but no arrow, and its kind must not reach arrowDirection.
    if (Kind::isDraggable(k) && k != Kind::SLIDER) {
        ++tallies->sliderArrows[arrowDirection(k, Kind::SLIDER_ARROW_DOWN)];
    }
    // Zero stands for the default number of segments. Other values are listed with the rail's
    // name, or "fixed" for a rope point without a rail.
    if (sprite.ropeSegmentCount != 0) {
        inventory->longRopes.push_back(std::string(rail >= 0 ? kRailNames[rail] : "fixed") + " " +
                                       std::to_string(sprite.ropeSegmentCount));
    }
}

void countSprite(const Box2DSprite& sprite, LevelInventory* inventory, Tallies* tallies) {
    const int k = sprite.getTag();
    if (Kind::isRopePoint(k)) countRopePoint(sprite, inventory, tallies);
    if (k == Kind::SLIDING_SPIKE || k == Kind::SIDEWAYS_SPIKE) ++inventory->movingSpikes;
    if (k >= Kind::BOARD_TOP_OPEN && k <= Kind::BOARD_RIGHT_OPEN) ++inventory->movingBoards;
    if (k == Kind::REWARD) ++inventory->rewards;
    if (k == Kind::DESTINATION) inventory->destinations.push_back(sprite.getPosition());
    if (k == Kind::HERO) {
        inventory->heroes.push_back(sprite.getPosition());
        // Ropes are counted at the hero's end.
        inventory->ropesAtStart += sprite.ropeCount;
    }
}

}  // namespace

LevelInventory takeInventory(const mainSceneLayer& level) {
    LevelInventory inventory;
    inventory.background = level.backgroundNumber;
    inventory.helpOverlay = helpOverlayOf(level);
    Tallies tallies;
    const engine::Node* previous = nullptr;
    for (const engine::Node* child : level.getChildren()) {
        if (isFixedSpike(child->getTag()) && !(previous && continuesSpikeLine(*previous, *child))) {
            ++inventory.fixedSpikeRows;
        }
        // Updated for children of all kinds, so a row goes on only between direct neighbours. Four
        // matching spikes in sequence count once; with another node between them they count as two
        // rows.
        previous = child;
        if (const auto* sprite = dynamic_cast<const Box2DSprite*>(child))
            countSprite(*sprite, &inventory, &tallies);
    }
    inventory.fixedArrows = listCounts(tallies.fixedArrows, kDirectionNames);
    inventory.sliderRails = listCounts(tallies.rails, kRailNames);
    inventory.sliderArrows = listCounts(tallies.sliderArrows, kDirectionNames);
    return inventory;
}
