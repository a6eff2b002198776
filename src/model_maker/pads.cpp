// The two pads under the preview, whose keys move and size by one unit.
#include <algorithm>

#include "core/ui/kept_in_view.h"
#include "core/ui/picture.h"
#include "model_maker/editor_controls.h"
#include "model_maker/editor_looks.h"
#include "model_maker/model_editing.h"

namespace brackwind {
namespace {

// The two cards sit side by side with a gap of 8: this one ends at 8 + 283 = 291 and the next
// begins at 299.
constexpr rect move_card{8, 466, 283, 166};
constexpr rect size_card{299, 466, 283, 166};
// Runs from the left edge of one card to the right edge of the other, 574 wide, gap included. The
// hint fills it when neither a block nor the box is being edited.
constexpr rect both_cards{move_card.x, move_card.y, size_card.right() - move_card.x, move_card.h};

// The keys' touch areas are uneven; their faces lie within them and line up with each other.
struct pad_key {
    const char* name;
    rect area;
    rect face;
    icon symbol;
    const char* caption = "";
};

// The direction is as seen on screen. It becomes a step along the block's own axes only in
// `move_block`, which also takes the camera direction and the model's rotation.
struct move_key {
    pad_key key;
    view_direction direction;
};

// Height needs no camera: `step` is added straight to the block's `cz`.
struct lift_key {
    pad_key key;
    double step;
};

// One key serves two subjects, so it holds a member pointer for each. `step_size` picks one by
// whether the box is being edited, and both must name the same dimension.
struct size_key {
    pad_key key;
    double block_shape::*of_block;
    double model_shape::*of_box;
    double step;
};

// The buttons keep references into these tables instead of copies, so the tables must stay at
// namespace scope, where they outlive every screen.
constexpr move_key move_keys[] = {
    {{"model_maker_move_left", rect::spanning(101, 506, 155, 546), {106, 508, 50, 39}, icon::arrow_left},
     view_direction::left},
    {{"model_maker_move_right", rect::spanning(211, 506, 265, 546), {211, 508, 50, 39}, icon::arrow_right},
     view_direction::right},
    {{"model_maker_move_up", rect::spanning(162, 479, 204, 508), {162, 479, 43, 30}, icon::arrow_up},
     view_direction::up},
    {{"model_maker_move_down", rect::spanning(158, 548, 211, 584), {162, 548, 43, 30}, icon::arrow_down},
     view_direction::down},
};

constexpr lift_key lift_keys[] = {
    {{"model_maker_raise",
      rect::spanning(27, 478, 76, 527),
      {27, 478, 50, 50},
      icon::chevron_double_up,
      "Raise"},
     1},
    {{"model_maker_lower",
      rect::spanning(27, 537, 76, 586),
      {27, 537, 50, 50},
      icon::chevron_double_down,
      "Lower"},
     -1},
};

// The length keys carry no caption here; `draw_size_card` writes "Length" between them. Each row
// must pair the same dimension of block and box, or a key would change a different side depending
// on the mode.
constexpr size_key size_keys[] = {
    {{"model_maker_width_minus",
      rect::spanning(326, 502, 387, 548),
      {326, 502, 54, 47},
      icon::minus,
      "Width"},
     &block_shape::cw,
     &model_shape::cw,
     -1},
    {{"model_maker_width_plus", rect::spanning(435, 502, 496, 548), {442, 502, 54, 47}, icon::plus, "Width"},
     &block_shape::cw,
     &model_shape::cw,
     1},
    {{"model_maker_length_minus", rect::spanning(388, 477, 433, 505), {388, 477, 46, 29}, icon::minus},
     &block_shape::cl,
     &model_shape::cl,
     -1},
    {{"model_maker_length_plus", rect::spanning(385, 551, 438, 588), {388, 551, 46, 29}, icon::plus},
     &block_shape::cl,
     &model_shape::cl,
     1},
    {{"model_maker_height_plus",
      rect::spanning(512, 477, 565, 526),
      {512, 477, 54, 50},
      icon::plus,
      "Height"},
     &block_shape::ch,
     &model_shape::ch,
     1},
    {{"model_maker_height_minus",
      rect::spanning(512, 537, 565, 586),
      {512, 537, 54, 50},
      icon::minus,
      "Height"},
     &block_shape::ch,
     &model_shape::ch,
     -1},
};

// The middle of the cross of move keys: the left face starts at 106 and the right one ends at 261,
// which gives 183.5.
constexpr point move_pad_hub{183.5f, 528};
// Between the two length keys, which have no room for a caption.
constexpr point size_pad_hub{411, 528};

// `key` must refer to a table entry, because the look keeps the reference. Dimming affects only
// the drawing; `on_tap` is passed on as it is, so an action that must not run while dimmed has to
// check that itself.
button& add_key(stage& stage, const pad_key& key, action on_tap, std::function<bool()> is_dimmed = nullptr) {
    // The rect handed to the look is ignored: touches count over `key.area`, but the key is
    // painted in `key.face`.
    const auto look = [&key, is_dimmed = std::move(is_dimmed)](painter& paint, rect, bool held) {
        // Keys made without a condition hold an empty function, and calling that would throw,
        // hence the test first.
        const bool dimmed = is_dimmed && is_dimmed();
        draw_button(paint, key.face,
                    {.caption = key.caption, .symbol = key.symbol, .stacked = *key.caption != '\0'},
                    {.held = held && !dimmed, .dimmed = dimmed});
    };
    return stage.add<painted_button>(key.name, key.area, look, std::move(on_tap));
}

void draw_pad_card(painter& paint, rect card, std::string_view title, color accent) {
    paint.fill_round_rect(card, theme::corner, theme::card);
    // The title takes the strip that starts 40 above the card's lower edge, at y 592 for these
    // cards, just below the lowest touch area, which ends at 588.
    draw_heading(paint, title, {card.x, card.bottom() - 40, card.w, 36}, accent, align::centre);
}

void draw_hint_card(painter& paint, rect card, std::string_view hint) {
    paint.fill_round_rect(card, theme::corner, theme::card);
    draw_hint(paint, hint, card);
}

// The order of the cases matters: a selected block wins, then the box, and only with neither does
// the hint spread over both cards. The size pad is tied to the same two conditions, so it does not
// compete for that space.
void draw_move_card(painter& paint, const model_maker& editor, const model_shape& model) {
    if (editor.selected_block()) {
        draw_pad_card(paint, move_card, "MOVE BLOCK", block_accent);
        draw_icon(paint, icon::cube_outline, move_pad_hub, 26, block_accent);
    } else if (editor.editing_box()) {
        draw_hint_card(
            paint, move_card,
            model.cmod
                ? "The collision box is what\nthe player bumps into.\nSize it with this pad."
                : "The box is fitted to the blocks\nwhen you leave. Switch Auto off\nto size it by hand.");
    } else {
        draw_hint_card(paint, both_cards, "Add a block, or select one in the list, to move and size it.");
    }
}

// A box that is fitted automatically is not the pad's to change.
bool size_pad_is_idle(const model_maker& editor, const model_shape& model) {
    // `cmod` is true when the box is sized by hand. With a block selected and no box editing the
    // pad is never idle, whatever `cmod` says.
    return editor.editing_box() && !model.cmod;
}

void draw_size_card(painter& paint, const model_maker& editor, const model_shape& model) {
    if (editor.editing_box())
        draw_pad_card(paint, size_card, "SIZE OF COLLISION BOX", box_accent);
    else
        draw_pad_card(paint, size_card, "SIZE OF BLOCK", block_accent);
    // Set after the card is painted, so that card and title keep full strength and only the label
    // fades along with the keys.
    const auto faded = paint.faded(size_pad_is_idle(editor, model) ? 0.4f : 1);
    paint.draw_text("Length", size_pad_hub, theme::caption.sized(14).centred());
}

// Adds one step to the dimension the key stands for, and never lets the result fall below the
// minimum. A width of 5 goes to 4 on minus; at the minimum, minus changes nothing. There is no
// upper limit here.
void step_size(model_maker& editor, model_shape& model, const size_key& key) {
    // Needed although the keys look dimmed, since their taps still arrive here.
    if (size_pad_is_idle(editor, model)) return;
    const auto step = [&](double& size, double least) { size = std::max(size + key.step, least); };
    // The box belongs to the model and is written directly, whereas a block is changed through the
    // editor's `change_block`, as the move and lift keys do.
    if (editor.editing_box()) return step(model.*key.of_box, least_box_size);
    editor.change_block([&](block_shape& block) { step(block.*key.of_block, least_block_size); });
}

}  // namespace

// The keys keep references to the editor, the model and the camera state, so all three must
// outlive the screen's buttons.
void add_move_pad(stage& stage, model_maker& editor, const class_model& model,
                  const model_maker_state& camera) {
    stage.add<picture>(
        "model_maker_move_pad", [&editor, &model](painter& paint) { draw_move_card(paint, editor, model); },
        editor_depth::panel);
    // Its hint, or the titles of the pads.
    keep_in_view(stage, both_cards);
    for (const move_key& each : move_keys) {
        // `each` is captured by reference, which holds after the loop only because it refers to
        // the static table; looping over copies would leave it dangling. Camera direction and
        // rotation are read at the tap, so the arrows follow the view after the camera has turned.
        const auto move = [&](block_shape& block) {
            move_block(block, each.direction, camera.mm_cam_dir, model.rot);
        };
        editor.show_with_block(add_key(stage, each.key, [&editor, move] { editor.change_block(move); }));
    }
    for (const lift_key& each : lift_keys) {
        const auto lift = [&](block_shape& block) { block.cz += each.step; };
        editor.show_with_block(add_key(stage, each.key, [&editor, lift] { editor.change_block(lift); }));
    }
}

void add_size_pad(stage& stage, model_maker& editor, class_model& model) {
    // The pad and its keys share this condition, so they appear and vanish together.
    const auto has_subject = [&] { return editor.selected_block() || editor.editing_box(); };
    const auto card = [&editor, &model](painter& paint) { draw_size_card(paint, editor, model); };
    editor.show_while(stage.add<picture>("model_maker_size_pad", card, editor_depth::panel), has_subject);
    for (const size_key& each : size_keys) {
        button& key = add_key(
            stage, each.key, [&] { step_size(editor, model, each); },
            [&] { return size_pad_is_idle(editor, model); });
        editor.show_while(key, has_subject);
    }
}

}  // namespace brackwind
