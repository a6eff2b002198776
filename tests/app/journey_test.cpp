// A new user's whole way, from an empty folder to a stranger's rating. Every step is a touch or a dialog's
// answer; the app's records are only ever looked at.
#include <algorithm>

#include "drive/gestures.h"
#include "platform/base/text.h"
#include "platform/images/tile_sheet.h"
#include "server/game_database.h"
#include "server/running_server.h"
#include "sprite_editor/canvas/canvas_view.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using testing::Contains;
using testing::Field;

namespace tile {
constexpr int meadow = 22, door = 29, exit_sign = 39, key = 42, bullet = 76, pistol = 80, soldier = 98;
constexpr int drawn = 126;  // the first that a stock sheet leaves empty
}  // namespace tile

// The cells of the screen NEW OBJECT.
enum class new_object { model = 1, enemy = 2, key = 7, door_90 = 10, level_end = 13 };
// The cells of the level editor's palette: what a project comes with, then the maker's types as they are
// made.
enum class palette { player = 0, wall_90 = 4, enemy = 15, key, door, level_end, statue };

// Both levels run from left to right along this line of the plan. A level's units are half the plan's.
constexpr float road = 320;
// In the plan's units; in the level the door stands at 416 / 2 = 208.
constexpr float door_x = 416;
// Must be the colour of the swatch that draw_a_tile picks, because the stranger's copy of the
// sheet is compared with it.
constexpr color drawn_color = color::rgb(255, 0, 0);

// Somebody who makes a game. Each step starts and ends in the create-game menu.
class maker : public test_app {
public:
    using test_app::test_app;

    void draw_a_tile() {
        constexpr int red_swatch = 2;
        tap("btn_sprite_manager");
        pick("sprite_manager_button", tile::drawn);
        tap("sed_palette_color", red_swatch);
        tap("sed_draw_rectangle");
        // The drag starts in cell 0, 0, the one whose pixel is compared after the download.
        drag(canvas_view().place_of(cell_place{0, 0}).centre(),
             canvas_view().place_of(cell_place{31, 31}).centre());
        // The first step back stores the canvas into the sheet and returns to the sprite manager,
        // the second reaches the menu.
        leave(2);
    }

    // The score given here, 250, is what shoot_the_enemy expects to find.
    void make_an_enemy() {
        make(new_object::enemy, [&] {
            choose_tile("MAIN TEXTURE", tile::soldier);
            tap_caption("FIGHT HANDLING");
            type_into("ADD SCORE WHEN KILLED", "250");
        });
    }

    // The number 7 on both ties the key to the door. The key is made first, as the palette's cells
    // expect: key 16, door 17.
    void make_a_key_and_its_door() {
        make(new_object::key, [&] {
            choose_tile("TEXTURE", tile::key);
            type_into("NUMBER", "7");
        });
        make(new_object::door_90, [&] {
            choose_tile("TEXTURE", tile::door);
            tap_caption("NEED A KEY");
            type_into("-> KEY", "7");
        });
    }

    void make_an_exit() {
        make(new_object::level_end, [&] { choose_tile("TEXTURE", tile::exit_sign); });
    }

    // The block wears the tile from draw_a_tile, so that step must come first. The model has to
    // exist before an object can choose it, and it is the first in the list, hence cell 0.
    void build_a_statue() {
        tap("btn_model_manager");
        tap("btn_model_manager_create");
        tap("model_maker_new_block");
        tap("model_maker_block_height");
        answer("30");
        tap("model_maker_block_tile");
        pick("mm_texture_selector_button", tile::drawn);
        leave(2);
        make(new_object::model, [&] { choose("MODEL", "model_select_button", 0); });
    }

    void compose_a_song() {
        tap("btn_song_manager");
        tap("btn_song_manager_create");
        tap("song_maker_instrument", 2);
        // Each key goes into the cell of the same number, so the song has four notes, one at a
        // time.
        for (const int step : {0, 4, 7, 12}) {
            tap("song_maker_key", step);
            tap("song_maker_cell", step);
        }
        leave(2);
    }

    // The first object in the list is the player. The stranger's shots in the second level rest on
    // the weapon switched on here.
    void arm_the_player() {
        tap("btn_object_manager");
        tap("object_manager_button", 0);
        tap_caption("ENABLED BY DEFAULT");
        choose_tile("HUD IDLE", tile::pistol);
        choose_tile("BULLET", tile::bullet);
        leave(2);
    }

