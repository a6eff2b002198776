/*
 * Drives the 2D level editor through taps, drags and waits, and checks the instances, the view,
 * the hints and the drawn pixels that come of them. The fixture opens a new level, and the tests
 * share no state beyond that start. Within a test, order matters: the chosen type, tool, layer,
 * tile and snapping stay as the last step left them, and instance numbers follow the order of
 * placing until a deletion closes the gap. Several checks count frames, so an added tap or wait
 * can change what they prove.
 */
#include "level_editor/level_editor.h"

#include "level_editor/editor_app.h"
#include "level_editor/editor_guide.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

using enum object_class;
using testing::ElementsAre;
using testing::IsEmpty;

class level_editor_test : public testing::Test {
protected:
    level_editor_test() { app.edit_new_level(); }

    // Looks the editor up on each call, so it still works after a test has left the screen and
    // come back. It needs the level editor to be on the screen.
    const level_editor& editor() const {
        return dynamic_cast<const level_editor&>(*app.objects("level_editor").at(0));
    }
    point view() const { return editor().view(); }
    point delete_button() const { return app.bounds_of("led_tool_delete").centre(); }

    scratch_folder folder;
    editor_app app{folder};
};

TEST_F(level_editor_test, no_control_lies_inside_the_edit_area) {
    // The comparison works both ways: the editor itself must overlap the edit area, and everything
    // else must stay out of it.
    for (const screen_object* object : app.objects())
        EXPECT_EQ(object->bounds.overlaps(edit_area), object->name == "level_editor") << object->name;
}

TEST_F(level_editor_test, places_one_instance_a_press_where_the_finger_was_last_inside) {
    app.tap("led_tool_draw");
    app.tap({200, 200});
    EXPECT_THAT(app.instances(), IsEmpty()) << "no type is chosen";

    app.state().editor_selection.current_sprite = 7;
    // Only the first of these lies in the edit area. Snapping rounds down to multiples of 16, so
    // (173, 95) becomes (160, 80).
    app.place(class_fps_wall_0, {{173, 95}, {50, 200}, {760, 200}, {200, 590}});
    app.tap("btn_snap_to_grid");
    app.tap({173, 95});
    // The press begins outside and ends inside, which still places one instance, at its end.
    app.drag({900, 500}, {700, 500}, 20);
    // Four steps of 100 pass y 400, 500, 600 and 700. The last one inside is 500, and that is
    // where the instance goes.
    app.drag({100, 300}, {100, 700}, 4);

    ASSERT_EQ(app.instances().size(), 4);
    EXPECT_EQ(app.place_of(0), (point{160, 80}));
    EXPECT_EQ(app.place_of(1), (point{173, 95}));
    EXPECT_EQ(app.place_of(2), (point{700, 500}));
    EXPECT_EQ(app.place_of(3), (point{100, 500}));
    EXPECT_EQ(app.instances()[0].sprite, 7);
}

TEST_F(level_editor_test, an_actor_sinks_to_the_ground_layer_three_frames_after_it_is_placed) {
    app.tap({158, 25});
    EXPECT_EQ(app.state().level_editor_state.led_height, 0) << "between two layer buttons";
    app.tap(middle_layer);
    app.place(class_fps_floor, {{200, 200}});
    app.choose(class_fps_enemy);
    // A bare tap and not place(), whose closing wait would already spend the frame that is checked
    // below. The draw tool is still on from the floor.
    app.tap({300, 200});
    EXPECT_EQ(app.instances()[1].z, 32);
    app.wait(1);
    EXPECT_EQ(app.instances()[1].z, 0);
    // The floor keeps the height of the middle layer, as it is no actor.
    EXPECT_EQ(app.instances()[0].z, 32);

    app.down({400, 200});
    app.wait(1);
    // Leaving the editor must finish the sinking at once, or the enemy would be kept at height 32.
    app.back();
    EXPECT_EQ(app.instances()[2].z, 0) << "the editor was left before its time";
}

