#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The window's size in design units.
engine::Size winSize();

// The picture centred in the window, added to `parent` behind its other children; `cover` scales it up until
// it fills the window. nullptr (and the engine's log line) when the image is missing.
engine::Sprite* addWindowBackground(engine::Node* parent, const std::string& image, bool cover = false);