    // The key lies behind the player, so that the door is met before it.
    void lay_out_the_gate() {
        // From left to right stand the key at 112, the player at 272, the door at 416 and the exit
        // at 560. Walls 64 to either side of the door leave it as the way along the road.
        lay_out_a_level([&] {
            place(palette::key, {{112, road}});
            place(palette::player, {{272, road}});
            place(palette::wall_90, {{door_x, road - 64}, {door_x, road + 64}});
            place(palette::door, {{door_x, road}});
            place(palette::level_end, {{560, road}});
        });
    }

    // The statue stands just beyond the exit.
    void lay_out_the_duel() {
        // The enemy stands on the road between the player and the exit, so a shot straight ahead
        // meets it.
        lay_out_a_level([&] {
            place(palette::player, {{112, road}});
            place(palette::enemy, {{400, road}});
            place(palette::level_end, {{560, road}});
            place(palette::statue, {{672, road}});
        });
    }

    void make_the_final_game() {
        tap("btn_make_final_game");
        EXPECT_THAT(toasts(), Contains("Game saved."));
    }

    void publish_as(const std::string& name) {
        tap("btn_sharing_center");
        tap("btn_activate_device");
        answer(name);
        settle();
        tap("btn_publish_current");
        yes();
        settle();
        leave(2);
    }

private:
    void pick(std::string_view name, int number) { gesture::pick(*this, name, number); }

    // Checks that the given number of steps back ends in the menu, where the next step of the
    // maker begins. A wrong count fails here and not in some later tap.
    void leave(int screens) {
        for (int count = 0; count < screens; ++count) back();
        EXPECT_EQ(screen(), "room_create_game_menu");
    }

    void type_into(std::string_view caption, const std::string& text) {
        tap_caption(caption);
        answer(text);
    }
    void choose(std::string_view caption, std::string_view cell, int number) {
        tap_caption(caption, 595);
        pick(cell, number);
    }
    void choose_tile(std::string_view caption, int number) {
        choose(caption, "sprite_select_button", number);
    }

    // The enum's value is the number of the button to tap. The callback runs while the new
    // object's sheet is open, and must leave that sheet open, because two steps back are taken
    // after it.
    void make(new_object kind, const action& fill_in_the_sheet) {
        tap("btn_object_manager");
        tap("btn_object_manager_create");
        tap("btn_create_object", static_cast<int>(kind));
        tap("btn_create_object_ok");
        fill_in_the_sheet();
        leave(2);
    }

    // Needs a song made beforehand, since it takes the first cell after NONE. The drawing tool is
    // chosen once, before the callback, and serves for everything that is placed. Three steps back
    // lead from the plan to the menu.
    void lay_out_a_level(const action& furnish) {
        tap("btn_level_manager");
        tap("btn_level_manager_create");
        choose_tile("GROUND TEXTURE", tile::meadow);
        tap_caption("-> PLAY MUSIC");
        tap("song_select_button", song_cell);
        tap("btn_level_properties_edit_level");
        tap("led_tool_draw");
        furnish();
        leave(3);
    }
    // Chooses the type once, then taps the plan at each place.
    void place(palette type, std::initializer_list<point> places) {
        tap("led_current_object");
        pick("led_object_select_button", static_cast<int>(type));
        for (const point each : places) tap(each);
    }

    static constexpr int song_cell = 1;  // after NONE
};

// Somebody else, with a phone.
class stranger : public test_app {
public:
    using test_app::test_app;

    void browse_new_games() {
        wait(60);
        tap("btn_play_game");
        tap("btn_play_game_download");
        settle();
        tap("btn_filter_sandbox");
        settle();
    }

    void download_and_start() {
        tap("download_game_download_button");
        settle();
        tap("play_game_button");
        wait(60);
        tap("system_missing_start_button");
        wait(10);
    }

    void find_the_door_locked() {
        // Without a test for arrival the walk pushes on for all 600 frames, so the player has long
        // been standing still at the door. The expected place is 208 - 16 = 192, give or take 16.
        walk(ahead);
        EXPECT_NEAR(run()->player->position.x, door_x / 2 - 16, 16) << "stands before the door";
    }

    void fetch_the_key() {
        // Stops as soon as the key is gone from the level. If it never goes, the walk ends after
        // 600 frames and the check below fails.
        walk(backward, [&] { return run()->count("fps_key") == 0; });
        EXPECT_EQ(run()->count("fps_key"), 0);
    }

