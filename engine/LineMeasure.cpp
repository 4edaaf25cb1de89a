/*
 * Predicts the pixel width SDL_ttf would give a line by combining shaped results cached for single
 * characters and for neighbouring pairs. create() vets the font, then open() builds a FreeType
 * face and a HarfBuzz font set up to match it. width() decodes the text, looks up characters
 * through glyphOf() and adjacent pairs through pairOf(), which call shape() only for entries not
 * yet cached, and feeds the corrected placements to Line. Malformed text, or characters that do
 * not shape one to one, make it return -1.
 */
#include "engine/LineMeasure.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// SDL_ttf's rounding of 26.6 fixed-point values to whole pixels.
int floorPixels(int value) {
    // Clearing the low six bits rounds towards minus infinity: -1 becomes -64 and then -1, where a
    // plain -1 / 64 would give 0. 100 becomes 64 and then 1.
    return (value & -64) / 64;
}

// The charmap SDL_ttf picks: UCS-4 first, then the other Unicode ones.
void selectCharmapAsSdlTtf(FT_Face face) {
    // The full-range charmap gets a pass of its own so that it wins wherever it stands in the
    // list; in a single loop an earlier match of the second kind would be taken instead.
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap map = face->charmaps[i];
        if (map->platform_id == 3 && map->encoding_id == 10) {
            FT_Set_Charmap(face, map);
            return;
        }
    }
    // If nothing matches here either, the face keeps whatever charmap FreeType selected when it
    // was opened.
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap map = face->charmaps[i];
        if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
            (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
            FT_Set_Charmap(face, map);
            return;
        }
    }
}

// The result is ORed into the load flags by open(), which is why FT_LOAD_NO_HINTING, a flag and
// not a target, can be returned alongside the targets.
int loadTargetOf(int hinting) {
    switch (hinting) {
        case TTF_HINTING_LIGHT:
        case TTF_HINTING_LIGHT_SUBPIXEL:
            return FT_LOAD_TARGET_LIGHT;
        case TTF_HINTING_MONO:
            return FT_LOAD_TARGET_MONO;
        case TTF_HINTING_NONE:
            return FT_LOAD_NO_HINTING;
        default:
            return FT_LOAD_TARGET_NORMAL;
    }
}

// Strict UTF-8 (what HarfBuzz would read as written); false for anything it would replace, and for NUL,
// where SDL_ttf stops reading.
bool decodeUtf8(const std::string& text, std::vector<uint32_t>* points) {
    points->clear();
    for (size_t at = 0; at < text.size();) {
        auto byte = static_cast<unsigned char>(text[at]);
        // The number of continuation bytes the lead byte announces. -1 covers stray continuation
        // bytes, 0xC0 and 0xC1 (which could only start overlong forms) and leads from 0xF5 up,
        // beyond Unicode's range.
        int extra = byte < 0x80                   ? 0
                    : byte >= 0xC2 && byte < 0xE0 ? 1
                    : byte >= 0xE0 && byte < 0xF0 ? 2
                    : byte >= 0xF0 && byte < 0xF5 ? 3
                                                  : -1;
        // The length test also rejects a sequence cut off by the end of the text, so the loop
        // below stays inside the string.
        if (extra < 0 || byte == 0 || text.size() - at <= size_t(extra)) return false;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. For C3 A9 it leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        uint32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            auto next = static_cast<unsigned char>(text[at + size_t(i)]);
            if ((next & 0xC0) != 0x80) return false;
            point = point << 6 | (next & 0x3F);
        }
        // The smallest value each length may encode; E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong. Surrogates are refused as well.
        static const uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) return false;
        points->push_back(point);
        at += size_t(extra) + 1;
    }
    return true;
}

class HarfBuzzLineMeasure : public LineMeasure {
  public:
    HarfBuzzLineMeasure(std::shared_ptr<const std::string> bytes, TTF_Font* font)
        : bytes_(std::move(bytes)), ttf_(font) {}
    ~HarfBuzzLineMeasure() override {
        // Users go before what they use: the HarfBuzz font reads the face without owning it, and
        // the face belongs to the library. The null checks let a half-finished open() be cleaned
        // up here.
        if (buffer_) hb_buffer_destroy(buffer_);
        if (font_) hb_font_destroy(font_);
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }

