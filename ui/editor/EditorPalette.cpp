/*
 * Holds the editor's list of placeable objects, turns an entry into a draft object, works out the
 * pictures that show it, and applies the edits. An object is an operation name with a row of
 * numbers: x and y first, then the entry's arguments, so the meaning of values[2] and onwards
 * depends on the operation. The edit functions check the operation first and return false,
 * changing nothing, when the edit does not apply. They do not check the row's length, so it must
 * be as long as objectFrom makes it.
 */
#include "ui/editor/EditorPalette.h"

#include <algorithm>
#include <map>

namespace {

constexpr float TRAVEL = 64.0f;
constexpr float TRAVEL_STEP = 16.0f;
constexpr float MOST_TRAVEL = 320.0f;
constexpr float PERIOD = 4.0f;
constexpr int MOST_SPIKES = 24;
constexpr int DEFAULT_SEGMENTS = 20;
constexpr int SEGMENT_STEP = 2;
constexpr int FEWEST_SEGMENTS = 4;
constexpr int MOST_SEGMENTS = 60;
// The order in which nextKind steps through the kinds.
const int KINDS[] = {6, 2, 3, 4, 5};

bool isSlider(const std::string& op) {
    return op == "addSteady2" || op == "addSteady3" || op == "addSteady4" || op == "addSteady5";
}

bool isSpikeLine(const std::string& op) {
    return op == "addNail" || op == "addNail4" || op == "addNail5" || op == "addNail6";
}

// The prefix test takes in every addBoard operation; for all of these values[2] is the travel.
bool isSliding(const std::string& op) {
    return op == "addNail2" || op == "addNail3" || op.rfind("addBoard", 0) == 0;
}

std::string pointPicture(bool slider, int kind) {
    static const std::map<int, std::string> fixed = {{2, "green_left.png"},
                                                     {3, "green_right.png"},
                                                     {4, "green_up.png"},
                                                     {5, "green_down.png"},
                                                     {6, "steady.png"}};
    static const std::map<int, std::string> sliding = {{2, "red_left.png"},
                                                       {3, "red_right.png"},
                                                       {4, "red_up.png"},
                                                       {5, "red_down.png"},
                                                       {6, "steady2.png"}};
    const auto& table = slider ? sliding : fixed;
    auto found = table.find(kind);
    return found == table.end() ? "steady.png" : found->second;
}

// Rail 1 is drawn with board9.png; other rails use their own number, so 4 gives board4.png.
std::string railPicture(int rail) {
    return "board" + std::to_string(rail == 1 ? 9 : rail) + ".png";
}

float railTurn(const std::string& op) {
    return op == "addSteady4" ? -45.0f : op == "addSteady5" ? 45.0f : 0.0f;
}

}  // namespace

// An operation may appear several times with different starting arguments. For the sliders these
// are rail and kind, for spike lines the number of spikes, for sliding boards travel and period;
// addNail2 and addNail3 have a direction between those two.
const std::vector<PaletteEntry>& editorPalette() {
    static const std::vector<PaletteEntry> entries = {
        {"addRole", {}},
        {"addSteady", {6}},
        {"addSteady", {2}},
        {"addSteady", {3}},
        {"addSteady", {4}},
        {"addSteady", {5}},
        {"addSteady2", {1, 6}},
        {"addSteady2", {4, 6}},
        {"addSteady3", {5, 6}},
        {"addSteady3", {6, 6}},
        {"addSteady4", {1, 6}},
        {"addSteady4", {4, 6}},
        {"addSteady5", {1, 6}},
        {"addSteady5", {4, 6}},
        {"addReward", {}},
        {"addDestination", {}},
        {"addNail", {3}},
        {"addNail4", {3}},
        {"addNail5", {3}},
        {"addNail6", {3}},
        {"addNail2", {TRAVEL, 0, PERIOD}},
        {"addNail3", {TRAVEL, 1, PERIOD}},
        {"addBoard2", {TRAVEL, PERIOD}},
        {"addBoard3", {TRAVEL, PERIOD}},
        {"addBoard7", {TRAVEL, PERIOD}},
        {"addBoard8", {TRAVEL, PERIOD}},
    };
    return entries;
}

// {"addNail2", {64, 0, 4}} placed at (100, 200) gets the values {100, 200, 64, 0, 4}.
DraftObject objectFrom(const PaletteEntry& entry, float fx, float fy) {
    DraftObject object{entry.operation, {fx, fy}, 0};
    object.values.insert(object.values.end(), entry.arguments.begin(), entry.arguments.end());
    return object;
}

