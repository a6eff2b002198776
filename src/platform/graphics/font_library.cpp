/*
 * Opens font faces on first use, measures their glyphs, lays out text with these measures and
 * turns single glyphs into coverage bitmaps. Opened faces and measured glyphs are kept until the
 * library goes. Measures are cached at size 1, so one entry serves every text size, and the layout
 * methods multiply by the size. A glyph carries the number of the face that supplied it, which
 * `rasterise` needs, since a fallback may have stepped in.
 */
#include "platform/graphics/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/text.h"

namespace brackwind {
namespace {

constexpr char32_t ellipsis = U'…';

struct open_face {
    const font_face* source = nullptr;
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> outlines{nullptr, FT_Done_Face};
    float square = 1;  // the side of the font's own square at size 1
    // Every text of every frame looks its glyphs up, so those of the first characters are found in place.
    std::array<std::optional<glyph>, 128> first_glyphs;
    // The characters from 128 on. Growth of the map does not move its elements, so references
    // handed out stay good.
    std::unordered_map<char32_t, glyph> glyphs;
};

// The folder beside the running program. If the link cannot be read, this is "fonts" relative to
// the working directory.
std::filesystem::path font_folder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "fonts";
}

// The glyph's measures in the font's own units; null when the font has nothing to show for it.
const FT_Glyph_Metrics* load_metrics(FT_Face face, char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return nullptr;
    // A glyph without an outline counts as missing, so that a fallback gets its chance; the space
    // is blank by right. The pointer returned leads into the face's one glyph slot, which the next
    // load overwrites.
    const bool blank = face->glyph->outline.n_points == 0 && character != U' ';
    return blank ? nullptr : &face->glyph->metrics;
}

}  // namespace

struct font_library::faces {
    // Declared before `opened`, and so destroyed after it: each face must be closed before its
    // library ends.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    // A deque, because `find_glyph` holds a reference to one face while a fallback may append
    // another.
    std::deque<open_face> opened;
    std::size_t last = 0;

    // Texts come in runs of one face, so the face asked for last is tried first.
    int number_of(const font_face& source) {
        // Faces are told apart by address, so a `font_face` must stay where it is as long as the
        // library lives.
        if (last < opened.size() && opened[last].source == &source) return static_cast<int>(last);
        const auto known = std::ranges::find(opened, &source, &open_face::source);
        // For an unknown face this is the size of `opened`, the very number the new face will get.
        // Should opening throw, the bounds check above keeps it from being used.
        last = static_cast<std::size_t>(known - opened.begin());
        if (known != opened.end()) return static_cast<int>(last);

        if (FT_Library started = nullptr; !library && FT_Init_FreeType(&started) == 0) library.reset(started);
        const auto file = font_folder() / source.file;
        FT_Face outlines = nullptr;
        if (!library || FT_New_Face(library.get(), file.c_str(), 0, &outlines) != 0) {
            throw std::runtime_error("cannot open the font " + file.string());
        }
        open_face& face = opened.emplace_back();
        face.source = &source;
        face.outlines.reset(outlines);
        face.square = source.scale;
        // Scales text fonts so that their capitals are equally high. If the wanted height were 0.7
        // and the H stood 650 of 1000 units high, the factor would be 0.7 * 1000 / 650, about
        // 1.08.
        if (const auto* capital = source.symbols ? nullptr : load_metrics(outlines, U'H')) {
            face.square *=
                text_style{.size = 1}.capital_height() * outlines->units_per_EM / capital->horiBearingY;
        }
        return static_cast<int>(opened.size()) - 1;
    }
};

font_library::font_library() : faces_(std::make_unique<faces>()) {}
font_library::~font_library() = default;

const glyph& font_library::find_glyph(const font_face& face, char32_t character) {
    if (character < U' ') character = U' ';
    const int number = faces_->number_of(face);
    open_face& opened = faces_->opened[number];
    std::optional<glyph>* const in_place =
        character < opened.first_glyphs.size() ? &opened.first_glyphs[character] : nullptr;
    if (in_place && *in_place) return **in_place;
    if (!in_place) {
        if (const auto known = opened.glyphs.find(character); known != opened.glyphs.end())
            return known->second;
    }

    FT_Face outlines = opened.outlines.get();
    glyph found{number};
    if (const auto* metrics = load_metrics(outlines, character)) {
        found.index = FT_Get_Char_Index(outlines, character);
        // With 600 of 1000 units and a square of 1.1 this is 0.66, or 10.56 pixels at size 16.
        found.advance = opened.square * metrics->horiAdvance / outlines->units_per_EM;
    } else if (face.fallback) {
        // The copy keeps the fallback's face number and is cached under this face, so the chain is
        // walked once for each character.
        found = find_glyph(*face.fallback, character);
    } else if (character != U'?') {
        // A character that the font knows but shows as blank becomes a space, one it lacks a
        // question mark. A missing space also turns to the question mark, which asks no further,
        // so the recursion ends.
        found = find_glyph(face, FT_Get_Char_Index(outlines, character) && character != U' ' ? U' ' : U'?');
    }
    if (in_place) return in_place->emplace(found);
    return opened.glyphs[character] = found;
}

