#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "core/storage/installed_games.h"
#include "core/storage/project_library.h"
#include "core/storage/project_pack.h"
#include "core/storage/project_readers.h"
#include "core/storage/project_savers.h"
#include "core/storage/reading_limits.h"
#include "platform/images/image_file.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using folder_content = std::map<std::string, std::string>;

std::string level_details(const std::string& head, const std::string& name) {
    return head + "level_name=" + name +
           "\nambient_light=40\nlevel_torch=1\nlevel_torch_size=2\nsky_color_1=3\nsky_color_2=4\n"
           "ground_texture=21\nsong=s1\nsong_once=1\nremove_weapons=0\nreset_health=1\nreset_keys=0\nreset_"
           "switches=1\n";
}

folder_content written_by_hand() {
    std::string song;
    for (int cell = 0; cell < 768; ++cell) song += cell == 257 ? "\x01\x4f" : "\x27\x0f";
    song += "\x03\x00"s + std::string(14, '\xff') +
            "\x02\x04"
            "Caf\xe9";
    folder_content files{
        {"project.dat", "Harbour\np\nfps\n"},
        {"objects.dat", "o1\no2\n"},
        {"o1.obj", "o1\nfps_floor\nFLOOR\ninfo=\nobject_name=o1\n"},
        {"o2.obj",
         "o2\nfps_door_90\nDOOR "
         "90\ninfo=\nobject_name=a=b\nmain_sprite=3\nneed_key=1\nkey=7\nopen_direction=2\nopen_sound=4.50\n"},
        {"levels.dat", "l0\nl1\nl2\nl3\nl4\n"},
        {"l4.led", level_details("l4\n1\nLEVEL 1\n0\n", "Cellar")},
        {"l4.lei", "2\no1\n5\n16\n-32.25\n64\n1\no2\n-1\n48\n80\n0\n1\n"},
        {"songs.dat", "s1\n"},
        {"s1.sng", song},
        {"models.dat", "m1\n"},
        {"m1.mod", "m1\nTable\n0\n0\n0\n1\n32\n12.50\n16\n90\n1\n1\nb1\n"},
        {"b1.moc", "1\n2\n3\n4\n5\n6\n-1\n"},
    };
    for (int place = 0; place < system_level_count; ++place) {
        const std::string id = "l"s + std::to_string(place);
        files[id + ".led"] =
            level_details(id + "\n0\n" + std::string(system_levels[place].name) + "\n1\n", "x");
        files[id + ".lei"] = "0\n";
    }
    return files;
}

outcome save_all(const project_store& store) {
    outcome result;
    for (const auto save : {save_project, save_objects, save_levels, save_songs, save_models})
        result &= save(store);
    return result;
}

struct project_files : testing::Test {
    project_files() { EXPECT_TRUE(prepare_app_folder(app, random)); }

    project_store& open(const folder_content& files = {}) {
        for (const auto& [name, bytes] : files) put_file(folder / name, bytes);
        put_file(app.projects() / "p.qxp", "Listed\np\nfps\n");
        open_project(app, list_projects(app).at(0), store.emplace(ids), last_type);
        return *store;
    }
    folder_content content_of(const path& of) {
        folder_content files;
        for (const auto& name : list_files(of)) files[name] = file_text(of / name);
        return files;
    }

    scratch_folder scratch;
    app_folder app{scratch.path()};
    path folder = app.projects() / "p";
    random_generator random{1};
    uid_maker ids{random};
    std::optional<project_store> store;
    std::optional<object_class> last_type;
};

TEST_F(project_files, a_project_written_by_hand_opens_and_saves_back_to_the_same_bytes) {
    const project_store& opened = open(written_by_hand());
    EXPECT_EQ(opened.objects.at(1)->props.text("object_name"), "a=b");
    EXPECT_EQ(last_type, object_class::class_fps_door_90);
    EXPECT_EQ(opened.levels.at(4)->instances.at(0).y, -32.25);
    EXPECT_EQ(opened.songs.at(0)->name, "Café");
    EXPECT_EQ(opened.songs.at(0)->tracks[1][1], (song_note{13, 23}.cell()));
    EXPECT_EQ(opened.models.at(0)->components.at(0)->cl, 5);

    ASSERT_TRUE(empty_folder(folder));
    ASSERT_TRUE(save_all(opened));
    EXPECT_EQ(content_of(folder), written_by_hand());
}

