#pragma once

#include <string>

namespace app {

// The file a developer build writes beside its executables: the path of the source tree's Resources/,
// relative to the file's own directory.
extern const char* const BUILD_TREE_RESOURCES_FILE;

// The resource root found, or (root empty) one line saying where the game looked and what was wrong.
struct ResourceRootSearch {
    std::string root;
    std::string problem;
};

// The resource root, in this order: `option` (--resources), `environment` ($SWINGBERRY_RESOURCES, null
// when unset), ../share/swingberry beside `executableDir`, the build tree's Resources/ named by
// BUILD_TREE_RESOURCES_FILE in `executableDir`. A root given by option or environment is the only one
// tried; of the others the first complete one is taken.
ResourceRootSearch findResourceRoot(const std::string& option, const char* environment,
                                    const std::string& executableDir);

// The first file the game needs that `root` lacks, or "" when it has them all.
std::string missingResourceFile(const std::string& root);

}  // namespace app
