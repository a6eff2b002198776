/*
 * Checks that remembering how a text was laid out cannot be seen in the picture. The frames go to
 * the fixture's screen, whose memo lasts from one frame to the next, and the pixels are compared
 * with those of a new display that has laid out nothing yet. The memo's count of texts found shows
 * whether it was used at all. The later tests fill the glyph atlas until it starts over, and draw
 * ever new texts to see that the memo stays small.
 */
#include "platform/graphics/text_memo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/text.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr font_face regular{"OpenSans-Regular.ttf"};
constexpr font_face bold{"OpenSans-Bold.ttf"};

enum class drawn_as { text, label, paragraph };

// A frame of one text; each change below alters one thing of it.
struct text_frame {
    drawn_as kind = drawn_as::label;
    std::string text = "A text that is kept";
    rect area{100, 100, 400, 120};
    text_style style{&regular, 30, white};
    // Reaches the painter for drawn_as::text alone, so a change of it must be tried with that
    // kind.
    point stretch{1, 1};
    point origin{0, 0};
    float scale = 1;
    rect clip = design_space;
    color tint = white;
};

// Clip, view and tint are held in named values, because a temporary would end on its own line,
// ahead of the drawing. The clear comes before them, so none of them bears on the background.
void paint_frame(painter& paint, const text_frame& asked) {
    paint.clear(black);
    const auto clipped = paint.clipped(asked.clip);
    const auto moved = paint.moved(asked.origin, asked.scale);
    const auto tinted = paint.tinted(asked.tint);
    switch (asked.kind) {
    // Takes the corner of the area alone, so the width matters to labels and paragraphs but not
    // here.
    case drawn_as::text: paint.draw_text(asked.text, asked.area.corner(), asked.style, asked.stretch); break;
    case drawn_as::label: paint.draw_label(asked.text, asked.area, asked.style); break;
    case drawn_as::paragraph: paint.draw_paragraph(asked.text, asked.area, asked.style); break;
    }
}

struct text_memos : testing::Test {
    // Drawn whole, though from what the memo holds.
    image shown(const text_frame& asked) {
        screen.invalidate();
        screen.draw([&](painter& paint) { paint_frame(paint, asked); });
        return screen.read_pixels();
    }
    // Where no text has been laid out before.
    image laid_out_anew(const text_frame& asked) {
        // It shares the device but has a memo of its own. The size is that of the fixture's
        // screen, as the two images are compared whole.
        display fresh{services, display_kind::offscreen, 960, 640};
        fresh.draw([&](painter& paint) { paint_frame(paint, asked); });
        return fresh.read_pixels();
    }
    void draw(const std::function<void(painter&)>& picture) { screen.draw(picture); }
    const text_memo& memo() const { return screen.texts(); }

    device services{{}, random_generator(1), audio_output::none};
    // Declared after the device it is built on, so it is also destroyed before it.
    display screen{services, display_kind::offscreen, 960, 640};
};

TEST_F(text_memos, a_text_drawn_again_as_before_is_found_and_looks_as_laid_out_anew) {
    for (const drawn_as kind : {drawn_as::text, drawn_as::label, drawn_as::paragraph}) {
        const text_frame asked{.kind = kind};
        shown(asked);
        // Read after the first frame, so that only the second can raise it. A frame holds one
        // text, hence exactly one more.
        const std::size_t found = memo().found();
        const image again = shown(asked);
        EXPECT_EQ(memo().found(), found + 1);
        EXPECT_EQ(again, laid_out_anew(asked));
    }
}