std::string spikePicture(const DraftObject& object) {
    if (!isSpikeLine(object.operation)) return "";
    // "addNail" is seven letters long, so substr(7) keeps just the digit: "addNail4" gives
    // nail4.png.
    return object.operation == "addNail" ? "nail.png" : "nail" + object.operation.substr(7) + ".png";
}

std::vector<LookPiece> looksOf(const DraftObject& object, float step) {
    const std::string& op = object.operation;
    const std::vector<float>& v = object.values;
    if (op == "addSteady") return {{pointPicture(false, int(v[2])), {0, 0}, 0}};
    if (isSlider(op)) {
        // The rail comes before the point in the list, and only the rail is turned.
        return {{railPicture(int(v[2])), {0, 0}, railTurn(op)}, {pointPicture(true, int(v[3])), {0, 0}, 0}};
    }
    if (isSpikeLine(op)) {
        std::vector<LookPiece> pieces;
        const int count = int(v[2]);
        const bool column = op == "addNail5" || op == "addNail6";
        for (int i = 0; i < count; ++i) {
            // Centres the line on the object: with step 32, three spikes lie at -32, 0 and 32, and
            // four at -48, -16, 16 and 48.
            const float along = (float(i) - float(count - 1) / 2) * step;
            pieces.push_back(
                {spikePicture(object), column ? engine::Vec2(0, along) : engine::Vec2(along, 0), 0});
        }
        return pieces;
    }
    static const std::map<std::string, std::string> single = {
        {"addRole", "orange.png"},    {"addReward", "reward1.png"},  {"addDestination", "destination.png"},
        {"addNail2", "nail2.png"},    {"addNail3", "nail3.png"},     {"addBoard2", "board2.png"},
        {"addBoard3", "board3.png"},  {"addBoard7", "board7.png"},   {"addBoard8", "board8.png"},
        {"showHelpCut", "help2.png"}, {"showHelpDrag", "help3.png"}, {"showHelpTilt", "help4.png"},
    };
    auto found = single.find(op);
    // An operation without a picture of its own is shown as steady.png.
    return {{found == single.end() ? "steady.png" : found->second, {0, 0}, 0}};
}

bool nextKind(DraftObject& object) {
    const bool slider = isSlider(object.operation);
    if (!slider && object.operation != "addSteady") return false;
    float& kind = object.values[slider ? 3 : 2];
    const int* at = std::find(std::begin(KINDS), std::end(KINDS), int(kind));
    // The last kind, 5, wraps round to 6, and a kind not in the list also starts again at 6.
    kind = float(at == std::end(KINDS) || at + 1 == std::end(KINDS) ? KINDS[0] : *(at + 1));
    return true;
}

bool otherRail(DraftObject& object) {
    if (!isSlider(object.operation)) return false;
    float& rail = object.values[2];
    // addSteady3 switches between rails 5 and 6, the other sliders between 1 and 4; any other
    // value goes to 5 or 1.
    if (object.operation == "addSteady3") {
        rail = rail == 5 ? 6 : 5;
    } else {
        rail = rail == 1 ? 4 : 1;
    }
    return true;
}

// `direction` counts steps: one spike or 16 units of travel each. At a limit the value stays put,
// as when 312 + 16 is cut to 320, and the result is still true.
bool changeAmount(DraftObject& object, int direction) {
    if (isSpikeLine(object.operation)) {
        object.values[2] = float(std::clamp(int(object.values[2]) + direction, 1, MOST_SPIKES));
        return true;
    }
    if (!isSliding(object.operation)) return false;
    object.values[2] = std::clamp(object.values[2] + float(direction) * TRAVEL_STEP, 0.0f, MOST_TRAVEL);
    return true;
}

bool otherDirection(DraftObject& object) {
    if (object.operation != "addNail2" && object.operation != "addNail3") return false;
    object.values[3] = object.values[3] != 0 ? 0.0f : 1.0f;
    return true;
}

// Zero segments stands for the default of 20, so one step up from 0 gives 22 and a step back
// stores 0 again. The prefix test lets in addSteady and all the sliders.
bool changeSegments(DraftObject& object, int direction) {
    if (object.operation.rfind("addSteady", 0) != 0) return false;
    const int now = object.segments == 0 ? DEFAULT_SEGMENTS : object.segments;
    const int next = std::clamp(now + direction * SEGMENT_STEP, FEWEST_SEGMENTS, MOST_SEGMENTS);
    object.segments = next == DEFAULT_SEGMENTS ? 0 : next;
    return true;
}