TEST_F(project_files, a_type_stored_without_its_name_is_named_by_a_fresh_id) {
    folder_content files = written_by_hand();
    files["o1.obj"] = "o1\nfps_floor\nFLOOR\ninfo=\n";
    const project_store& opened = open(files);
    const object_record& floor = *opened.objects.at(0);
    EXPECT_EQ(floor.UID.text(), "o1");
    const std::string name = floor.props.text("object_name");
    EXPECT_NE(name, "o1");
    EXPECT_TRUE(!name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }))
        << name;
    EXPECT_EQ(opened.objects.at(1)->props.text("object_name"), "a=b");
}

TEST_F(project_files, damaged_and_hostile_files_cost_only_their_own_records) {
    folder_content files = written_by_hand();
    files.erase("project.dat");
    files.erase("l0.led");
    files.erase("b1.moc");
    files["o1.obj"] = "o1\nfps_future\nFUTURE\ninfo=\n";
    files["objects.dat"] = "o1\n../p/o2\no2\no2\n\n";
    files["l4.lei"] = "999999999\no1\n0\n0\n0\n0\n1\no2\n1e999\nnan\n80\n32\n1\n";
    files["m1.mod"] = "m1\nTable\n0\n0\n0\n1\n32\n32\n16\n0\n0\n999999999\n../outside\nb1\n";
    files["s1.sng"] = "\x01";
    const project_store& opened = open(files);

    EXPECT_EQ(opened.project->title, "Listed");
    EXPECT_EQ(opened.settings_props().whole("controller_shoot_x"), 400);
    EXPECT_EQ(opened.objects.size(), 1u);
    ASSERT_EQ(opened.levels.size(), 4u);
    EXPECT_EQ(opened.levels[3]->index, 0);
    ASSERT_EQ(opened.levels[3]->instances.size(), 1u);
    const class_instance& door = opened.levels[3]->instances[0];
    EXPECT_EQ(std::tuple(door.sprite, door.x, door.y, door.z), std::tuple(0, 0.0, 80.0, 0));
    ASSERT_EQ(opened.models.at(0)->components.size(), 1u);
    EXPECT_EQ(opened.models[0]->components[0]->ct, -1);
    EXPECT_EQ(file_text(folder / "b1.moc"), "0\n0\n0\n8\n8\n8\n0\n");
    EXPECT_FALSE(opened.texture_sprite);

    ASSERT_TRUE(save_all(opened));
    EXPECT_THAT(list_files(app.projects()), ElementsAre("p.qxp"));
}

