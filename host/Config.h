#pragma once

#include <map>
#include <mutex>
#include <string>

namespace host {

// Deployment configuration: advertising identifiers, server settings and link addresses, read from a
// key = value file. Values are never logged or traced. The host asks for them from its own threads, hence
// the lock.
class Config {
  public:
    static Config& shared();

    // Where the file is looked for: $SWINGBERRY_CONFIG, else "deploy.conf" in the package root.
    static std::string defaultPath();
    // Replaces the current values with the file's; a missing or unreadable file leaves none (one log line)
    // and answers false. Malformed lines are skipped, each logged by its line number; they also answer false.
    bool load(const std::string& path);
    // Loads from defaultPath() unless a load already happened.
    void ensureLoaded();
    void clear();

    // The value of `key` (exact, case-sensitive), or ""; loads from defaultPath() on first use.
    std::string get(const std::string& key);

    // The key whose value is `value`, or "": lets a trace name a configured address without showing it.
    std::string keyOf(const std::string& value);

  private:
    bool loadLocked(const std::string& path);

    std::mutex mutex_;
    std::map<std::string, std::string> values_;
    bool loaded_ = false;
};

// Keys of the links the screens open.
namespace link {
constexpr const char* kHome = "url_home";
constexpr const char* kHomeCn = "url_home_cn";
constexpr const char* kPrivacy = "url_privacy";
constexpr const char* kPrivacyCn = "url_privacy_cn";
constexpr const char* kUserAgreementCn = "url_user_agreement_cn";
constexpr const char* kFacebook = "url_facebook";
constexpr const char* kTwitter = "url_twitter";
constexpr const char* kSupportContactCn = "text_support_contact_cn";
}  // namespace link

// Opens the configured address of `key` through the host; false (nothing opened) when it is not configured.
bool openConfiguredURL(const char* key);

// The ordered tables the host asks for (27 and 4 keys), built afresh from the configuration on every call.
using ConfigTable = std::map<std::string, std::string>;
ConfigTable adDefaultIdTable();
ConfigTable parseServerTable();
// The value of `key` in `table` (exact, case-sensitive), or "".
std::string lookUp(const ConfigTable& table, const std::string& key);

}  // namespace host
