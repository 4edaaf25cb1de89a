#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "tools/solver/SceneProbe.h"

namespace solver {

// A cutting swipe in layer metres: the finger goes down at `from`, crosses the rope on its way to
// `across` and ends at `to`, all on one line.
struct Swipe {
    b2Vec2 from, across, to;
};

// A swipe that crosses `rope` as close to the hero as it can while its path keeps clear of every rope in
// `keep` (where they are and where they will be while the cut lasts), begins on no slider and neither
// begins on nor passes over a button of the screen. False when there is none.
bool planSwipe(const RopeView& rope, const std::vector<RopeView>& keep, const SceneProbe& probe, Swipe* out);

}  // namespace solver
