#pragma once

#include <initializer_list>

#include "engine/Animation.h"

namespace engine {
class Node;
}  // namespace engine

class Box2DSprite;

// One run of face frames "<prefix>_<n>-hd.png", n from `first` to `last` in either direction.
struct FaceRun {
    const char* prefix;
    int first;
    int last;
};

// Loads the face frames of "orangeanim.plist" and adds the empty batch node of their sheet to `layer`.
void loadFaceFrames(engine::Node* layer);
// An animation of the runs, 0.05 s a frame, played once.
engine::RefPtr<engine::Animation> makeFaceAnimation(std::initializer_list<FaceRun> runs);
// The blink: "orange1" frames 1 to 9 and back to 1.
engine::RefPtr<engine::Animation> makeBlinkAnimation();
// The hero's "orange_cover.png" at its centre, turning with it.
void addHeroCover(Box2DSprite* hero);
