#include "song_maker/composer_panels.h"

#include "core/ui/picture.h"
#include "platform/base/table.h"

namespace brackwind {
namespace {

bool is_light(color face) {
    return 0.299 * face.r + 0.587 * face.g + 0.114 * face.b > 160;
}

}  // namespace

void draw_instrument_box(painter& paint, rect area, int instrument, std::string_view caption, bool held) {
    const color face = nearest_row(song_maker_sound_colors, instrument);
    paint.fill_round_rect(area, theme::corner,
                          is_light(face) && held ? face.mixed(black, 0.18f) : theme::pressed(face, held));
    paint.draw_label(caption, area,
                     theme::strong.sized(18).colored(is_light(face) ? theme::ink : white).centred());
}

void add_heading(stage& stage, rect area, std::string text) {
    stage.add<picture>("song_maker_heading", [area, text = std::move(text)](painter& paint) {
        paint.draw_label(text, area, theme::strong.sized(18).colored(theme::amber));
    });
}

}  // namespace brackwind
