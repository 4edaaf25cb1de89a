#include "host/DesktopHost.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "host/HostBridge.h"
#include "host/KeyValueFile.h"

namespace host {

void useDesktopHost() {}

bool loadDesktopAnswers(const std::string& path) {
    std::string text;
    if (!engine::FileUtils::getInstance()->getContents(path, &text)) {
        engine::log("can not open host answers %s", path.c_str());
        return false;
    }
    return parseKeyValueText(text).badLine == 0;
}

}  // namespace host
