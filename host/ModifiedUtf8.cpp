/*
 * Re-encodes a text one code point at a time: toModifiedUtf8 walks the input, decodeAt reads one
 * sequence and moves the position, and appendCodePoint writes the result in the JVM's form. The
 * position moves at least one byte on each call, so the loop ends on any input. Nothing is
 * reported as an error; bad bytes show up in the output as U+FFFD.
 */
#include "host/ModifiedUtf8.h"

#include <cstdint>

namespace host {

namespace {

constexpr uint32_t REPLACEMENT = 0xFFFD;

void appendThreeBytes(std::string* out, uint32_t unit) {
    out->push_back(static_cast<char>(0xE0 | (unit >> 12)));
    out->push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (unit & 0x3F)));
}

void appendCodePoint(std::string* out, uint32_t point) {
    if (point == 0) {
        // A zero byte would end the text early for a reader of C strings, so NUL gets this
        // two-byte form.
        out->append("\xC0\x80", 2);
    } else if (point < 0x80) {
        out->push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (point >> 6)));
        out->push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        appendThreeBytes(out, point);
    } else {
        // U+1F600 gives offset 0xF600, hence the surrogates D83D and DE00, written as ED A0 BD ED
        // B8 80.
        uint32_t offset = point - 0x10000;
        appendThreeBytes(out, 0xD800 | (offset >> 10));
        appendThreeBytes(out, 0xDC00 | (offset & 0x3FF));
    }
}

// The code point of the sequence at `at`, moving `at` past it; REPLACEMENT (moving one byte) when the bytes
// there are no well-formed UTF-8.
uint32_t decodeAt(const std::string& text, size_t* at) {
    // C0 and C1 could only start overlong forms and F5 upwards only values past U+10FFFF, so they
    // get length 0, as a stray continuation byte does.
    const unsigned char lead = static_cast<unsigned char>(text[*at]);
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    ++*at;
    if (length == 1) return lead;
    // `at` already stands behind the lead byte, so length - 1 more bytes must fit. E2 82 at the
    // end of a text fails here, and 82 is then read as a sequence of its own: two replacements.
    if (length == 0 || *at + length - 1 > text.size()) return REPLACEMENT;
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    uint32_t point = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[*at + i - 1]);
        if ((next & 0xC0) != 0x80) return REPLACEMENT;
        point = point << 6 | (next & 0x3F);
    }
    static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The lead byte alone does not rule out every overlong form: E0 80 80 decodes to 0, below the
    // 0x800 that three bytes must reach.
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return REPLACEMENT;
    *at += length - 1;
    return point;
}

}  // namespace

std::string toModifiedUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) appendCodePoint(&out, decodeAt(utf8, &at));
    return out;
}

}  // namespace host