// Each row changes one thing of the frame that a memo might forget to compare. If it did, the
// screen would show the base picture again.
TEST_F(text_memos, a_change_of_the_text_its_place_its_style_or_the_view_is_laid_out_anew) {
    // The kind is the one the change shows in: a label is shortened where a paragraph wraps. The
    // changed letter turns "A text" into "A xext", which keeps the length.
    const struct {
        const char* what;
        drawn_as kind;
        std::function<void(text_frame&)> change;
    } changes[] = {
        {"a letter", drawn_as::paragraph, [](text_frame& asked) { asked.text[2] = 'x'; }},
        {"the place", drawn_as::paragraph, [](text_frame& asked) { asked.area.x += 1; }},
        {"the width, which wraps it", drawn_as::paragraph, [](text_frame& asked) { asked.area.w = 120; }},
        {"the width, which shortens it", drawn_as::label, [](text_frame& asked) { asked.area.w = 120; }},
        {"a label for a paragraph", drawn_as::paragraph,
         [](text_frame& asked) { asked.kind = drawn_as::label; }},
        {"the face", drawn_as::paragraph, [](text_frame& asked) { asked.style.face = &bold; }},
        {"the size", drawn_as::paragraph, [](text_frame& asked) { asked.style.size = 31; }},
        {"the ink", drawn_as::paragraph, [](text_frame& asked) { asked.style.ink = red; }},
        {"the alignment across", drawn_as::paragraph,
         [](text_frame& asked) { asked.style.across = align::centre; }},
        {"the alignment down", drawn_as::paragraph, [](text_frame& asked) { asked.style.down = align::end; }},
        {"the stretch", drawn_as::text, [](text_frame& asked) { asked.stretch.x = 1.5f; }},
        {"the view's origin", drawn_as::paragraph, [](text_frame& asked) { asked.origin.y = 7; }},
        {"the view's scale", drawn_as::paragraph, [](text_frame& asked) { asked.scale = 1.25f; }},
        {"the clip", drawn_as::paragraph, [](text_frame& asked) { asked.clip.w = 200; }},
        {"the tint", drawn_as::paragraph, [](text_frame& asked) { asked.tint = red; }},
    };
    for (const auto& [what, kind, change] : changes) {
        const text_frame base{.kind = kind};
        const image before = laid_out_anew(base);
        shown(base);
        // By this second drawing the memo holds the base text, so the changed one meets an entry
        // that differs from it in one thing alone.
        ASSERT_EQ(shown(base), before) << what;
        text_frame changed = base;
        change(changed);
        const image after = laid_out_anew(changed);
        // A change that left the pixels as they were would let the last check pass whatever the
        // memo did.
        ASSERT_NE(after, before) << what;
        EXPECT_EQ(shown(changed), after) << what;
    }
}

// The stamps of the texts are gone once the atlas is full and starts over.
TEST_F(text_memos, a_text_is_laid_out_anew_once_the_atlas_has_started_over) {
    const text_frame asked;
    shown(asked);
    // More large glyphs than the atlas holds.
    draw([&](painter& paint) {
        // 58 characters from A to z at two sizes make 116 glyphs.
        for (const float size : {320.0f, 300.0f}) {
            for (char32_t letter = U'A'; letter <= U'z'; ++letter)
                paint.draw_text(encode_utf8(std::u32string(1, letter)), {480, 320}, {&regular, size, white});
        }
    });
    // Had the memo kept the old layout, its quads would now show whatever glyphs took the place of
    // the first ones.
    EXPECT_EQ(shown(asked), laid_out_anew(asked));
}

// A text whose glyphs fill the atlas starts it over while it is laid out: the quads of its first glyphs name
// stamps that are gone, so it is not remembered.
TEST_F(text_memos, a_text_laid_out_while_the_atlas_started_over_is_laid_out_anew) {
    // Static, so that its address outlasts the display that is handed it.
    static constexpr font_face script{"wqy-microhei.ttc"};
    // More distinct glyphs than the atlas holds at this size, in lines that all show.
    std::u32string many;
    for (char32_t letter = U'\u4e00'; letter < U'\u4e00' + 12000; ++letter) {
        many += letter;
        // A line ends after every 180 letters: 12000 letters give 66 full lines and one of 120.
        if ((letter - U'\u4e00') % 180 == 179) many += U'\n';
    }
    const std::string text = encode_utf8(many);
    const auto paint_many = [&](painter& paint) {
        paint.clear(black);
        paint.draw_text(text, {0, 0}, {&script, 5, white});
    };
    display large{services, display_kind::offscreen, 3840, 2560};
    large.draw(paint_many);
    const image first = large.read_pixels();
    // Without this the second frame need not paint the text again, and the comparison would prove
    // nothing.
    large.invalidate();
    large.draw(paint_many);
    EXPECT_EQ(large.read_pixels(), first);
}

// As the texts of a list that scrolls.
TEST_F(text_memos, texts_that_change_in_every_frame_are_let_go_of) {
    // The 20 rows of a frame have the same text at different places, so 1000 frames ask for 20,000
    // layouts.
    for (int frame = 0; frame < 1000; ++frame) {
        draw([&](painter& paint) {
            for (int row = 0; row < 20; ++row)
                paint.draw_label(std::to_string(frame), {0, 30.0f * row, 200, 30}, {&regular, 20, white});
        });
    }
    // As many as ten frames draw, far below the 20,000 asked for.
    EXPECT_LT(memo().size(), 200);
}

}  // namespace
}  // namespace brackwind