TEST_F(level_editor_test, a_level_holds_one_player_and_is_tested_only_with_one) {
    app.tap("btn_led_test");
    EXPECT_THAT(app.toasts(), ElementsAre("Please place a player."));

    app.place(class_fps_player, {{192, 192}, {320, 192}});
    // The second press adds nothing, as the level already has its player.
    ASSERT_EQ(app.instances().size(), 1);
    app.tap("led_tool_select");
    app.tap({192, 192});
    // Once the player is deleted, another can be placed.
    app.hold(delete_button(), 60);
    app.place(class_fps_player, {{320, 192}});
    EXPECT_EQ(app.place_of(0), (point{320, 192}));

    game_run_state& game = app.state().game_run_state;
    // Values that no new run has, so that the 100 and 0 below prove a reset at the start of the
    // run.
    game.game_health = game.game_score = 5;
    app.tap("btn_led_test");
    EXPECT_EQ(app.screen(), "room_gameplay");
    EXPECT_EQ(game.game_health, 100);
    EXPECT_EQ(game.game_score, 0);
    for (const weapon_slot& slot : game.weapons)
        EXPECT_THAT((std::array{slot.enabled, slot.ammo, slot.ammo_loaded}), ElementsAre(1, 25, 25));
}

TEST_F(level_editor_test, a_tap_toggles_what_is_drawn_on_top_on_the_current_layer) {
    app.place(class_fps_wall_0, {{192, 192}, {192, 192}});
    app.place(class_fps_floor, {{192, 192}});
    app.tap("led_tool_select");
    app.tap({192, 192});
    // The floor was placed last but lies under the walls, and of two walls in one place the later
    // is on top.
    EXPECT_THAT(app.selected(), ElementsAre(1));
    // Off the thin wall but still on the floor, so the floor joins the selection. The next tap
    // takes wall 1 out again, which leaves 2.
    app.tap({192, 215});
    app.tap({192, 192});
    EXPECT_THAT(app.selected(), ElementsAre(2));
    app.tap(middle_layer);
    // Both walls and the floor are on the ground layer, so a tap on the middle layer changes
    // nothing.
    app.tap({192, 192});
    EXPECT_THAT(app.selected(), ElementsAre(2));
}

TEST_F(level_editor_test, a_long_press_picks_up_the_top_instance_and_leaves_no_count_behind) {
    app.place(class_fps_wall_0, {{192, 192}});
    app.place(class_fps_floor, {{192, 192}});
    app.tap("led_tool_select");
    app.down({210, 195});
    app.wait(30);
    // Up to here the press is an ordinary selection. One frame more turns it into a pick-up, which
    // drops the selection and brings the wall to the finger, snapped from (210, 195) to (208,
    // 192).
    EXPECT_THAT(app.selected(), ElementsAre(0));
    EXPECT_EQ(app.place_of(0), (point{192, 192}));
    app.wait(1);
    EXPECT_THAT(app.selected(), IsEmpty());
    EXPECT_EQ(app.place_of(0), (point{208, 192}));
    app.move({400, 300});
    app.wait(1);
    app.up();
    app.wait(1);
    EXPECT_EQ(app.place_of(0), (point{400, 288}));

    app.place(class_fps_cube_mini, {{208, 208}});
    app.tap("led_tool_select");
    app.hold({208, 208}, 31);
    // This drag is too short to be a long press of its own. If the frames of the hold before it
    // still counted, it would carry an instance away to (400, 400).
    app.drag({208, 208}, {400, 400}, 4);
    EXPECT_EQ(app.place_of(1), (point{192, 192}));
    EXPECT_EQ(app.place_of(2), (point{208, 208}));
}

