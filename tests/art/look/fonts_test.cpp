/*
 * Looks characters up through several fonts and checks which face supplies the glyph, so that
 * Chinese, Japanese and Korean text shows real shapes in the interface.
 */
#include "art/look/fonts.h"

#include <gtest/gtest.h>

#include "platform/graphics/font_library.h"

namespace brackwind {
namespace {

TEST(fonts, a_glyph_that_every_other_font_lacks_comes_from_the_script_font) {
    font_library fonts;
    const int script = fonts.find_glyph(script_font, U'A').face;
    // What no font has gets this index, so the loop compares against it: the right face alone
    // would not prove that the character was found.
    const unsigned question_mark = fonts.find_glyph(script_font, U'?').index;
    EXPECT_NE(fonts.find_glyph(interface_font, U'A').face, script);

    for (const font_face* face : {&interface_font, &interface_bold, &system_font_in_row(0).face}) {
        for (const char32_t character : {U'测', U'ゲ', U'한'}) {
            const glyph& shown = fonts.find_glyph(*face, character);
            EXPECT_EQ(shown.face, script);
            EXPECT_NE(shown.index, question_mark);
            EXPECT_GT(shown.advance, 0);
            EXPECT_FALSE(fonts.rasterise(shown, 24, 0).values.empty());
        }
    }
    // What no font has still shows as a question mark.
    EXPECT_EQ(fonts.find_glyph(interface_font, U'\U0001F600').index, question_mark);
}

}  // namespace
}  // namespace brackwind
