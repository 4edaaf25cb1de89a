/*
 * Supplies the version strings as literals, which callers need not free.
 */
#include "app/Version.h"

namespace app {

const char* versionNumber() {
    return "5.75.1";
}
const char* versionDate() {
    return "20261008";
}

}  // namespace app
