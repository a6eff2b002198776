// The interface's fonts, and the table of those that a game may use.
#pragma once

#include <array>

#include "platform/base/table.h"
#include "platform/graphics/text_style.h"

namespace brackwind {

// Chinese, Japanese and Korean, for the glyphs that the interface font lacks.
inline constexpr font_face script_font{"wqy-microhei.ttc"};
inline constexpr font_face interface_font{"OpenSans-Regular.ttf", &script_font};
inline constexpr font_face interface_bold{"OpenSans-Bold.ttf", &interface_font};
inline constexpr font_face icon_font{.file = "materialdesignicons-webfont.ttf", .symbols = true};

struct system_font {
    std::string_view name;
    font_face face;
};

// A font property stores a row of this table.
inline constexpr std::array<system_font, 21> system_fonts{{
    {"ARIAL", {"LiberationSans-Regular.ttf", &interface_font}},
    {"COMIC", {"ComicNeue-Bold.otf", &interface_font}},
    {"COURIER", {"Courier Prime.otf", &interface_font, 0.86f}},
    {"GEORGIA", {"Caladea-Regular.ttf", &interface_font}},
    {"IMPACT", {"OpenSans-CondBold.ttf", &interface_font}},
    {"MISTRAL", {"LeckerliOne-Regular.ttf", &interface_font}},
    {"STENCIL", {"allerta_stencil.otf", &interface_font}},
    {"BAUHAUS", {"RadisSans-medium.otf", &interface_font}},
    {"CHILLER", {"plasdrip.ttf", &interface_font}},
    {"COPPERPLATE", {"gesturet.ttf", &interface_font, 0.82f}},
    {"CURLZ", {"PenguinAttack.ttf", &interface_font, 1.05f}},
    {"VINER", {"jmacscrl.ttf", &interface_font, 1.08f}},
    {"VICTORIAN", {"OldaniaADFStd-Bold.otf", &interface_font, 1.06f}},
    {"SQUARE", {"homespun.ttf", &interface_font, 1.08f}},
    {"SNAP", {"weathers.ttf", &interface_font}},
    {"SANIRETRO", {"Apropal-Bold.otf", &interface_font, 0.94f}},
    {"RUACH", {"KaushanScript-Regular.otf", &interface_font, 1.08f}},
    {"ORANGE", {"Quicksand-Bold.ttf", &interface_font}},
    {"MAGNETO", {"nominal.ttf", &interface_font, 0.92f}},
    {"BAMBA", {"CherryBomb-Regular.otf", &interface_font}},
    {"DIGITAL", {"DSEG14Classic-Regular.ttf", &interface_font}},
}};

// A number outside the table gives the nearest row.
constexpr const system_font& system_font_in_row(int row) {
    return nearest_row(system_fonts, row);
}

// The size of a game's texts at a scale of 100 percent, in the design space.
inline constexpr float game_text_size = 32;

}  // namespace brackwind
