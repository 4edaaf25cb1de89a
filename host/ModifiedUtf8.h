#pragma once

#include <string>

namespace host {

// The JVM's modified UTF-8 (what NewStringUTF takes) for a UTF-8 text: NUL as C0 80, a character beyond
// U+FFFF as its two UTF-16 surrogates of three bytes each. Bytes that are no UTF-8 (stray or missing
// continuation bytes, overlong forms, encoded surrogates, values past U+10FFFF) become U+FFFD, so that
// no text can make the VM abort.
std::string toModifiedUtf8(const std::string& utf8);

}  // namespace host
