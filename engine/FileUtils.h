#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Package files (read through the search path) and the writable directory.
class FileUtils {
  public:
    static FileUtils* getInstance();

    // Root of the package, e.g. ".../Resources"; search paths are relative to it.
    void setPackageRoot(const std::string& root);
    const std::string& getPackageRoot() const { return packageRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The package path of a file name: the first search path that has it, else "" (absolute names pass).
    std::string fullPathForFilename(const std::string& filename) const;

    // Names of the regular files right inside the search path directories that end with `suffix`, sorted,
    // each once.
    std::vector<std::string> listPackageFiles(const std::string& suffix) const;

    // Names the default writable directory: $XDG_DATA_HOME/<name>, else ~/.local/share/<name>.
    void setApplicationName(const std::string& name);
    // The writable directory, without a trailing separator; created on first use.
    void setWritablePath(const std::string& path);
    std::string getWritablePath();

    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // The size of a regular file, or -1.
    long long getFileSize(const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Whether a file can be made in `dir` (tried, then removed); else why not in `problem`.
    bool canCreateFilesIn(const std::string& dir, std::string* problem) const;
    // The whole file, or false when it cannot be read.
    bool getContents(const std::string& path, std::string* contents) const;
    // A regular file of at most `maxBytes`, read whole; else false and what is wrong in `problem` (a FIFO or
    // a device is refused without waiting on it).
    bool readRegularFile(const std::string& path, size_t maxBytes, std::string* contents,
                         std::string* problem) const;
    // A package file (through the search path) read whole.
    bool getPackageFile(const std::string& filename, std::string* contents) const;

    std::string defaultWritablePath() const;
    // A name that stays below the directory it is taken from: relative, and without a ".." part.
    static bool staysInside(const std::string& name);

  private:
    std::string findInPackage(const std::string& filename) const;

    std::string packageRoot_;
    std::vector<std::string> searchPaths_;
    // Package files found through the search path; the package does not change while the game runs.
    mutable std::unordered_map<std::string, std::string> foundInPackage_;
    std::string applicationName_;
    std::string writablePath_;
    bool writableChecked_ = false;
};

}  // namespace engine