TEST_F(level_editor_test, delete_takes_the_current_layer_and_the_arrows_nudge_every_layer) {
    app.place(class_fps_floor, {{128, 128}, {256, 128}});
    app.tap(middle_layer);
    // The draw tool and the floor type are still chosen, so this tap places instance 2 on the
    // middle layer.
    app.tap({384, 128});
    app.tap("led_tool_reposition");
    app.tap({384, 128});
    app.tap(ground_layer);
    app.tap({128, 128});
    // With something selected the arrows move the selection by 8 and leave the view alone.
    // Instance 2 moves too, though its layer is no longer the current one.
    app.tap("led_right_arrow");
    app.tap("led_up_arrow");
    EXPECT_EQ(app.place_of(0), (point{136, 120}));
    EXPECT_EQ(app.place_of(1), (point{256, 128}));
    EXPECT_EQ(app.place_of(2), (point{392, 120}));
    EXPECT_EQ(view(), point{});

    // Two holds of 59 frames must not add up to the 60 that delete.
    app.hold(delete_button(), 59);
    app.hold(delete_button(), 59);
    EXPECT_EQ(app.instances().size(), 3);
    app.hold(delete_button(), 60);
    ASSERT_EQ(app.instances().size(), 2);
    // Instance 0 is gone and the others move down by one: the former 2, selected on the middle
    // layer, survives as 1.
    EXPECT_EQ(app.place_of(0), (point{256, 128}));
    EXPECT_THAT(app.selected(), ElementsAre(1));
}

TEST_F(level_editor_test, the_view_stays_in_bounds_and_is_kept_only_across_a_picker) {
    app.tap("led_left_arrow");
    app.tap("led_up_arrow");
    EXPECT_EQ(view(), point{});
    // An arrow moves the view by 64, so 40 taps would reach 2560; the view must stop at 2112 and
    // 1280.
    for (int tap = 0; tap < 40; ++tap) {
        app.tap("led_right_arrow");
        app.tap("led_down_arrow");
    }
    // place() goes through the palette, so this also shows that the view outlasts a picker. The
    // instance lands at view plus finger: 2112 + 64 = 2176.
    app.place(class_fps_floor, {{64, 64}});
    EXPECT_EQ(view(), (point{2112, 1280}));
    EXPECT_EQ(app.place_of(0), (point{2176, 1344}));

    app.back();
    app.tap("btn_level_properties_edit_level");
    EXPECT_EQ(view(), point{});
}

TEST_F(level_editor_test, the_magnifier_keeps_clear_of_the_finger) {
    // Without places this only chooses the type and the draw tool.
    app.place(class_fps_floor, {});
    // The order of the steps counts. From the right side the magnifier gives way at x 561, but not
    // at 560, nor at 700 with y 400. Once on the left it stays there at 400 and returns at 399.
    // Between those bounds its side depends on the step before.
    const struct {
        point finger;
        int frame_x;
    } steps[] = {{{100, 100}, 700}, {{700, 400}, 700}, {{560, 100}, 700},
                 {{561, 399}, 100}, {{400, 100}, 100}, {{399, 100}, 700}};
    for (const auto& step : steps) {
        app.down(step.finger);
        app.wait(1);
        EXPECT_EQ(app.shot().at(step.frame_x, 302), white) << step.finger.x << ", " << step.finger.y;
    }
}

TEST_F(level_editor_test, some_types_bring_their_tile_from_the_palette) {
    app.type_of(class_fps_enemy).props.set_prop("main_sprite", 12);
    app.type_of(class_fps_monster).props.set_prop("main_sprite", 13);
    app.type_of(class_fps_weapon).props.set_prop("main_sprite", no_tile);
    // The order matters here too: a monster does not bring its 13, so the enemy's 12 stays. A
    // weapon without a tile does bring that, and clears the current one.
    const std::pair<object_class, int> cases[] = {
        {class_fps_enemy, 12}, {class_fps_monster, 12}, {class_fps_weapon, no_tile}};
    for (const auto& [kind, tile] : cases) {
        app.choose(kind);
        EXPECT_EQ(app.state().editor_selection.current_sprite, tile);
    }
}

TEST_F(level_editor_test, the_guide_warns_of_what_a_run_would_not_show_where_it_is_placed) {
    app.type_of(class_fps_medkit).props.set_prop("main_sprite", 3);
    app.type_of(class_fps_switch).props.set_prop("main_sprite", 3);
    // All rows run in one app, so the layer and the current tile carry over from row to row.
    const struct {
        object_class kind;
        point layer;
        bool warns;
    } cases[] = {{class_fps_player, ground_layer, false},
                 {class_fps_wall_0, middle_layer, false},
                 {class_fps_medkit, ground_layer, false},
                 {class_fps_medkit, middle_layer, true},
                 {class_fps_switch, ground_layer, true},
                 {class_fps_enemy, ground_layer, true},
                 {class_fps_model, ground_layer, true},
                 // The enemy has taken the current tile away.
                 {class_fps_wall_0, ground_layer, true}};
    for (const auto& each : cases) {
        // Nothing is placed: the hint is about what the next press would do with this type on the
        // layer tapped next.
        app.place(each.kind, {});
        app.tap(each.layer);
        EXPECT_EQ(tool_hint(editor(), app.state()).warns, each.warns) << app.type_of(each.kind).object_type;
    }
}