    void shoot_the_enemy() {
        constexpr point shoot_button{400, 270};
        // Stops at the first score, or after ten shots if none hits.
        for (int shots = 0; shots < 10 && run()->score == 0; ++shots) {
            hold(shoot_button, 2);
            wait(20);
        }
        EXPECT_EQ(run()->score, 250);
    }

    void walk_to_the_exit() {
        // The level's name is taken before the first frame, so the walk ends once another level or
        // screen has replaced it.
        walk(ahead, [&, start = level()] { return level() != start; });
        wait(10);
    }

    void give_five_stars() {
        wait(60);
        tap("system_missing_home_button");
        wait(30);
        const rect stars = bounds_of("game_rate_buttons");
        // Ten units inside the right end lies the last star, which gives five.
        tap({stars.right() - 10, stars.centre().y});
        EXPECT_THAT(toasts(), Contains("5 STARS ADDED TO THIS GAME."));
        settle();
    }

    // Without a run it gives the screen's name, so a walk also notices when the game itself has
    // ended.
    std::string level() const { return run() ? run()->level : screen(); }

private:
    // Up on the screen is forward, which in these levels is towards greater x.
    static constexpr point ahead{0, -40};
    static constexpr point backward{0, 40};

    // The thumb comes down on the left half of the screen and pushes from there.
    void walk(point push, const std::function<bool()>& has_arrived = nullptr) {
        constexpr point thumb{100, 200};
        constexpr int most_frames = 600;  // more than the whole road takes
        // The touch and the push come in separate frames, so that the push is measured from where
        // the thumb came down.
        down(thumb);
        wait(1);
        move(thumb + push);
        // The test is asked before each frame, so a walk that has already arrived lets none pass
        // here.
        for (int frame = 0; frame < most_frames && !(has_arrived && has_arrived()); ++frame) wait(1);
        up();
        wait(1);
    }
};

TEST(journey, a_game_is_made_from_nothing_and_won_and_rated_by_a_stranger) {
    // Maker and player have separate folders, so what the stranger sees of the game has come
    // through the server.
    const scratch_folder server_folder, ada_folder, ben_folder;
    const game_server::running_server server(server_folder.path());
    // The port is read from the running server, so the test needs no fixed one.
    const std::string address = "127.0.0.1:" + std::to_string(server.address().port);

    maker ada(ada_folder, {.server = address});
    ada.create_project("The Red Gate", "general");
    // The order counts. The tile comes before the statue that wears it, the song before the levels
    // that play it, and the types are made in the order of the palette's cells: enemy 15, key 16,
    // door 17, exit 18, statue 19.
    ada.draw_a_tile();
    ada.make_an_enemy();
    ada.make_a_key_and_its_door();
    ada.make_an_exit();
    ada.build_a_statue();
    ada.compose_a_song();
    ada.arm_the_player();
    ada.lay_out_the_gate();
    ada.lay_out_the_duel();
    ada.make_the_final_game();
    ada.publish_as("Ada");

    stranger ben(ben_folder, {.phone = true, .server = address});
    ben.browse_new_games();
    ben.download_and_start();
    ASSERT_EQ(ben.level(), "LEVEL 1");
    const pixel_rect drawn = tile_area(tile::drawn);
    EXPECT_EQ(ben.store().texture_sprite.pixels().at(drawn.x, drawn.y), drawn_color);

    ben.find_the_door_locked();
    // The song was given to the level with this instrument, so hearing it shows that the music
    // came along with the download.
    EXPECT_THAT(ben.take_sounds(), Contains(Field(&started_sound::name, "instrument 2")));
    ben.fetch_the_key();
    ben.walk_to_the_exit();
    ASSERT_EQ(ben.level(), "LEVEL 2");
    // The tile number on the downloaded block is the one given to the statue.
    EXPECT_EQ(ben.store().models.at(0)->components.at(0)->ct, tile::drawn);

    ben.shoot_the_enemy();
    ben.walk_to_the_exit();
    ASSERT_EQ(ben.level(), "WIN");
    ben.give_five_stars();

    // Read from the server's own database, not from what an app shows. With a single vote of five
    // stars the rating is 5.
    const auto listed =
        game_server::game_database(server_folder.path() / "server.db").public_games({}, 10, 0);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].gam_name, "The Red Gate");
    EXPECT_EQ(parse_number(listed[0].gam_rating), 5);
}

}  // namespace
}  // namespace brackwind
