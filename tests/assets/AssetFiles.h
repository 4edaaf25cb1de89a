/*
 * Gives the asset tests their list of expected files and the means to look at them on disk. A test
 * picks a set and a name from the lists, joins them to the resource root with `path`, and hands
 * the result to `readFile` for the bytes or to `pngSize` for the image dimensions. The helpers
 * keep no state and report trouble through their return values, an empty string or `ok` left
 * false, so the caller has to check. The localised list repeats plain names from the named list;
 * their "-cn" twins are not in either list.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/GameResources.h"

// The two resource sets and what the game loads from them.
namespace assets {

// Filled by a function call during static initialization, so it is no compile-time constant.
// `inline` lets the files that include this header share one string, while the plain `const` lists
// below have internal linkage and are built once per including file. The value is used without a
// trailing slash: `path` adds its own, and the regeneration test appends "/../tools/" to reach the
// generator beside the resource directory.
inline const std::string kRoot = gameResources();
// These are directory names directly under the root, and they go into `path` as they stand. A
// third set added here also has to hold the files listed below, since the lists are shared by the
// sets and have no entries of their own for one of them.
const std::vector<std::string> kSets = {"ipad", "iphone"};

// Every file the game names, in both sets. Patterns are expanded: background1..5, destination2..6,
// rope2..8; the face frames live in the sheet.
const std::vector<std::string> kNamed = {"Default.png",
                                         "about_menu.png",
                                         "about_more.png",
                                         "about_share.png",
                                         "aboutus.png",
                                         "active.png",
                                         "adtime.png",
                                         "agenotice.png",
                                         "audio/bgaudio.mp3",
                                         "audio/click.mp3",
                                         "audio/cut.mp3",
                                         "audio/failed.mp3",
                                         "audio/menubgaudio.mp3",
                                         "audio/open.mp3",
                                         "audio/pass.mp3",
                                         "audio/rupture.mp3",
                                         "audio/slice.mp3",
                                         "audio/star.mp3",
                                         "back.png",
                                         "back_focus.png",
                                         "background0.png",
                                         "background1.png",
                                         "background2.png",
                                         "background3.png",
                                         "background4.png",
                                         "background5.png",
                                         "backgroundOut.png",
                                         "background_game.png",
                                         "background_level.png",
                                         "background_menu.png",
                                         "background_pass.png",
                                         "best_score.png",
                                         "big_dot.png",
                                         "board1.png",
                                         "board2.png",
                                         "board3.png",
                                         "board4.png",
                                         "board5.png",
                                         "board6.png",
                                         "board7.png",
                                         "board8.png",
                                         "board9.png",
                                         "chapter_board1.png",
                                         "chapter_num-cn.png",
                                         "choose.png",
                                         "choose_disabled.png",
                                         "choose_focus.png",
                                         "congratulations.png",
                                         "cur_score.png",
                                         "destination.png",
                                         "destination2.png",
                                         "destination3.png",
                                         "destination4.png",
                                         "destination5.png",
                                         "destination6.png",
                                         "door.png",
                                         "exit_no.png",
                                         "exit_yes.png",
                                         "exitnotice.png",
                                         "facebookNormal.png",
                                         "facebookSelected.png",
                                         "fonts/minijianhupo.ttf",
                                         "game_notice.png",
                                         "game_status-cn.png",
                                         "goodjob.png",
                                         "green_down.png",
                                         "green_left.png",
                                         "green_right.png",
                                         "green_up.png",
                                         "greystar.png",
                                         "greystarbig.png",
                                         "headphone.png",
                                         "help1.png",
                                         "help2.png",
                                         "help3.png",
                                         "help4.png",
                                         "hint.png",
                                         "hint_focus.png",
                                         "hintnotice.png",
                                         "home.png",
                                         "home_focus.png",
                                         "icon.png",
                                         "icons/Icon-60@3x.png",
                                         "leaf.png",
                                         "levelbuttonnormal.png",
                                         "lock.png",
                                         "logo.png",
                                         "moregames.png",
                                         "moregames_focus.png",
                                         "musicOffNormal.png",
                                         "musicOffSelected.png",
                                         "musicOnNormal.png",
                                         "musicOnSelected.png",
                                         "nail.png",
                                         "nail2.png",
                                         "nail3.png",
                                         "nail4.png",
                                         "nail5.png",
                                         "nail6.png",
                                         "next.png",
                                         "next_focus.png",
                                         "nextbtn.png",
                                         "nextbtn_focus.png",
                                         "orange.png",
                                         "orange_cover.png",
                                         "orangeanim.plist",
                                         "orangeanim.png",
                                         "play.png",
                                         "play_focus.png",
                                         "prevbtn.png",
                                         "prevbtn_focus.png",
                                         "privacy.png",
                                         "privacypolicy.png",
                                         "red_down.png",
                                         "red_left.png",
                                         "red_right.png",
                                         "red_up.png",
                                         "replay.png",
                                         "replay_focus.png",
                                         "reset.png",
                                         "reset_focus.png",
                                         "reward.png",
                                         "reward1.png",
                                         "reward2.png",
                                         "rope.png",
                                         "rope2.png",
                                         "rope3.png",
                                         "rope4.png",
                                         "rope5.png",
                                         "rope6.png",
                                         "rope7.png",
                                         "rope8.png",
                                         "ropenotice.png",
                                         "selectlevel.png",
                                         "selectlevel_focus.png",
                                         "share.png",
                                         "share_focus.png",
                                         "shop.png",
                                         "shop_focus.png",
                                         "skiplevel.png",
                                         "small_dot.png",
                                         "splurt.plist",
                                         "stars.png",
                                         "steady.png",
                                         "steady2.png",
                                         "streak1.png",
                                         "sunglasses.png",
                                         "swingberry2_title.png",
                                         "touch_circle.png",
                                         "twitterNormal.png",
                                         "twitterSelected.png",
                                         "userrule.png",
                                         "video.png",
                                         "window2.png",
                                         "yellowstar.png",
                                         "yellowstarbig.png"};

// The images loaded through the locale rule: each has a Chinese "-cn" twin.
const std::vector<std::string> kLocalised = {"help4.png",
                                             "skiplevel.png",
                                             "best_score.png",
                                             "cur_score.png",
                                             "congratulations.png",
                                             "goodjob.png",
                                             "next.png",
                                             "next_focus.png",
                                             "replay.png",
                                             "replay_focus.png",
                                             "selectlevel.png",
                                             "selectlevel_focus.png",
                                             "swingberry2_title.png",
                                             "play.png",
                                             "play_focus.png",
                                             "shop.png",
                                             "shop_focus.png",
                                             "share.png",
                                             "share_focus.png",
                                             "moregames.png",
                                             "moregames_focus.png",
                                             "exitnotice.png",
                                             "ropenotice.png",
                                             "hintnotice.png",
                                             "choose.png",
                                             "choose_focus.png",
                                             "choose_disabled.png",
                                             "adtime.png"};

// Joins text and does not look at the disk, so a path to a file that does not exist comes back
// just the same. A name may hold a subdirectory: set "ipad" and name "audio/cut.mp3" give root +
// "/ipad/audio/cut.mp3". The locale rule is not applied here; whoever wants a Chinese twin has to
// pass its full name.
inline std::string path(const std::string& set, const std::string& name) {
    return kRoot + "/" + set + "/" + name;
}

// Reads the whole file into one string, which may hold zero bytes, so use its size() and not C
// string functions on it. A file that can not be opened gives an empty string, the same as an
// empty file; a caller that must tell the two apart has to check for existence itself.
inline std::string readFile(const std::string& file) {
    // Binary mode keeps "\r\n" pairs as they are on platforms that translate line ends; the PNG
    // signature contains such a pair and would no longer match.
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take raw characters. `std::istream_iterator<char>` would skip
    // whitespace and so lose bytes. The default-constructed iterator marks the end, and a stream
    // that failed to open equals it at once.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The result of `pngSize`, returned by value. As it is created it already means failure, so an
// early return needs no further work.
struct PngSize {
    // Check this before the dimensions: while it is false, both are 0 and say nothing about the
    // image. True means that the signature and the name of the first chunk matched; the pixel data
    // is not looked at.
    bool ok = false;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Width and height from the IHDR chunk that opens every PNG file.
inline PngSize pngSize(const std::string& file) {
    // An unreadable file arrives here as an empty string and is turned away by the length test
    // below, so it needs no case of its own.
    const std::string bytes = readFile(file);
    PngSize size;
    // 24 bytes are the signature (8), the chunk's length (4), its type (4), the width (4) and the
    // height (4). The length test has to come first: `compare` throws when its start lies past the
    // end, and the `[]` in `be32` has no bounds check. The signature can be given as a C string
    // because it holds no zero byte, and the escape \x89 ends where it should because P is no hex
    // digit.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return size;
    }
    // Reads four bytes as a big-endian number, the byte order PNG uses, whatever the order of the
    // machine. The caller must keep at + 3 inside the string.
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // Each step moves the earlier bytes up by eight bits and adds the next one below: 00 00 04
        // 00 goes 0, 0, 4, 1024. The cast matters where char is signed: in 00 00 00 C8, which is
        // 200, the last byte would otherwise widen to FFFFFFC8 and set the upper 24 bits as well.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    size.ok = true;
    // The width starts at 16, after the signature (0 to 7), the chunk length (8 to 11) and the
    // type (12 to 15).
    size.width = be32(16);
    // Takes bytes 20 to 23, the last ones the length test covers; reading a later field means
    // raising the 24 there.
    size.height = be32(20);
    return size;
}

}  // namespace assets