coverage font_library::rasterise(const glyph& shape, float pixel_size, float shift) {
    const open_face& opened = faces_->opened[shape.face];
    FT_Face face = opened.outlines.get();
    const FT_Int32 hinting = opened.source->symbols ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 16 pixels with a square of
    // 1 give 1024.
    if (FT_Set_Char_Size(face, 0, std::lround(pixel_size * opened.square * 64), 72, 72) != 0 ||
        FT_Load_Glyph(face, shape.index, hinting | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Moves the outline after hinting and before rendering, so a shift of 0.25 pixel, 16 units
    // here, shows in the coverage.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * 64), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType counts the top upwards from the baseline. Negated, it counts downwards: 12 above
    // becomes -12.
    coverage result{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left,
                    -face->glyph->bitmap_top};
    for (int row = 0; row < result.height && result.width > 0; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width; the result is packed
        // without the padding.
        const unsigned char* values = bitmap.buffer + row * bitmap.pitch;
        result.values.insert(result.values.end(), values, values + result.width);
    }
    return result;
}

float font_library::text_width(std::string_view text, const text_style& style) {
    float widest = 0;
    float line = 0;
    for (const char32_t character : decode_utf8(text)) {
        line = character == U'\n' ? 0 : line + find_glyph(*style.face, character).advance;
        widest = std::max(widest, line);
    }
    return widest * style.size;
}

std::string font_library::shortened(std::string_view text, const text_style& style, float width) {
    // No line holds this many bytes, and a name from a stranger's file may be of any length.
    std::string line = single_line(text.substr(0, 2048));
    if (text_width(line, style) <= width + 0.5f) return line;

    // Counted at size 1, like the advances. When not even the ellipsis fits, this is negative and
    // the ellipsis stands alone.
    float room = width / style.size - find_glyph(*style.face, ellipsis).advance;
    const std::u32string characters = decode_utf8(line);
    const auto keep = [&](const auto& in_order) {
        std::u32string kept;
        for (const char32_t character : in_order) {
            room -= find_glyph(*style.face, character).advance;
            if (room < 0) break;
            kept += character;
        }
        return kept;
    };
    // Ids differ at their end, so a text that begins with one, such as the id of a copy with its suffix,
    // gives up its start instead. No id is shorter than this.
    constexpr std::size_t id_digits = 13;
    const auto digits = std::ranges::find_if_not(line, [](char each) { return each >= '0' && each <= '9'; });
    if (digits - line.begin() >= static_cast<std::ptrdiff_t>(id_digits)) {
        // Runs backwards so that `keep` fills the room from the end of the text, then turns what
        // was kept around again.
        std::u32string kept = keep(std::u32string(characters.rbegin(), characters.rend()));
        std::ranges::reverse(kept);
        return encode_utf8(ellipsis + kept);
    }
    std::u32string kept = keep(characters);
    while (kept.ends_with(U' ')) kept.pop_back();
    return encode_utf8(kept + ellipsis);
}

std::string font_library::wrapped(std::string_view text, const text_style& style, float width) {
    std::u32string lines;
    std::size_t last_blank = lines.npos;
    float line_width = 0;
    float word_width = 0;
    for (const char32_t character : decode_utf8(text)) {
        const float advance = find_glyph(*style.face, character).advance * style.size;
        // A blank may overhang the edge and starts no new line. The test for a width above 0 keeps
        // a character wider than the whole line from leaving an empty line before it.
        if (character > U' ' && line_width > 0 && line_width + advance > width) {
            if (last_blank == lines.npos) {
                lines += U'\n';
                word_width = 0;
            } else {
                lines[last_blank] = U'\n';
            }
            // What followed the blank now opens the new line. With advances of 10 and a width of
            // 50, "aaa bbb" breaks at its second b, and the new line starts at 10 for the first.
            line_width = word_width;
            last_blank = lines.npos;
        }
        // Taken before the character is appended, so the size is the blank's own place. A line
        // break clears it, since a blank before the break can no longer help.
        if (character <= U' ') last_blank = character == U'\n' ? lines.npos : lines.size();
        line_width = character == U'\n' ? 0 : line_width + advance;
        word_width = character <= U' ' ? 0 : word_width + advance;
        lines += character;
    }
    return encode_utf8(lines);
}

}  // namespace brackwind
