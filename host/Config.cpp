/*
 * Holds the deployment configuration as key and value pairs, read from one file and reached
 * through one shared object. The file is read on the first lookup unless load or clear came
 * before, and the methods that touch the values do so under one mutex. A missing file or key shows
 * up as an empty string, not as an error.
 */
#include "host/Config.h"

#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "host/HostBridge.h"
#include "host/KeyValueFile.h"

namespace host {
namespace {

// A configuration of a few dozen keys: anything far larger is no configuration.
constexpr size_t MAX_CONFIG_BYTES = 1 << 20;

const char* const kAdDefaultIdKeys[] = {
    "gad_default_banid",  "gad_default_interid",  "gad_default_rewardid", "gdt_default_appid",
    "gdt_default_banid",  "gdt_default_interid",  "gdt_default_videoid",  "cb_default_appid",
    "cb_default_sign",    "tt_default_appid",     "tt_default_banid",     "tt_default_interid",
    "tt_default_videoid", "mi_default_appid",     "mi_default_banid",     "mi_default_interid",
    "mi_default_videoid", "nearme_app_secret",    "vivo_app_id",          "oppo_default_appid",
    "oppo_default_banid", "oppo_default_interid", "oppo_default_videoid", "vivo_default_mediaid",
    "vivo_default_banid", "vivo_default_interid", "vivo_default_videoid",
};

const char* const kParseServerKeys[] = {"parse_applicationId", "parse_clientKey", "parse_server",
                                        "tacker_server"};

// Each listed key gets an entry, with an empty value where the configuration has none. N comes
// from the array itself, so adding a key to a list is enough.
template <size_t N>
ConfigTable tableOf(const char* const (&keys)[N]) {
    Config& config = Config::shared();
    ConfigTable table;
    for (const char* key : keys) table[key] = config.get(key);
    return table;
}

}  // namespace

Config& Config::shared() {
    static Config instance;
    return instance;
}

std::string Config::defaultPath() {
    // A variable that is set but empty counts as not set.
    const char* fromEnvironment = std::getenv("SWINGBERRY_CONFIG");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    const std::string& root = engine::FileUtils::getInstance()->getPackageRoot();
    return root.empty() ? "deploy.conf" : root + "/deploy.conf";
}

bool Config::load(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return loadLocked(path);
}

// The caller holds mutex_. It is not recursive, so get, keyOf and ensureLoaded must call this and
// not load, which would lock it again.
bool Config::loadLocked(const std::string& path) {
    // Set even if reading fails, so that a missing file is tried and logged once, not on each
    // lookup.
    loaded_ = true;
    values_.clear();
    std::string text;
    std::string problem;
    if (!engine::FileUtils::getInstance()->readRegularFile(path, MAX_CONFIG_BYTES, &text, &problem)) {
        engine::logWarning("no deployment configuration at %s (%s): ids and links are empty", path.c_str(),
                           problem.c_str());
        return false;
    }
    KeyValueFile file = parseKeyValueText(text);
    // The line's text may be a secret: only where it is.
    for (int line : file.badLines) {
        engine::logWarning("%s:%d: malformed configuration line skipped", path.c_str(), line);
    }
    values_ = std::move(file.values);
    // False here still leaves the well-formed lines in use.
    return file.badLines.empty();
}

void Config::ensureLoaded() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loaded_) loadLocked(defaultPath());
}

// Counts as loaded, so the next lookup finds nothing and does not read the default file.
void Config::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    values_.clear();
    loaded_ = true;
}

std::string Config::get(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loaded_) loadLocked(defaultPath());
    auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

// Where several keys share the value, the first one met in the map is returned.
std::string Config::keyOf(const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loaded_) loadLocked(defaultPath());
    for (const auto& [key, configured] : values_) {
        if (configured == value) return key;
    }
    return "";
}

bool openConfiguredURL(const char* key) {
    // A null key is looked up as the empty name, since a std::string can not be made from null.
    std::string url = Config::shared().get(key ? key : "");
    if (url.empty()) return false;
    openURLJNI(url.c_str());
    return true;
}

ConfigTable adDefaultIdTable() {
    return tableOf(kAdDefaultIdKeys);
}
ConfigTable parseServerTable() {
    return tableOf(kParseServerKeys);
}

std::string lookUp(const ConfigTable& table, const std::string& key) {
    auto found = table.find(key);
    return found == table.end() ? "" : found->second;
}

}  // namespace host
