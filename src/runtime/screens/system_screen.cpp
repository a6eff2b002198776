// The title, win and game-over screens: the author's picture or text, laid over the whole run.
#include <algorithm>
#include <cmath>

#include "art/look/fonts.h"
#include "core/ui/game_text.h"
#include "platform/graphics/painter.h"
#include "platform/images/image_file.h"
#include "runtime/screens/level_flow.h"
#include "runtime/screens/run_screens.h"
#include "runtime/screens/system_controls.h"
#include "runtime/screens/title_effect.h"

namespace brackwind {
namespace {

constexpr float widest_text = 440;
// The app writes screen pictures at the size of the run; a stranger's is not decoded when it claims to be
// vast.
constexpr int most_picture_pixels = 2048 * 2048;

color background_of(const project_store& store, const std::string& stem) {
    return store.palette[store.settings_props().whole(stem + "background_color", black_entry)];
}

struct screen_picture {
    texture pixels;
    rect place;
};

// A picture of another size is not fitted: its middle lies on the screen's. What reaches past the edges is
// cut off as it is loaded, so that a large one costs no more than the screen.
screen_picture load_screen_picture(const path& folder, std::string_view stored_name) {
    const auto name = plain_file_name::from(stored_name);
    const auto loaded = name ? load_image(folder / *name, most_picture_pixels) : std::nullopt;
    if (!loaded) return {};
    const rect whole = rect::around(run_space.centre(), static_cast<float>(loaded->width()),
                                    static_cast<float>(loaded->height()));
    // The columns and rows of which any part lies on the screen.
    const int left = std::max(0, static_cast<int>(std::floor(-whole.x)));
    const int top = std::max(0, static_cast<int>(std::floor(-whole.y)));
    const int right = std::min(loaded->width(), static_cast<int>(std::ceil(run_space.w - whole.x)));
    const int bottom = std::min(loaded->height(), static_cast<int>(std::ceil(run_space.h - whole.y)));
    const pixel_rect seen{left, top, right - left, bottom - top};
    return {texture(loaded->cropped(seen)),
            {whole.x + left, whole.y + top, static_cast<float>(seen.w), static_cast<float>(seen.h)}};
}

class system_fullscreen_image : public screen_object {
public:
    // The keys of the screen's records in the game settings begin with `stem`.
    system_fullscreen_image(brackwind::stage& stage, const project_store& store, const std::string& stem,
                            std::string_view default_text)
        : screen_object(stage, "system_fullscreen_image", {}, depth_of::system_image),
          background_(background_of(store, stem)) {
        after(1, [this, &store, stem, default_text] {
            const property_table& settings = store.settings_props();
            const std::string file = settings.flag(stem + "image") ? settings.text(stem + "image_file") : "";
            if (file.empty()) return prepare_text(store, stem, default_text);
            picture_ = load_screen_picture(store.folder, file);
        });
    }

    void end_step() override { animation_.advance(); }

    void draw_overlay(painter& paint) const override {
        paint.clear(background_);
        paint.draw_image(picture_.pixels, picture_.place);
        if (text_.empty()) return;

        const title_pose& pose = animation_.pose();
        paint.draw_text(text_, run_space.centre() + pose.offset,
                        style_.colored(style_.ink.faded(pose.opacity)), pose.stretch);
    }

private:
    void prepare_text(const project_store& store, const std::string& stem, std::string_view default_text) {
        const property_table& settings = store.settings_props();
        text_ = drawable_game_text(settings.text(stem + "text", default_text));
        style_ = text_style{&system_font_in_row(settings.whole(stem + "text_font")).face, game_text_size,
                            store.palette[settings.whole(stem + "text_color", white_entry)]}
                     .centred();
        const float width = stage().device().fonts.text_width(text_, style_);
        if (width > widest_text) style_.size *= widest_text / width;
        // Only the title screen has this record.
        animation_ = title_animation(static_cast<title_effect>(settings.whole(stem + "text_effect")));
    }

    color background_;
    screen_picture picture_;
    std::string text_;
    text_style style_;
    title_animation animation_;
};

}  // namespace

void add_system_screen(stage& stage, app_state& app, const class_level& level) {
    const auto role = system_role_of(level);
    const auto add_image = [&](const std::string& stem, std::string_view default_text) {
        stage.add<system_fullscreen_image>(app.project_store, stem, default_text);
    };
    if (role == level_role::TITLE) {
        const color ground = background_of(app.project_store, "screen_title_");
        add_start_button(stage, app);
        add_audio_buttons(stage, app.game_run_state, ground);
        if (app.game_run_state.game_mode == game_mode::play) add_rate_buttons(stage, app, ground);
        add_image("screen_title_", "MY FPS GAME");
    } else if (role == level_role::WIN) {
        add_home_button(stage, app);
        add_image("screen_win_", "VICTORY");
    } else if (role == level_role::GAMEOVER) {
        add_home_button(stage, app);
        add_image("screen_gameover_", "GAME OVER");
    }
}

}  // namespace brackwind