    // The same face, size, charmap and load flags as SDL_ttf's own font, shaped by the same HarfBuzz.
    bool open(int pixelSize) {
        if (FT_Init_FreeType(&library_) != 0) return false;
        if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes_->data()),
                               FT_Long(bytes_->size()), 0, &face_) != 0) {
            face_ = nullptr;
            return false;
        }
        // SDL_ttf reports a bold or italic face as such; any other style it would add to the glyphs.
        int ownStyle = (face_->style_flags & FT_STYLE_FLAG_BOLD ? TTF_STYLE_BOLD : 0) |
                       (face_->style_flags & FT_STYLE_FLAG_ITALIC ? TTF_STYLE_ITALIC : 0);
        // A style the face has by design is accepted, so bold on a bold face passes, while bold on
        // a regular face or an underline is refused.
        if (!FT_IS_SCALABLE(face_) || (TTF_GetFontStyle(ttf_) & ~ownStyle) != TTF_STYLE_NORMAL) return false;
        selectCharmapAsSdlTtf(face_);
        // Sizes are in 26.6 units, and zero resolutions mean 72 dpi, where a point is a pixel: 24
        // is passed as 1536. This must precede hb_ft_font_create(), which takes its scale from the
        // face's current size.
        if (FT_Set_Char_Size(face_, 0, FT_F26Dot6(pixelSize) * 64, 0, 0) != 0) return false;
        font_ = hb_ft_font_create(face_, nullptr);
        hb_ft_font_set_load_flags(font_, FT_LOAD_DEFAULT | loadTargetOf(TTF_GetFontHinting(ttf_)));
        buffer_ = hb_buffer_create();
        return hb_buffer_allocation_successful(buffer_);
    }

    int width(const std::string& text) override {
        if (!decodeUtf8(text, &points_)) return -1;
        Line line;
        const Pair* before = nullptr;  // the pair this glyph ends
        for (size_t i = 0; i < points_.size(); ++i) {
            const Glyph* glyph = glyphOf(points_[i]);
            const Pair* after = i + 1 < points_.size() ? pairOf(points_[i], points_[i + 1]) : nullptr;
            if (!glyph || (i + 1 < points_.size() && !after)) return -1;
            int advance = glyph->advance, offset = glyph->offset;
            if (before) {
                // Each neighbour adds only its change from the glyph's lone value. With 640 alone,
                // 620 after the previous glyph and 600 before the next, the advance is 640 - 20 -
                // 40 = 580.
                advance += before->second.advance - glyph->advance;
                offset += before->second.offset - glyph->offset;
            }
            if (after) {
                advance += after->first.advance - glyph->advance;
                offset += after->first.offset - glyph->offset;
            }
            line.place(*glyph, advance, offset);
            before = after;
        }
        return line.width();
    }

  private:
    struct Placement {
        int advance = 0;  // 26.6
        int offset = 0;   // 26.6
    };
    struct Glyph : Placement {
        hb_codepoint_t index = 0;
        int minX = 0;  // pixels from the pen, as SDL_ttf keeps them
        int maxX = 0;
    };
    struct Pair {
        Placement first, second;
    };
    // TTF_SizeUTF8's box: every glyph's pixels and the pen's end.
    struct Line {
        // The box starts at 0, so a glyph reaching left of the origin widens the line. One with
        // minX -1, maxX 9 and advance 640 gives max(9, 10) + 1 = 11.
        int pen = 0, minX = 0, maxX = 0;
        void place(const Glyph& glyph, int advance, int offset) {
            int left = floorPixels(pen + offset);
            minX = std::min(minX, left + glyph.minX);
            maxX = std::max(maxX, left + glyph.maxX);
            pen += advance;
        }
        int width() const { return std::max(maxX, floorPixels(pen)) - minX; }
    };

    // The glyphs `points` shape to, when they are the font's own glyphs for them one for one.
    bool shape(const uint32_t* points, unsigned count, const hb_codepoint_t* expected, Placement* out) {
        hb_buffer_clear_contents(buffer_);
        // Clearing the buffer also drops its direction and script, so both are set again for each
        // run.
        hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, HB_SCRIPT_UNKNOWN);
        hb_buffer_add_codepoints(buffer_, points, int(count), 0, -1);
        hb_shape(font_, buffer_, nullptr, 0);
        unsigned shaped = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &shaped);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &shaped);
        // A ligature, for instance, turns two characters into one glyph and ends here.
        if (shaped != count) return false;
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds a glyph index. A substituted glyph would have other
            // pixel bounds than the cached ones.
            if (infos[i].codepoint != expected[i] || positions[i].y_advance != 0) return false;
            out[i].advance = positions[i].x_advance;
            out[i].offset = positions[i].x_offset;
        }
        return true;
    }

    // Returns the cached glyph for a character, measuring it on first use; nullptr when it cannot
    // be measured.
    const Glyph* glyphOf(uint32_t point) {
        auto found = glyphs_.find(point);
        if (found != glyphs_.end()) return found->second.index ? &found->second : nullptr;
        // The entry goes in before the checks, with index 0, so a failure is remembered and not
        // tried again. References into an unordered_map survive later insertions, which width()
        // and pairOf() rely on when they hold pointers across lookups.
        Glyph& glyph = glyphs_[point];
        hb_codepoint_t index = 0;
        int minY = 0, maxY = 0, advance = 0;
        if (!hb_font_get_nominal_glyph(font_, point, &index) ||
            TTF_GlyphMetrics32(ttf_, point, &glyph.minX, &glyph.maxX, &minY, &maxY, &advance) != 0 ||
            !shape(&point, 1, &index, &glyph))
            return nullptr;
        glyph.index = index;
        return &glyph;
    }

    const Pair* pairOf(uint32_t first, uint32_t second) {
        // Order matters, as AV and VA may kern differently: the first character fills the high 32
        // bits, the second the low ones.
        const uint64_t key = uint64_t(first) << 32 | second;
        auto found = pairs_.find(key);
        if (found != pairs_.end()) return found->second.second ? &found->second.first : nullptr;
        // Starts out false, so each early return below leaves the pair marked as not measurable.
        auto& entry = pairs_[key];
        const Glyph* a = glyphOf(first);
        const Glyph* b = glyphOf(second);
        const uint32_t points[] = {first, second};
        Placement placed[2];
        if (!a || !b) return nullptr;
        const hb_codepoint_t expected[] = {a->index, b->index};
        if (!shape(points, 2, expected, placed)) return nullptr;
        entry = {{placed[0], placed[1]}, true};
        return &entry.first;
    }

    std::shared_ptr<const std::string> bytes_;  // read by the face until it is done
    // Borrowed: the destructor leaves it open.
    TTF_Font* ttf_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    hb_font_t* font_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    std::unordered_map<uint32_t, Glyph> glyphs_;                 // index 0: not measurable
    std::unordered_map<uint64_t, std::pair<Pair, bool>> pairs_;  // false: not measurable
    // Scratch for width(), kept to reuse its storage; like the shared buffer_, it rules out
    // overlapping calls on one measure.
    std::vector<uint32_t> points_;
};

}  // namespace

std::unique_ptr<LineMeasure> LineMeasure::create(std::shared_ptr<const std::string> fontBytes, TTF_Font* font,
                                                 int pixelSize) {
    // Only a plain font laid out left to right (which also tells that SDL_ttf shapes with HarfBuzz).
    if (!font || !fontBytes || pixelSize <= 0 || TTF_GetFontOutline(font) != 0 ||
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR) != 0)
        return nullptr;
    auto measure = std::make_unique<HarfBuzzLineMeasure>(std::move(fontBytes), font);
    if (!measure->open(pixelSize)) return nullptr;
    return measure;
}

}  // namespace engine
