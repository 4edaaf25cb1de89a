#include "engine/LineMeasure.h"

namespace engine {

// The browser's SDL_ttf lays lines out without HarfBuzz: its own measurement stands.
std::unique_ptr<LineMeasure> LineMeasure::create(std::shared_ptr<const std::string>, TTF_Font*, int) {
    return nullptr;
}

}  // namespace engine
