/*
 * Replaces files whole by writing a temporary file beside the target and renaming it over the
 * target. The names carry the writer's process number, which lets a later cleanup tell leftovers
 * from files still being written. Callers that want to keep a symbolic link resolve it first,
 * since a rename replaces the link itself.
 */
#include "engine/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Bounds the walk, so links that form a circle come to an end.
constexpr int MAX_LINKS_FOLLOWED = 40;

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    // write() may take only part of the bytes, or be interrupted by a signal; the loop goes on
    // from where it stopped.
    while (done < bytes.size()) {
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// "x/y/a" gives "x/y", "/a" gives "/", and "a" gives ".".
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the rename itself durable; a directory that cannot be opened only loses that guarantee.
void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string temporaryPrefix(const std::string& path) {
    return baseNameOf(path) + ".tmp-";
}

// True when `rest` ("PID-XXXXXX") names a process that no longer runs.
bool writerIsGone(const std::string& rest) {
    char* end = nullptr;
    long pid = std::strtol(rest.c_str(), &end, 10);
    // A name that does not fit the pattern is not counted as a leftover, so it is kept.
    if (end == rest.c_str() || *end != '-' || pid <= 0) return false;
    // Our own number counts as left by an earlier process that had it, so cleanup must not overlap
    // a write to the same path in this process.
    if (pid == ::getpid()) return true;
    // Signal 0 only asks whether the process exists. Other errors, such as missing permission,
    // mean it may still run.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

WriteResult writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temporary =
        directoryOf(path) + "/" + temporaryPrefix(path) + std::to_string(::getpid()) + "-XXXXXX";
    // Fills in the X's in place, so temporary holds the real name from here on.
    int fd = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) return WriteResult::CannotCreate;
    // mkostemp creates the file readable by its owner only, hence the mode change. The bytes must
    // reach the disk before the rename makes them the target.
    bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return WriteResult::CannotWrite;
    }
    syncDirectory(directoryOf(path));
    return WriteResult::Written;
}

std::string symlinkTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < MAX_LINKS_FOLLOWED; ++hop) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(4096, '\0');
        ssize_t length = ::readlink(current.c_str(), &target[0], target.size());
        // A completely filled buffer may hold a cut-off target, so the link itself is returned.
        if (length <= 0 || static_cast<size_t>(length) >= target.size()) return current;
        target.resize(static_cast<size_t>(length));
        // A relative target counts from the link's own directory: "a/b" pointing to "c" gives
        // "a/c".
        current = target[0] == '/' ? target : directoryOf(current) + "/" + target;
    }
    return current;
}

void removeStaleTemporaries(const std::string& path) {
    std::string dir = directoryOf(path);
    std::string prefix = temporaryPrefix(path);
    ::unlink((dir + "/" + baseNameOf(path) + ".tmp").c_str());
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        if (writerIsGone(name.substr(prefix.size()))) ::unlink((dir + "/" + name).c_str());
    }
    ::closedir(listing);
}

}  // namespace engine