// It follows each selection, deletion and layer, and the player that comes and goes, in the frame after it.
TEST_F(level_editor_test, the_status_line_tells_what_is_selected_or_else_what_the_level_lacks) {
    const auto status = [&] { return level_status(editor(), app.state(), system_kind::desktop); };
    // An empty level is not yet told that it lacks a player.
    EXPECT_EQ(status(), "View at 0, 0");
    app.place(class_fps_floor, {{128, 128}, {256, 128}});
    EXPECT_EQ(status(), "Place a PLAYER to test. View at 0, 0");
    app.tap("led_tool_select");
    app.tap({128, 128});
    EXPECT_EQ(status(), "1 selected. Hold the bin to delete.");
    app.tap(middle_layer);
    EXPECT_EQ(status(), "1 selected, 0 on this layer.");
    app.tap(ground_layer);
    app.tap({256, 128});
    EXPECT_EQ(status(), "2 selected. Hold the bin to delete.");
    // Deselects the second floor, so the deletion leaves it behind and the level is not empty when
    // the missing player is reported.
    app.tap({256, 128});
    app.hold(delete_button(), 60);
    EXPECT_EQ(status(), "Place a PLAYER to test. View at 0, 0");
    app.place(class_fps_player, {{320, 320}});
    EXPECT_EQ(status(), "In a test: WASD walk, arrows turn, Space fires.");
    EXPECT_EQ(level_status(editor(), app.state(), system_kind::android),
              "In a test, the left side walks and the right turns.");
    app.tap("led_right_arrow");
    EXPECT_EQ(status(), "View at 64, 0");
    // Set without a tap, so the line has to follow the instances' own flags and not a count of
    // taps.
    app.instances().back().selected = true;
    EXPECT_EQ(status(), "1 selected. Hold the bin to delete.");
    app.hold(delete_button(), 60);
    EXPECT_EQ(status(), "Place a PLAYER to test. View at 64, 0");
}

TEST_F(level_editor_test, the_object_box_shows_nothing_without_a_type_and_centres_the_preview_of_one) {
    app.wait(6);
    const rect box = app.bounds_of("led_current_object");
    // Gives the colours down the middle of the box, and the panel's colour from a point 4 pixels
    // to the left of it.
    const auto column = [&] {
        const image shot = app.shot();
        std::vector<color> pixels;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
            pixels.push_back(shot.at(static_cast<int>(box.centre().x), y));
        return std::pair(pixels, shot.at(static_cast<int>(box.x) - 4, static_cast<int>(box.centre().y)));
    };
    const auto [empty, panel] = column();
    EXPECT_THAT(empty, testing::Each(panel));

    app.choose(class_fps_player);
    // The player's preview is a round green badge.
    const auto [shown, _] = column();
    const auto green = [](color c) { return c.g > c.r + 60 && c.g > c.b + 20; };
    // Rows from the top of the box to the first green pixel in its middle column.
    const auto top = std::ranges::find_if(shown, green) - shown.begin();
    // The caption lies over the badge's lower half, so its middle is found from its widest row above it.
    const image shot = app.shot();
    // Each bound starts at the far end, so the first green pixel sets both. The right one is
    // exclusive, which makes right - left the width.
    int left = static_cast<int>(box.right()), right = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y) + 78; ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            if (!green(shot.at(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    EXPECT_NEAR((left + right) / 2.0, box.centre().x, 1.5);
    // For a round badge the top plus half the width is the row of its centre, and 64 is the middle
    // of a box 128 high. A badge 100 wide would have to start at row 14.
    EXPECT_NEAR(top + (right - left) / 2.0, 64, 1.5) << "the badge is round";

    // A wall's preview is a thin bar, so the rows in which two captions differ are those of their letters.
    app.choose(class_fps_wall_0);
    const auto caption_rows = [&](const char* caption) {
        app.type_of(class_fps_wall_0).object_type = caption;
        app.wait(1);
        return app.shot().cropped({static_cast<int>(box.x), static_cast<int>(box.y), 128, 128});
    };
    const image narrow = caption_rows("I");
    const image wide = caption_rows("WWWWWW");
    // Starting values outside the box: if the two captions did not differ at all, the middle below
    // would come out as 64 and the check would fail.
    int first = 128, last = -1;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            if (narrow.at(x, y) == wide.at(x, y)) continue;
            first = std::min(first, y);
            last = std::max(last, y);
        }
    }
    // Both rows are inclusive, hence the 1: rows 80 to 99 have their middle at 90.
    EXPECT_NEAR((first + last + 1) / 2.0, 90, 2);
}

