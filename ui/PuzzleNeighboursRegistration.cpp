/*
 * Installs a PuzzleNeighbours as provider while static objects are initialised.
 */
#include <memory>

#include "ui/PuzzleNeighbours.h"

namespace {
const bool registered = neighbours::install(std::make_unique<PuzzleNeighbours>());
}
