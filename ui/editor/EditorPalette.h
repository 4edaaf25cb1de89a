#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"
#include "levels/LevelDraft.h"

// What the editor can place, how it draws each object, and the changes its buttons make to one.

// One palette button: the operation and its arguments after the position.
struct PaletteEntry {
    const char* operation;
    std::vector<float> arguments;
};
const std::vector<PaletteEntry>& editorPalette();
DraftObject objectFrom(const PaletteEntry& entry, float fx, float fy);

// A picture of an object, placed relative to the object's position (in frame units) and turned.
struct LookPiece {
    std::string picture;
    engine::Vec2 offset;
    float rotation = 0;
};
// The pictures that show `object`; a row or column of spikes repeats its picture, `step` apart.
std::vector<LookPiece> looksOf(const DraftObject& object, float step);
// The picture whose size spaces a spike row, or "".
std::string spikePicture(const DraftObject& object);

// The changes the property buttons make; each returns false when the object has no such property.
bool nextKind(DraftObject& object);
bool otherRail(DraftObject& object);
bool changeAmount(DraftObject& object, int direction);
bool otherDirection(DraftObject& object);
bool changeSegments(DraftObject& object, int direction);
