#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

// A fresh directory under /tmp (or `parent`), removed with everything in it at the end of the test.
class TempDir {
  public:
    explicit TempDir(const std::string& parent = "/tmp") {
        std::string pattern = parent + "/sbtestXXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    std::string read(const std::string& name) const { return readPath(file(name)); }
    // Any file's bytes, "" when it cannot be read.
    static std::string readPath(const std::string& path) {
        std::string bytes;
        if (FILE* in = std::fopen(path.c_str(), "rb")) {
            char chunk[4096];
            size_t got;
            while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, got);
            std::fclose(in);
        }
        return bytes;
    }
    // False when the file cannot be written.
    bool write(const std::string& name, const std::string& bytes) const {
        FILE* out = std::fopen(file(name).c_str(), "wb");
        if (!out) return false;
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        return std::fclose(out) == 0 && written;
    }

  private:
    std::string path_;
};
