/*
 * Searches for the resource root on the first call and keeps the result for the whole process,
 * even an empty one.
 */
#include "support/GameResources.h"

#include <cstdio>

#include "app/ResourceRoot.h"
#include "engine/Platform.h"

const std::string& gameResources() {
    static const std::string root = [] {
        app::ResourceRootSearch search = app::findResourceRoot("", nullptr, engine::executableDirectory());
        if (search.root.empty()) std::fprintf(stderr, "tests: %s\n", search.problem.c_str());
        return search.root;
    }();
    return root;
}
