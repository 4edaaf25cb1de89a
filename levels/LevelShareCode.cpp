/*
 * Packs a level and its name into a line of text that can be pasted, and unpacks it again. Writing
 * goes from payload to zlib to base64 to checksum; reading undoes these steps in reverse and stops
 * at the first that fails, with a message for the player. What comes out has passed the name check
 * and the level parser.
 */
#include "levels/LevelShareCode.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "levels/LevelLibrary.h"
#include "levels/LevelOperations.h"

namespace {

const std::string PREFIX = "SBL1:";
constexpr size_t CHECK_DIGITS = 8;
// Room for the largest level and its name, as base64 of what zlib makes of it at worst.
constexpr size_t LONGEST_CODE = 4 * (levelLimits::FILE_BYTES + 1024) / 3 + 64;
const char* const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::string& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = 0;
        // Bytes missing from the last group count as zero bits.
        for (size_t k = 0; k < 3; ++k) chunk = (chunk << 8) | (k < left ? uint8_t(bytes[i + k]) : 0u);
        // `left` bytes need left + 1 letters, and '=' fills the rest: one byte gives two letters
        // and "==".
        for (size_t k = 0; k < 4; ++k) text += k <= left ? ALPHABET[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// False at the first character that is no base64.
bool fromBase64(const std::string& text, std::string* bytes) {
    uint32_t chunk = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        const char* at = std::char_traits<char>::find(ALPHABET, 64, c);
        if (!at) return false;
        // Older bits may fall off the top of the 32: only the lowest `bits` are still to be used.
        chunk = (chunk << 6) | uint32_t(at - ALPHABET);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *bytes += char((chunk >> bits) & 0xFF);
        }
    }
    // Bits that do not fill a byte are dropped: two letters hold 12 bits, one byte and 4 spare.
    return true;
}

std::string checkOf(const std::string& text) {
    return levelChecksum(text).substr(0, CHECK_DIGITS);
}

SharedLevel refused(const std::string& why) {
    SharedLevel shared;
    shared.error = "the code " + why;
    return shared;
}

// Lets a code that was wrapped or indented on its way still be read.
std::string stripped(const std::string& code) {
    std::string text;
    for (char c : code)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') text += c;
    return text;
}

}  // namespace

std::string shareCodeFor(const std::string& name, const LevelFile& level) {
    // The first newline ends the name; a valid name can not contain one.
    const std::string payload = name + "\n" + writeLevelFile(level);
    uLongf packedSize = compressBound(uLong(payload.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize,
              reinterpret_cast<const Bytef*>(payload.data()), uLong(payload.size()), Z_BEST_COMPRESSION);
    // compress2 has replaced the upper bound in packedSize with the size really used.
    packed.resize(packedSize);
    const std::string body = toBase64(packed);
    return PREFIX + body + ":" + checkOf(body);
}

SharedLevel readShareCode(const std::string& code) {
    const std::string text = stripped(code);
    if (text.size() > LONGEST_CODE) return refused("is longer than any level's");
    if (text.compare(0, PREFIX.size(), PREFIX) != 0) return refused("does not start with " + PREFIX);
    const size_t colon = text.rfind(':');
    // Base64 has no colon, so the last one starts the checksum. In a code cut short it is the
    // prefix's own, at index 4, below the prefix size of 5.
    if (colon < PREFIX.size() || text.size() - colon - 1 != CHECK_DIGITS)
        return refused("has no checksum at its end");
    const std::string body = text.substr(PREFIX.size(), colon - PREFIX.size());
    // Checked before decoding, so a typing error is reported as one.
    if (checkOf(body) != text.substr(colon + 1))
        return refused("has a bad checksum: it is damaged or mistyped");
    std::string packed;
    if (!fromBase64(body, &packed)) return refused("holds a character that is not base64");
    // Room for the longest name, its newline and the largest level file. uncompress fails when the
    // data needs more, so a short code can not unpack without limit.
    std::string payload(levelLimits::FILE_BYTES + levelLibrary::LONGEST_NAME + 1, '\0');
    uLongf payloadSize = uLongf(payload.size());
    if (uncompress(reinterpret_cast<Bytef*>(&payload[0]), &payloadSize,
                   reinterpret_cast<const Bytef*>(packed.data()), uLong(packed.size())) != Z_OK) {
        return refused("does not unpack into a level");
    }
    payload.resize(payloadSize);
    const size_t newline = payload.find('\n');
    SharedLevel shared;
    // Without a newline this takes the whole payload, which the next test refuses.
    shared.name = payload.substr(0, newline);
    if (newline == std::string::npos || !levelLibrary::isValidName(shared.name))
        return refused("names no level");
    const LevelParseResult read = parseLevelFile(payload.substr(newline + 1));
    if (!read.ok) return refused("holds a level that does not read: " + read.error);
    shared.ok = true;
    shared.level = read.level;
    return shared;
}
