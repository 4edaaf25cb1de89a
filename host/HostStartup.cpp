/*
 * Installs the Java host if a VM is known, else the desktop host.
 */
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/JniHost.h"

namespace host {

void chooseHostAtStartup(bool headless) {
    if (!useJniHostIfAttached()) useDesktopHost(headless);
}

}  // namespace host
