#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

// Larger answer files are refused, and so are files whose answers add up to more than MAX_ANSWERS.
constexpr size_t MAX_ANSWERS_FILE_BYTES = 1 << 20;
constexpr size_t MAX_ANSWERS = 1000000;

// The desktop host's overriding answers, from a key = value file:
//   package = com.brightleaf.swingberry2   the package name the host reports
//   geneAD.<code> = <answers>              what ad request <code> answers
//   hasGS.<code> = <answers>               what host query <code> answers
// <answers> is a comma-separated list of whole numbers, each optionally "*N" to repeat it N times; the
// calls take them in turn and the last one answers for ever after ("0*300, 3": 300 zeros, then 3).
class DesktopAnswers {
  public:
    static DesktopAnswers& shared();

    // Replaces the answers with the file's; false, keeping none, with a log line naming the file and line.
    bool load(const std::string& path);
    void clear();

    // The next answer of `call` ("geneAD" or "hasGS") for `code`; false when the file does not override it.
    bool next(const std::string& call, int code, int* answer);
    // The overriding package name, or false.
    bool packageName(std::string* name) const;

  private:
    struct Sequence {
        std::vector<int> answers;
        std::size_t taken = 0;
    };
    std::map<std::string, Sequence> sequences_;
    std::string packageName_;
    bool hasPackageName_ = false;
};

}  // namespace host
