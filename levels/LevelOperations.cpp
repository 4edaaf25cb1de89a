/*
 * Holds the table of operations a level line may use, with the fields each takes in written order
 * and what the line adds to the level. Small builders describe one kind of field each, and
 * buildOperations() puts them together into the table. It is built once, at the first lookup, and
 * findOperation() hands out pointers into it. The writer pairs a line's values with these fields
 * by position, so a change in field order changes the format.
 */
#include "levels/LevelOperations.h"

#include <map>

namespace {

// Longer than the frame's height: a slide can cross the whole level.
constexpr float LONGEST_TRAVEL = 960.0f;
constexpr float SHORTEST_PERIOD = 0.1f;
constexpr float LONGEST_PERIOD = 60.0f;
constexpr int MOST_SPIKES_IN_A_ROW = 24;
constexpr int MOST_ROPE_SEGMENTS = 60;
constexpr int BACKGROUNDS = 5;

FieldSpec fraction(const char* name) {
    return FieldSpec{name, nullptr, FieldType::Fraction, 0.0f, 1.0f, {}, {}};
}

// When `allowed` is given it narrows the range to the listed values, for sets with gaps.
FieldSpec whole(const char* name, const char* keyword, int min, int max, std::vector<int> allowed = {}) {
    return FieldSpec{name, keyword, FieldType::Whole, float(min), float(max), std::move(allowed), {}};
}

// The name is also the keyword, so the value is written as in "travel 120".
FieldSpec number(const char* name, float min, float max) {
    return FieldSpec{name, name, FieldType::Number, min, max, {}, {}};
}

// `yes` is written for a non-zero value and `no` for 0, so the order of the two words matters.
FieldSpec choice(const char* name, const char* yes, const char* no) {
    return FieldSpec{name, nullptr, FieldType::Choice, 0.0f, 1.0f, {}, {yes, no}};
}

FieldSpec reference(const char* name, const char* keyword, FieldType type) {
    return FieldSpec{name, keyword, type, 0.0f, 0.0f, {}, {}};
}

// The position comes first and has no keywords; `rest` follows it in the order given.
std::vector<FieldSpec> at(std::vector<FieldSpec> rest = {}) {
    std::vector<FieldSpec> fields = {fraction("x"), fraction("y")};
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

FieldSpec pointKind() {
    // The values of namespace point, from LEFT (2) to PLAIN (6).
    return whole("kind", "kind", 2, 6);
}

FieldSpec travel() {
    return number("travel", 0.0f, LONGEST_TRAVEL);
}

FieldSpec period() {
    return number("period", SHORTEST_PERIOD, LONGEST_PERIOD);
}

std::vector<OperationSpec> buildOperations() {
    // Rails 2 and 3 lie within the range but are not in the list; 1 and 4 are rail::BOARD9 and
    // rail::BOARD4.
    const FieldSpec lyingRail = whole("rail", "rail", 1, 4, {1, 4});
    const FieldSpec uprightRail = whole("rail", "rail", 5, 6, {5, 6});
    const FieldSpec count = whole("count", "count", 1, MOST_SPIKES_IN_A_ROW);
    std::vector<OperationSpec> table = {
        {"addRole", at(), Makes::Hero},
        {"addSteady", at({pointKind()}), Makes::RopePoint},
        {"addSteady2", at({lyingRail, pointKind()}), Makes::RopePoint},
        {"addSteady3", at({uprightRail, pointKind()}), Makes::RopePoint},
        {"addSteady4", at({lyingRail, pointKind()}), Makes::RopePoint},
        {"addSteady5", at({lyingRail, pointKind()}), Makes::RopePoint},
        {"createRope",
         at({reference("from", "from", FieldType::RopePointRef), reference("to", "to", FieldType::HeroRef)}),
         Makes::Item},
        {"addNail2", at({travel(), choice("direction", "vertical", "sideways"), period()}), Makes::Item},
        {"addNail3", at({travel(), choice("direction", "right", "left"), period()}), Makes::Item},
        {"addReward", at(), Makes::Item},
        {"addDestination", at(), Makes::Destination},
        {"ropeSegmentCount",
         {reference("rope point", nullptr, FieldType::RopePointRef),
          whole("segments", nullptr, 1, MOST_ROPE_SEGMENTS)},
         Makes::Nothing},
        {"background", {whole("background", nullptr, 1, BACKGROUNDS)}, Makes::Nothing},
    };
    // The operations in each of these loops differ in name only and share one field list.
    for (const char* spikes : {"addNail", "addNail4", "addNail5", "addNail6"})
        table.push_back({spikes, at({count}), Makes::Item});
    for (const char* board : {"addBoard2", "addBoard3", "addBoard7", "addBoard8"})
        table.push_back({board, at({travel(), period()}), Makes::Item});
    for (const char* help : {"showHelpCut", "showHelpTilt", "showHelpDrag"})
        table.push_back({help, at(), Makes::Item});
    return table;
}

}  // namespace

const OperationSpec* findOperation(const std::string& name) {
    static const std::vector<OperationSpec> operations = buildOperations();
    // The map points into `operations`, so that vector must be made first and never change
    // afterwards: growing it would leave the pointers dangling.
    static const std::map<std::string, const OperationSpec*> byName = [] {
        std::map<std::string, const OperationSpec*> table;
        for (const OperationSpec& operation : operations) table[operation.name] = &operation;
        return table;
    }();
    auto found = byName.find(name);
    // Null tells the caller that the name is no operation.
    return found == byName.end() ? nullptr : found->second;
}

// A value after a keyword shows as N, one without a keyword as its field name. addNail2 gives "x y
// travel N vertical|sideways period N".
std::string fieldsSynopsis(const OperationSpec& operation) {
    std::string text;
    for (const FieldSpec& field : operation.fields) {
        if (!text.empty()) text += ' ';
        if (field.keyword) text += std::string(field.keyword) + ' ';
        if (field.type == FieldType::Choice) {
            text += std::string(field.choices[0]) + '|' + field.choices[1];
        } else {
            text += field.keyword ? "N" : field.name;
        }
    }
    return text;
}
