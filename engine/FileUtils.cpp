/*
 * Resolves package file names to full paths, settles and creates the writable directory, and wraps
 * the POSIX calls for checking, reading and making files. A lookup goes through
 * fullPathForFilename(), which remembers hits in foundInPackage_; changing the root or the search
 * paths empties that cache. The writable path is chosen lazily, on the first getWritablePath(),
 * unless setWritablePath() gave one. The file and directory helpers use no member, so they depend
 * on neither setting.
 */
#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "engine/Log.h"

namespace engine {

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

// The remembered paths begin with the old root, so they are dropped with it.
void FileUtils::setPackageRoot(const std::string& root) {
    packageRoot_ = root;
    foundInPackage_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    foundInPackage_.clear();
}

// Only hits are remembered: a missing name is looked for again on each call, while a remembered
// path is returned without checking that the file is still there.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (filename[0] == '/') return isFileExist(filename) ? filename : "";
    auto known = foundInPackage_.find(filename);
    if (known != foundInPackage_.end()) return known->second;
    std::string found = findInPackage(filename);
    if (!found.empty()) foundInPackage_.emplace(filename, found);
    return found;
}

// With root "/app", search paths "hd" and "sd" and the name "a.png", this tries /app/hd/a.png,
// /app/sd/a.png and last /app/a.png.
std::string FileUtils::findInPackage(const std::string& filename) const {
    for (const std::string& dir : searchPaths_) {
        std::string candidate = packageRoot_ + "/" + dir + "/" + filename;
        if (isFileExist(candidate)) return candidate;
    }
    std::string atRoot = packageRoot_ + "/" + filename;
    return isFileExist(atRoot) ? atRoot : "";
}

std::vector<std::string> FileUtils::listPackageFiles(const std::string& suffix) const {
    // The set both sorts the names and merges a name found in several directories.
    std::set<std::string> names;
    for (const std::string& dir : searchPaths_) {
        std::string path = packageRoot_ + "/" + dir;
        DIR* listing = opendir(path.c_str());
        // A search path that is missing or cannot be opened adds nothing and is no error.
        if (!listing) continue;
        while (const dirent* entry = readdir(listing)) {
            std::string name = entry->d_name;
            // The size test must come first: with a name shorter than the suffix the subtraction
            // would wrap around and compare() would throw.
            bool matches = name.size() >= suffix.size() &&
                           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
            if (matches && isFileExist(path + "/" + name)) names.insert(name);
        }
        closedir(listing);
    }
    return std::vector<std::string>(names.begin(), names.end());
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = path;
    while (writablePath_.size() > 1 && writablePath_.back() == '/') writablePath_.pop_back();
    // Makes the next getWritablePath() check for the new directory and create it if needed.
    writableChecked_ = false;
}

// Counts only until getWritablePath() has stored a default path; a later name does not move it.
void FileUtils::setApplicationName(const std::string& name) {
    applicationName_ = name;
}

std::string FileUtils::defaultWritablePath() const {
    if (applicationName_.empty()) {
        logError("FileUtils: no application name to make the writable directory of; using the current one");
        return ".";
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty is treated as unset, here and for HOME.
    if (xdg && *xdg) return std::string(xdg) + "/" + applicationName_;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + applicationName_;
}

std::string FileUtils::getWritablePath() {
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    if (!writableChecked_) {
        // Set before the attempt, so a failure is logged once and not retried until
        // setWritablePath(); the path is returned either way.
        writableChecked_ = true;
        if (!isDirectoryExist(writablePath_) && !createDirectory(writablePath_)) {
            logError("can not create directory %s", writablePath_.c_str());
        }
    }
    return writablePath_;
}

// Compares whole parts of the text, without touching the disk: "a/../b" is refused, "a..b" passes.
bool FileUtils::staysInside(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    for (size_t start = 0; start <= name.size();) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (name.compare(start, slash - start, "..") == 0) return false;
        start = slash + 1;
    }
    return true;
}

// stat() follows symbolic links, so a link to a regular file counts as one.
bool FileUtils::isFileExist(const std::string& path) const {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

long long FileUtils::getFileSize(const std::string& path) const {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::createDirectory(const std::string& path) const {
    // Every missing parent too, like mkdir -p.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string parent = path.substr(0, slash);
        if (mkdir(parent.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir() gives when a plain file has the name, hence the final directory
    // check.
    return (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) && isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const {
    return unlink(path.c_str()) == 0;
}

bool FileUtils::canCreateFilesIn(const std::string& dir, std::string* problem) const {
    // mkostemp() writes the chosen name over the X's in place, so the string must be modifiable
    // and then names the file to unlink.
    std::string probe = dir + "/.writable-XXXXXX";
    int fd = mkostemp(&probe[0], O_CLOEXEC);
    if (fd < 0) {
        *problem = std::strerror(errno);
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

bool FileUtils::getContents(const std::string& path, std::string* contents) const {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    contents->clear();
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) contents->append(chunk, got);
    // fread() returns 0 both at the end and on an error; only ferror() tells them apart. After an
    // error `contents` keeps the part already read.
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool FileUtils::readRegularFile(const std::string& path, size_t maxBytes, std::string* contents,
                                std::string* problem) const {
    // O_NONBLOCK keeps open() from waiting for a writer when the path is a FIFO.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *problem = std::strerror(errno);
        return false;
    }
    struct stat info;
    // Checks the open descriptor, not the path, so the file examined is the one read.
    bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    *problem = !regular ? "not a regular file" : static_cast<size_t>(info.st_size) > maxBytes ? tooLarge : "";
    contents->clear();
    char chunk[65536];
    // `problem` doubles as the loop condition: a refusal above skips reading, and a text set
    // inside the loop ends it.
    while (problem->empty()) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) *problem = std::strerror(errno);
        if (got <= 0) break;
        contents->append(chunk, static_cast<size_t>(got));
        // It may grow while it is read.
        if (contents->size() > maxBytes) *problem = tooLarge;
    }
    close(fd);
    return problem->empty();
}

bool FileUtils::getPackageFile(const std::string& filename, std::string* contents) const {
    std::string path = fullPathForFilename(filename);
    return !path.empty() && getContents(path, contents);
}

}  // namespace engine
