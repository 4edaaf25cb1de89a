#pragma once

#include <string>
#include <vector>

// A level as text (a .level file): the line "swingberry-level 1", then one placement operation a line with
// the names and arguments of the level scripts, positions as fractions of the level frame:
//     addSteady 0.5 0.8 kind 6
//     addRole 0.5 0.7
//     createRope 0.5 0.8 from 1 to 2
//     addNail2 0.5 0.3 travel 64 vertical period 4
//     ropeSegmentCount 1 24
//     background 1
// The placing lines are numbered 1, 2, ... in order, as the level catalogue numbers a script's calls;
// createRope and ropeSegmentCount name rope points and heroes by those numbers. ropeSegmentCount and
// background place nothing and take no number.

// One operation line: its name and its values in the order the line gives them (x, y, then the rest;
// a two-word choice such as vertical/sideways is 1 or 0, a reference is the item's number).
struct LevelLine {
    std::string operation;
    std::vector<float> values;
};

struct LevelFile {
    std::vector<LevelLine> lines;
};

struct LevelParseResult {
    bool ok = false;
    LevelFile level;
    // "line N, <field>: what is wrong" when not ok.
    std::string error;
};

LevelParseResult parseLevelFile(const std::string& text);
std::string writeLevelFile(const LevelFile& level);

// The background a level asks for (1 when it names none).
int backgroundOf(const LevelFile& level);

// A checksum of a level's text, 16 hex digits (64-bit FNV-1a).
std::string levelChecksum(const std::string& text);
