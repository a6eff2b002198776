/*
 * Shows a magnified piece of the canvas while a painting tool is held in pixel view, and the draw
 * button that goes with it. Both objects only read the editing state and ask loupe_shows, so they
 * appear and vanish together. The button's effect takes another way: its key area stands for the
 * shift key, which sprite_editor reads on every hold and release.
 */
#include "sprite_editor/loupe.h"

#include "core/ui/button.h"
#include "core/ui/depths.h"
#include "sprite_editor/canvas_painting.h"

namespace brackwind {
namespace {

constexpr rect draw_button_area{0, 540, 100, 100};

constexpr int loupe_cells = 10;
constexpr float loupe_cell_size = 30;
constexpr float loupe_size = loupe_cells * loupe_cell_size;
constexpr float loupe_frame = 5;
constexpr cell_place cursor_cell{5, 5};
constexpr int blink_frames = 10;

bool loupe_shows(const canvas_editing& editing) {
    return editing.state.sprite_editor_pixel_view && editing.held() && editing.tools.paints();
}

// It gives way to a finger that comes under it.
point loupe_corner(point finger) {
    // In its right-hand place the glass with its frame covers x 655 to 965 and y down to 305, so
    // these limits begin 5 outside it. A finger at (700, 200) sends it to the left, one at (700,
    // 400) does not.
    return finger.x > 650 && finger.y < 310 ? point{0, 0} : point{660, 0};
}

rect loupe_square(cell_place cell) {
    return {cell.x * loupe_cell_size, cell.y * loupe_cell_size, loupe_cell_size, loupe_cell_size};
}

class sed_magnified_editor : public screen_object {
public:
    sed_magnified_editor(brackwind::stage& stage, const canvas_editing& editing)
        : screen_object(stage, "sed_magnified_editor", {}, depth_of::header_control), editing_(editing) {
        // The first call starts a chain that then keeps itself going.
        blink_later();
    }

    void draw(painter& paint) const override {
        if (!loupe_shows(editing_)) return;
        const auto moved = paint.moved(loupe_corner(pointer()));
        const rect glass{0, 0, loupe_size, loupe_size};
        paint.fill_rect(glass.inset(-loupe_frame), white);
        // Two pixels of the pattern go to each cell, 20 for the ten cells of a side.
        paint.draw_image(backdrop_, {0, 0, 2 * loupe_cells, 2 * loupe_cells}, glass);

        // Puts the touched cell at place (5, 5) of the glass. If cell (2, 7) is touched, first is
        // (-3, 2), and the three leftmost columns fall outside the canvas and show just the
        // backdrop.
        const cell_place first = editing_.touched_cell() + cell_place{-cursor_cell.x, -cursor_cell.y};
        cell_area{0, 0, loupe_cells - 1, loupe_cells - 1}.for_each([&](cell_place shown) {
            if (!(first + shown).on_canvas()) return;
            // A transparent cell holds no colour: the backdrop stays visible, but the cell still
            // gets its outline.
            if (const canvas_cell value = editing_.canvas().at(first + shown))
                paint.fill_rect(loupe_square(shown), *value);
            paint.stroke_rect(loupe_square(shown), 1, black);
        });
        paint.stroke_rect(loupe_square(cursor_cell).inset(-2), 3, cursor_ink_);
    }

private:
    void blink_later() {
        after(blink_frames, [this] {
            cursor_ink_ = cursor_ink_ == white ? black : white;
            blink_later();
        });
    }

    // Belongs to the sprite_editor object, which has to outlive this one.
    const canvas_editing& editing_;
    texture backdrop_{paint_transparency_pattern()};
    color cursor_ink_ = white;
};

// Only the draw button's picture: the key area beneath does the work, for either finger.
class sed_mouse_emulation : public screen_object {
public:
    sed_mouse_emulation(brackwind::stage& stage, const canvas_editing& editing)
        : screen_object(stage, "sed_mouse_emulation", off_screen), editing_(editing) {}

    void end_step() override { bounds = loupe_shows(editing_) ? draw_button_area : off_screen; }

    void draw(painter& paint) const override {
        if (loupe_shows(editing_)) {
            draw_button(paint, bounds.inset(theme::gap),
                        {.caption = "Draw", .symbol = icon::fingerprint, .stacked = true},
                        {.selected = editing_.mouse_button_emulation});
        } else if (editing_.state.sprite_editor_pixel_view && editing_.tools.paints()) {
            // Placed by the fixed area, because bounds are off the screen while the loupe is
            // hidden.
            paint.draw_paragraph("Aim, then hold here to draw", draw_button_area.inset(theme::gap),
                                 theme::small.colored(theme::grey).centred());
        }
    }

private:
    static constexpr rect off_screen = draw_button_area.moved({-1000, 0});

    const canvas_editing& editing_;
};

}  // namespace

void add_loupe(stage& stage, const canvas_editing& editing) {
    stage.add_key_area(draw_button_area, key::shift);
    stage.add<sed_magnified_editor>(editing);
    stage.add<sed_mouse_emulation>(editing);
}

}  // namespace brackwind
