#include "host/DesktopHost.h"
#include "host/HostBridge.h"

namespace host {

void chooseHostAtStartup() {
    useDesktopHost();
}

}  // namespace host
