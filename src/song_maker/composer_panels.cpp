#include "song_maker/composer_panels.h"

#include "core/ui/picture.h"
#include "platform/base/table.h"

namespace brackwind {

void draw_instrument_box(painter& paint, rect area, int instrument, std::string_view caption, bool held) {
    const color face = nearest_row(song_maker_sound_colors, instrument);
    const bool light = theme::is_light(face);
    paint.fill_round_rect(area, theme::corner,
                          light ? theme::darkened(face, held) : theme::pressed(face, held));
    paint.draw_label(caption, area, theme::strong.sized(18).colored(light ? theme::ink : white).centred());
}

void add_heading(stage& stage, rect area, std::string text) {
    stage.add<picture>("song_maker_heading", [area, text = std::move(text)](painter& paint) {
        paint.draw_label(text, area, theme::strong.sized(18).colored(theme::amber));
    });
}

}  // namespace brackwind
