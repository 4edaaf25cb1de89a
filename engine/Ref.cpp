#include "engine/Ref.h"

#include <vector>

namespace engine {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

// Kept between drains so a frame's drain does not allocate.
std::vector<Ref*>& drainBuffer() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

void Ref::release() {
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    pool().push_back(this);
    return this;
}

void drainAutoreleasePool() {
    // Releasing may destroy objects whose destructors autorelease others: drain until empty.
    std::vector<Ref*>& draining = drainBuffer();
    while (!pool().empty()) {
        draining.swap(pool());
        for (Ref* object : draining) object->release();
        draining.clear();
    }
}

std::size_t autoreleasePoolSize() {
    return pool().size();
}

}  // namespace engine