TEST_F(level_editor_test, the_texture_box_is_its_tile_at_four_times_and_nothing_over_it) {
    constexpr int tile = 17;
    app.state().editor_selection.current_sprite = tile;
    // Goes out to the level's properties and in again, so the box is checked as a newly opened
    // editor shows it.
    app.back();
    app.tap("btn_level_properties_edit_level");
    const rect box = app.bounds_of("led_current_texture");
    const image shown = app.shot().cropped({static_cast<int>(box.x), static_cast<int>(box.y), 128, 128});
    // Compared pixel by pixel, so a caption, a frame or smoothing over the tile would fail.
    EXPECT_TRUE(shown == app.store().texture_sprite.pixels().cropped(tile_area(tile)).stretched(128, 128));
}

TEST_F(level_editor_test, the_pickers_come_back_within_their_lists_though_they_have_shrunk) {
    // Far beyond the end of either list, as if it had been much longer on the last visit.
    app.state().scroll_memory.led_object_select_last_scroll = -5000;
    app.state().scroll_memory.texture_selector_last_scroll = -50000;
    app.tap("led_current_object");
    EXPECT_EQ(app.screen(), "room_led_object_select");
    EXPECT_GE(app.bounds_of("led_object_select_button").y, 64);
    app.back();
    app.tap("led_current_texture");
    EXPECT_EQ(app.screen(), "room_led_texture_select");
    const auto tiles = app.objects("texture_selector_button");
    ASSERT_FALSE(tiles.empty());
    // The last tile must lie within the visible part: the list may be scrolled to its end but not
    // past it.
    EXPECT_GE(tiles.back()->bounds.y, 64);
    EXPECT_LE(tiles.back()->bounds.bottom(), 640);
}

TEST_F(level_editor_test, footprints_follow_the_types_properties) {
    // A type without a footprint gives a zero point, which can be compared like the others.
    const auto half_size = [&](const object_record& object) {
        const auto outline = footprint_of(object, app.store());
        return outline ? outline->half_size : point{};
    };
    object_record& design = app.type_of(class_fps_design);
    design.props.set_prop("lock_direction", 0);
    EXPECT_EQ(half_size(design), point{});
    design.props.set_prop("lock_direction", 1);
    design.props.set_prop("model_direction", 1);
    design.props.set_prop("model_size", 3);
    EXPECT_EQ(half_size(design), (point{2, 64}));

    EXPECT_EQ(half_size(app.type_of(class_fps_enemy)), (point{32, 32}));
    object_record& medkit = app.type_of(class_fps_medkit);
    medkit.props.set_prop("model_size", 99);
    EXPECT_EQ(half_size(medkit), (point{256, 256}));

    object_record& statue = app.type_of(class_fps_model);
    EXPECT_EQ(half_size(statue), point{});
    class_model& model = append(app.store().models, app.store().make_model());
    model.cw = 10;
    // The type refers to its model by the UID's text. Until that is set it has no footprint;
    // afterwards the model's cw gives the half width.
    statue.props.set_prop("model", model.UID.text());
    EXPECT_EQ(half_size(statue), (point{10, 32}));
}

}  // namespace
}  // namespace brackwind
