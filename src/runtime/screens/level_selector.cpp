// The LEVEL SELECTOR level: a grid of numbered buttons, from which any level that is open can be started.
#include <algorithm>
#include <cmath>

#include "art/look/theme.h"
#include "core/ui/depths.h"
#include "core/ui/grid_layout.h"
#include "core/ui/picture.h"
#include "runtime/screens/game_progress.h"
#include "runtime/screens/level_flow.h"
#include "runtime/screens/run_screens.h"
#include "runtime/screens/screen_art.h"
#include "runtime/screens/system_controls.h"

namespace brackwind {
namespace {

constexpr float cell_margin = 5;

level_tile_look look_of(const project_store& store, const class_level& level, bool open) {
    const property_table& settings = store.settings_props();
    const char* const face_key = open ? "completed_level_selector_background" : "level_selector_background";
    return {level.index, open, store.palette[settings.whole(face_key, white_entry)],
            store.palette[settings.whole("level_selector_font_color", black_entry)]};
}

class level_selector_level_button : public screen_object {
public:
    level_selector_level_button(brackwind::stage& stage, app_state& app, class_level& level, rect cell,
                                bool completed)
        : screen_object(stage, "level_selector_level_button", cell.inset(cell_margin)),
          app_(app),
          level_(level),
          label_centre_(cell.centre() + point{cell_margin, cell_margin}),
          look_(look_of(app.project_store, level, completed)) {}

    void on_release() override {
        // The flag that picks the tile's face also bars the tap on a level that is not open.
        if (!look_.open || !level_) return;
        // Must come before the run starts, which plays on with this state. The level's own reset
        // flags still apply afterwards.
        restore_carried_state(app_, *level_);
        start_level_run(stage(), app_, level_.get());
    }

    void draw(painter& paint) const override {
        if (paint.shows(bounds)) draw_level_tile(paint, bounds, label_centre_, look_);
    }

private:
    app_state& app_;
    handle<class_level> level_;
    point label_centre_;
    level_tile_look look_;
};

// The grid has as many rows as columns, so the height is divided by `columns` too. Rounding down
// keeps the cells on whole units: a width of 480 in 7 columns would give 68 and leave 4 over.
rect grid_cell(int number, int columns) {
    const float w = std::floor(run_space.w / columns);
    const float h = std::floor(run_space.h / columns);
    return grid_layout{{}, {w, h}, columns, {w, h}}.cell(number);
}

// A level that has been finished in an installed game also becomes the last one played, which opens the next.
bool note_whether_open(game_run_state& game, class_level& level, std::optional<int> progress) {
    // Relies on being called in list order. With a progress of 3, levels 1 to 3 become the last
    // one played in turn; level 4 is then within 3 + 1 and open, level 5 is not. With neither
    // progress nor a last level, indices up to 1 are open.
    if (progress && level.index <= *progress) game.last_game_level = level;
    return level.index <= (game.last_game_level ? game.last_game_level->index : 0) + 1;
}

}  // namespace

void add_level_selector(stage& stage, app_state& app) {
    stage.add<picture>(
        "level_selector_main", [](painter& paint) { paint.clear(theme::ink); }, depth_of::backdrop);

    const auto& levels = app.project_store.levels;
    // The list begins with the system levels, so with 4 of those and 14 levels in total, 10
    // buttons remain.
    const int user_level_count = static_cast<int>(levels.size()) - system_level_count;
    if (user_level_count <= 0) return add_home_button(stage, app);

    // The smallest square that holds them: 10 levels have a root of about 3.16, which gives 4
    // columns and 16 cells.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(user_level_count)));
    const std::optional<int> progress = max_completed_level(app);
    for (int number = 0; number < user_level_count; ++number) {
        class_level& level = *levels[system_level_count + number];
        const bool open = note_whether_open(app.game_run_state, level, progress);
        stage.add<level_selector_level_button>(app, level, grid_cell(number, columns), open);
    }
}

}  // namespace brackwind
