#include "engine/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>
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
    checkThread("release");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    checkThread("autorelease");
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

// Straight to stderr: the log's threshold and sink belong to the main thread too.
void Ref::abortOffMainThread(const char* call) const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::fprintf(stderr, "%s::%s called off the main thread\n", status == 0 && readable ? readable : mangled,
                 call);
    std::free(readable);
    std::abort();
}

}  // namespace engine
