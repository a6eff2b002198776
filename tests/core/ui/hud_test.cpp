/*
 * Draws one weapon picture and the score text of a player's HUD into a screenshot and checks the
 * pixels. Each test sets props on the player first, since the layout is read from them anew for
 * every shot.
 */
#include "core/ui/hud.h"

#include "core/ui/picture.h"
#include "platform/images/tile_sheet.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

struct hud_test : testing::Test {
    image shot_in(rect space) {
        const hud_layout hud = read_hud_layout(player->props, app.store().palette);
        stage& stage = app.app().current_stage();
        stage.set_space(space);
        auto& shown = stage.add<picture>(
            "hud",
            [&](painter& paint) {
                paint.clear(black);
                hud.weapons[1].draw(paint, sheet);
                hud.text(hud_text_kind::score).draw(paint, "25000");
            },
            -9999);
        image shot = app.shot();
        // The paint callback captures hud by reference, so the picture must go before this
        // function returns.
        shown.remove();
        return shot;
    }

    scratch_folder folder;
    // Declared before player, whose initializer calls it.
    test_app app{folder};
    std::unique_ptr<object_record> player = app.store().make_object(object_class::class_fps_player);
    // All white, so any tile drawn from it stands out against the black clear.
    texture sheet{image(sheet_size, sheet_size, white)};
};

TEST_F(hud_test, a_run_and_an_editor_show_the_same_picture) {
    player->props.set_prop("w2_txt_idle", 3);
    player->props.set_prop("w2_hud_scale", 200);
    const image shot = shot_in(run_space);
    EXPECT_TRUE(shot == shot_in(design_space));
    EXPECT_EQ(shot.at(480, 400), white);
    EXPECT_EQ(shot.at(543, 463), white);
    // With white at x 543, this puts the right edge of the doubled picture exactly 64 pixels on
    // from 480.
    EXPECT_EQ(shot.at(544, 463), black);
    EXPECT_TRUE(shot.cropped({30, 25, 100, 30}) != image(100, 30, black));
}

TEST_F(hud_test, wild_numbers_show_nothing_and_are_written_back_unchanged) {
    // 1e300 fits no built-in integer type, so these values cannot simply be cast to positions or
    // indexes.
    for (const char* key : {"w2_txt_idle", "show_score_x", "show_score_font", "show_score_color"})
        player->props.set_prop(key, 1e300);
    player->props.set_prop("show_score_scale", -15);
    EXPECT_TRUE(shot_in(run_space) == image(960, 640, black));

    // The copy is never given these numbers directly, so they can only arrive through the layout,
    // which must carry them unclamped.
    const auto copy = app.store().make_object(object_class::class_fps_player);
    write_hud_places(read_hud_layout(player->props, app.store().palette), copy->props);
    EXPECT_EQ(copy->props.number("show_score_x"), 1e300);
    EXPECT_EQ(copy->props.number("show_score_scale"), -15);
}

}  // namespace
}  // namespace brackwind
