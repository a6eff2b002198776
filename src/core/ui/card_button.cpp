/*
 * Paints a menu card as a face that reacts to the press, with a badge, a title and a note stacked
 * on it.
 */
#include "core/ui/card_button.h"

namespace brackwind {

void card_button::draw(painter& paint) const {
    // Everything is placed from the centre, so spare height falls to the top and bottom. The note
    // reaches 64 + 12 = 76 below it, so a card needs a height of at least 152.
    const point centre = bounds.centre();
    paint.fill_round_rect(bounds, theme::corner, theme::pressed(theme::card, is_pressed()));
    draw_badge(paint, card_.symbol, {centre.x, centre.y - 34}, 40, card_.accent);
    paint.draw_label(card_.title, rect::around({centre.x, centre.y + 32}, bounds.w - 16, 36),
                     theme::title.centred());
    paint.draw_label(card_.note, rect::around({centre.x, centre.y + 64}, bounds.w - 16, 24),
                     theme::note.centred());
}

}  // namespace brackwind