TEST_F(project_files, a_game_that_names_one_block_without_end_gets_a_bounded_number_of_copies) {
    std::string model = "m1\nTable\n0\n0\n0\n1\n32\n32\n16\n0\n0\n999999999\n";
    for (int line = 0; line < 70'000; ++line) model += "b\n";
    put_file(app.out() / "models.dat", "m1\n");
    put_file(app.out() / "m1.mod", model);
    put_file(app.out() / "b.moc", "1\n2\n3\n4\n5\n6\n7\n");
    store.emplace(ids).folder = app.out();
    open_models(*store, reading::game);

    const auto& blocks = store->models.at(0)->components;
    ASSERT_EQ(blocks.size(), 65'535u);
    EXPECT_EQ(blocks.back()->ct, 7);
    EXPECT_NE(blocks.back()->UID, blocks.front()->UID);
}

TEST_F(project_files, a_game_is_read_up_to_its_limits_and_a_project_whole) {
    const std::string long_name(game_limits.property_line_bytes, 'n');
    folder_content files{
        {"objects.dat", "w\ne\nk\n"},
        {"w.obj", "w\nfps_wall_0\n\nobject_name=" + long_name},
        {"e.obj", "e\nfps_enemy\n\n" + std::string(game_limits.property_lines, '\n') + "move_speed=9"},
        {"k.obj", "k\nfps_key\n\n"},
        {"levels.dat", "l\n"},
        {"l.led", "l\n"},
        {"l.lei", "999999\n"},
        {"songs.dat", std::string(game_limits.list_entries - 1, '\n') + "s1\ns2\n"},
        {"s1.sng", "x"},
        {"s2.sng", "x"}};
    const std::pair<std::string, std::size_t> placed[] = {
        {"e", game_limits.opponents}, {"k", game_limits.other_actors}, {"w", game_limits.segments}};
    std::size_t most_instances = 0;
    for (const auto& [type, most] : placed) {
        for (std::size_t count = 0; count <= most; ++count) files["l.lei"] += type + "\n\n\n\n\n\n";
        most_instances += most;
    }

    const project_store& project = open(files);
    EXPECT_EQ(project.objects.at(0)->props.text("object_name"), long_name);
    EXPECT_EQ(project.objects.at(1)->props.whole("move_speed"), 9);
    EXPECT_EQ(project.levels.at(0)->instances.size(), most_instances + 3);
    EXPECT_EQ(project.songs.size(), 2u);

    project_store game(ids);
    game.folder = folder;
    open_objects(game, reading::game, last_type);
    open_levels(game, reading::game);
    open_songs(game, reading::game);
    EXPECT_LT(game.objects.at(0)->props.text("object_name").size(), long_name.size());
    EXPECT_EQ(game.objects.at(1)->props.whole("move_speed"), 2);
    EXPECT_EQ(game.levels.at(0)->instances.size(), most_instances);
    EXPECT_EQ(game.songs.size(), 1u);
}

TEST_F(project_files, a_copied_folder_never_saves_over_its_source) {
    folder_content files = written_by_hand();
    files["project.dat"] = "Harbour\nsource\nfps\n";
    ASSERT_TRUE(rename_project(open(files), "Copy"));
    EXPECT_EQ(file_text(folder / "project.dat"), "Copy\np\nfps\n");
    EXPECT_THAT(list_files(app.projects()), ElementsAre("p.qxp"));
}

TEST_F(project_files, records_saved_alone_are_found_at_the_next_opening) {
    project_store& opened = open(written_by_hand());
    class_level& level = append(opened.levels, opened.make_level());
    level.instances.push_back({append(opened.objects, opened.make_object(object_class::class_fps_key))});
    ASSERT_TRUE(save_single_level(opened, level));
    ASSERT_TRUE(save_single_song(opened, append(opened.songs, opened.make_song())));

    const project_store& again = open();
    EXPECT_EQ(again.levels.at(5)->shown_name(), "LEVEL 2");
    EXPECT_EQ(again.levels.at(5)->instances.size(), 1u);
    EXPECT_EQ(again.songs.size(), 2u);
}

TEST_F(project_files, a_delete_removes_no_file_that_the_list_on_disk_still_names) {
    project_store& opened = open(written_by_hand());
    const handle<object_record> door(*opened.objects[1]);
    ASSERT_TRUE(delete_object(opened, *door));
    EXPECT_FALSE(door);
    EXPECT_FALSE(file_exists(folder / "o2.obj"));
    EXPECT_EQ(file_text(folder / "l4.lei"), "1\no1\n5\n16\n-32.25\n64\n1\n");

    block_file(folder / "songs.dat");
    EXPECT_EQ(delete_song(opened, *opened.songs[0]).failed_file(), "songs.dat");
    EXPECT_TRUE(file_exists(folder / "s1.sng"));
}

TEST_F(project_files, a_process_killed_while_saving_leaves_each_file_old_or_new) {
    project_store& opened = open(written_by_hand());
    opened.levels[4]->instances.resize(3000, opened.levels[4]->instances[0]);
    const auto save_version = [&](int version) {
        for (const auto& level : opened.levels) level->props.set_prop("ambient_light", version);
        for (class_instance& placed : opened.levels[4]->instances) placed.sprite = version;
        return save_all(opened);
    };
    std::array<folder_content, 2> versions;
    for (const int version : {0, 1}) {
        ASSERT_TRUE(save_version(version));
        versions[version] = content_of(folder);
    }

    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int version = 0;; version ^= 1) (void)save_version(version);
        }
        usleep(random.between(0, 60'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const folder_content left = content_of(folder);
        ASSERT_EQ(left.size(), versions[0].size());
        for (const auto& [name, bytes] : left)
            EXPECT_TRUE(bytes == versions[0][name] || bytes == versions[1][name]) << name;
    }
    EXPECT_EQ(open().levels.at(4)->instances.size(), 3000u);
}

TEST_F(project_files, the_icon_is_the_chosen_tile_over_black) {
    image sheet(600, 40);
    sheet.fill({32, 0, 16, 32}, {9, 8, 7});
    folder_content files = written_by_hand();
    files["texture.png"] = *encode_png(sheet);
    files["settings.dat"] = "game_icon=1\r\n";
    const project_store& opened = open(files);
    EXPECT_EQ(opened.texture_sprite.pixels().width(), sheet_size);
    EXPECT_EQ(opened.texture_sprite.pixels().at(496, 496).a, 255);

    ASSERT_TRUE(save_settings(opened));
    const image icon = load_image(folder / "icon.png").value();
    EXPECT_EQ(icon.at(15, 31), (color{9, 8, 7}));
    EXPECT_EQ(icon.at(16, 31), black);
    EXPECT_EQ(std::ranges::count(file_text(folder / "settings.dat"), '\n'), 52);
}

TEST_F(project_files, a_pack_carries_the_folder_byte_for_byte) {
    folder_content files = written_by_hand();
    files["empty.bin"] = "";
    const project_store& opened = open(files);
    put_file(folder / ".unfinished-abc123", "half");
    put_file(app.out() / "earlier.dat", "x");

    ASSERT_TRUE(create_pck_file(opened));
    EXPECT_TRUE(file_text(project_pack_file(opened))
                    .starts_with("\x00\x15\x06"
                                 "b1.moc\x00\x00\x0f"
                                 "1\n2\n"s));
    EXPECT_EQ(unpack_pack(app.games() / "none.pck", app).status, unpack_status::missing);
    EXPECT_TRUE(file_exists(app.out() / "earlier.dat"));
    EXPECT_EQ(unpack_pack(project_pack_file(opened), app).status, unpack_status::unpacked);
    EXPECT_EQ(content_of(app.out()), files);

    put_file(folder / "€.png", "a name that the format cannot hold");
    EXPECT_EQ(make_final_game(app, opened).failed_file(), "p.pck");
}

TEST_F(project_files, packs_that_end_early_or_name_no_plain_file_are_broken) {
    for (const std::string& pack :
         {""s, "\x00\x01"s, "\x00\x01\x01x\x00\x00\x02y"s, "\x00\x01\x00\x00\x00\x00"s,
          "\x00\x01\x01.\x00\x00\x00"s, "\x00\x01\x04../x\x00\x00\x00"s, "\x00\x01\x02x\x00\x00\x00\x00"s,
          "\x00\x01\x02x\n\x00\x00\x00"s}) {
        put_file(app.games() / "a.pck", pack);
        EXPECT_EQ(unpack_pack(app.games() / "a.pck", app).status, unpack_status::broken)
            << testing::PrintToString(pack);
    }
    put_file(app.games() / "a.pck", "\x00\x03\x01x\x00\x00\x01z\x02..\x00\x00\x00\x01y\x00\x00\x00"s);
    EXPECT_EQ(unpack_pack(app.games() / "a.pck", app).status, unpack_status::broken);
    EXPECT_EQ(content_of(app.out()), (folder_content{{"x", "z"}}));
}

}  // namespace
}  // namespace brackwind
