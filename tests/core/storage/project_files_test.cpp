/*
 * Lays out project folders from maps of file names to bytes, opens them as a project_store,
 * changes and saves them, and compares the folder with the expected bytes. The fixture's open()
 * replaces its one store each time, so references into the earlier store's records end there.
 * Trouble comes as missing, blocked, garbled, oversized or cut files, as writes that fail under a
 * file size limit, and as a saver killed midway. Further tests read the same files as a game, with
 * its tighter limits, and take them through packs and installed games.
 */
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "core/storage/final_game.h"
#include "core/storage/installed_games.h"
#include "core/storage/project_files.h"
#include "core/storage/project_library.h"
#include "core/storage/project_pack.h"
#include "core/storage/project_readers.h"
#include "core/storage/project_savers.h"
#include "core/storage/reading_limits.h"
#include "platform/files/descriptor.h"
#include "platform/images/image_file.h"
#include "support/few_open_files.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using folder_content = std::map<std::string, std::string>;

// `head` brings the first four lines with their newlines: id, number, stored name, and a flag that
// is 1 for the system levels. The title that the user gives is the separate level_name.
std::string level_details(const std::string& head, const std::string& name) {
    return head + "level_name=" + name +
           "\nambient_light=40\nlevel_torch=1\nlevel_torch_size=2\nsky_color_1=3\nsky_color_2=4\n"
           "ground_texture=21\nsong=s1\nsong_once=1\nremove_weapons=0\nreset_health=1\nreset_keys=0\nreset_"
           "switches=1\n";
}

// A small whole project in exactly the bytes that the savers write, so that a test can compare a
// saved folder with this map. It has no settings, palette or sheet; with_every_file() adds those.
folder_content written_by_hand() {
    std::string song;
    // Every cell takes two bytes. Cell 257 alone differs, and the round trip finds it at
    // tracks[1][1]: 256 cells of the first track come before it, then one of the second.
    for (int cell = 0; cell < 768; ++cell) song += cell == 257 ? "\x01\x4f" : "\x27\x0f";
    // The `s` suffix keeps the zero byte, at which a plain literal would end. The text is split
    // before "Caf" because C, a and f are hex digits and would run on into the escape. \xe9 is the
    // é of Latin-1; the opened song holds the name in UTF-8.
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
    // This fits only while there are four system levels, l0 to l3: a fifth would overwrite l4, the
    // one user level, and with three, l3 would be listed without files.
    for (int place = 0; place < system_level_count; ++place) {
        const std::string id = "l"s + std::to_string(place);
        files[id + ".led"] =
            level_details(id + "\n0\n" + std::string(system_levels[place].name) + "\n1\n", "x");
        files[id + ".lei"] = "0\n";
    }
    return files;
}

// `&=` always evaluates its right side, so every saver runs even after an earlier one has failed.
outcome save_all(const project_store& store) {
    outcome result;
    for (const auto save : {save_project, save_objects, save_levels, save_songs, save_models})
        result &= save(store);
    return result;
}

// Beside the files written by hand, those that the app writes for a new project's settings, palette and
// sheet.
folder_content with_every_file() {
    folder_content files = written_by_hand();
    random_generator random{2};
    uid_maker ids{random};
    project_store made(ids);
    made.settings = std::make_unique<class_settings>(fps_genre, made.labels);
    made.texture_sprite = marked_sheet(image());
    // The batch is never committed. It only hands over the bytes that the three writers put into
    // it, so nothing reaches the disk here.
    file_batch batch;
    for (const auto write : {write_settings, write_palette, write_texture}) write(made, batch);
    for (const char* name : {"settings.dat", "palette.dat", "texture.png"})
        files[name] = *batch.pending(name);
    return files;
}

outcome save_every_file(const project_store& store) {
    outcome result = save_all(store);
    for (const auto save : {save_settings, save_palette, save_texture}) result &= save(store);
    return result;
}

// What `work` gives while no file can be written larger than one byte.
template <class function>
outcome with_files_of_at_most_one_byte(function work) {
    // The limit holds for the whole process, so `work` should do nothing but the save under test.
    // A write past it raises SIGXFSZ, which ends a process that does not ignore or handle it;
    // otherwise the write fails with EFBIG.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit goes down. Without privileges a lowered hard limit could not be raised
    // again, and all later tests would run under it.
    const rlimit tight{1, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    outcome result = work();
    setrlimit(RLIMIT_FSIZE, &before);
    return result;
}

// Stands for a file that is too large to be read.
constexpr std::string_view unreadable_content = "(unreadable)";

// A missing file gives no value, which differs from an empty file's "". Comparing bytes with the
// result is therefore false for a file that the map does not have.
std::optional<std::string> bytes_in(const folder_content& files, const std::string& name) {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

struct project_files : testing::Test {
    project_files() { EXPECT_TRUE(prepare_app_folder(app, random)); }

    // Writes the given files over what lies in the folder and removes nothing. Without arguments
    // it reopens the folder as it stands; a test that needs a fresh one removes app.projects()
    // first.
    project_store& open(const folder_content& files = {}) {
        for (const auto& [name, bytes] : files) put_file(folder / name, bytes);
        // The list entry is titled "Listed" while the project.dat written by hand says "Harbour",
        // so a test can tell which of the two a title came from.
        put_file(app.projects() / "p.qxp", "Listed\np\nfps\n");
        open_project(app, list_projects(app).at(0), store.emplace(ids), last_type);
        return *store;
    }
    folder_content content_of(const path& of) {
        folder_content files;
        for (const auto& name : list_files(of)) {
            // An oversized file is entered as a marker instead of being read, so that expected
            // maps can name it. A folder that blocks a file's name does not appear in the map at
            // all, which is why the tests check for "in the way" separately.
            files[name] = get_filesize(of / name) == unreadable_file_size ? std::string(unreadable_content)
                                                                          : file_text(of / name);
        }
        return files;
    }

    // The order matters: `app` is built from `scratch`, `folder` from `app` and `ids` from
    // `random`. The store comes after `ids`, which it is built with, and so is destroyed before
    // it.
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

    // Emptied first, so that each file found afterwards must have come from the save and not from
    // the original layout.
    ASSERT_TRUE(empty_folder(folder));
    ASSERT_TRUE(save_all(opened));
    EXPECT_EQ(content_of(folder), written_by_hand());
}

TEST_F(project_files, a_type_stored_without_its_name_is_named_by_a_fresh_id) {
    folder_content files = written_by_hand();
    // The object_name line is left out here. The record keeps its id "o1", but its name must be a
    // newly made id of digits.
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

// Each file is damaged in a way of its own, and the checks show that the harm ends at the record
// concerned: what can be read is kept, and what cannot gets a default or is left out.
TEST_F(project_files, damaged_and_hostile_files_cost_only_their_own_records) {
    folder_content files = written_by_hand();
    files.erase("project.dat");
    files.erase("l0.led");
    files.erase("b1.moc");
    files["o1.obj"] = "o1\nfps_future\nFUTURE\ninfo=\n";
    // "../p/o2" leads to the very file of o2 but is no plain id, and o2 is then listed twice. With
    // o1 of an unknown type, one object is left.
    files["objects.dat"] = "o1\n../p/o2\no2\no2\n\n";
    // The count promises far more instances than follow, and two are read. The first keeps the id
    // "o1" as its unread type, as that object could not be opened; 1e999 and nan both become 0.
    files["l4.lei"] = "999999999\no1\n0\n0\n0\n0\n1\no2\n1e999\nnan\n80\n32\n1\n";
    files["m1.mod"] = "m1\nTable\n0\n0\n0\n1\n32\n32\n16\n0\n0\n999999999\n../outside\nb1\n";
    files["s1.sng"] = "\x01";
    const project_store& opened = open(files);

    // With project.dat gone, title and genre come from the p.qxp entry; the 400 below is the fps
    // template's own value, as there is no settings.dat either.
    EXPECT_EQ(opened.project->title, "Listed");
    EXPECT_EQ(opened.settings_props().whole("controller_shoot_x"), 400);
    EXPECT_EQ(opened.objects.size(), 1u);
    ASSERT_EQ(opened.levels.size(), 4u);
    // A level's number is its place among the levels read, less 3 and never below 0. With l0
    // missing, l4 stands at place 3 and gets 0, though its file says 1.
    EXPECT_EQ(opened.levels[3]->index, 0);
    ASSERT_EQ(opened.levels[3]->instances.size(), 2u);
    EXPECT_EQ(opened.levels[3]->instances[0].unread_type, "o1");
    const class_instance& door = opened.levels[3]->instances[1];
    EXPECT_EQ(std::tuple(door.sprite, door.x, door.y, door.z), std::tuple(0, 0.0, 80.0, 0));
    // "../outside" is dropped, and b1 gets a default block because its file is missing.
    ASSERT_EQ(opened.models.at(0)->components.size(), 1u);
    EXPECT_EQ(opened.models[0]->components[0]->ct, -1);
    // The opening has already written a file for the missing block, before any save. Its last line
    // is 0 while the block in memory has ct -1.
    EXPECT_EQ(file_text(folder / "b1.moc"), "0\n0\n0\n8\n8\n8\n0\n");
    EXPECT_FALSE(opened.texture_sprite);

    ASSERT_TRUE(save_all(opened));
    // Nothing was written beside the project's folder, as a path that "../outside" leads to would
    // be.
    EXPECT_THAT(list_files(app.projects()), ElementsAre("p.qxp"));
}

// `missing` is what remains once the file is erased from the map, so it needs no step of its own.
// `folder` puts a folder in the file's place. The last two add a cut copy of a record file, either
// under a sync tool's name or as "x", which the list then names first.
enum class damage { missing, empty, folder, garbled, cut_short, unreadable, copied, listed_copy };

// A file without its last line.
std::string cut_short(const std::string& bytes) {
    // The search starts before the final newline, so "o1\no2\n" becomes "o1\n". A single line
    // finds no newline: npos + 1 wraps to 0 and the result is empty.
    return bytes.substr(0, bytes.rfind('\n', bytes.size() - 2) + 1);
}

// The list that names a record file.
std::string list_of(const std::string& file) {
    // Covers just the kinds that the listed_copy cases use; any other name falls through to
    // models.dat.
    if (file.ends_with(".led")) return "levels.dat";
    if (file.ends_with(".obj")) return "objects.dat";
    return "models.dat";
}

// Opening and saving every file again leave a damaged folder as it was, or whole again where a list could be
// made whole from the files that lie in the folder, and the opening names what it could not read. What lay in
// the place of a list that could not be read is kept aside. A stale copy of a record file, beside it under
// the name that a sync tool gives it or named by a list, holds the original's id and is neither read nor
// written.
TEST_F(project_files, damage_to_one_file_stays_in_that_file) {
    // `unread` is what the opening reports, in order. `made_whole` means that the save leaves the
    // folder as if nothing had been damaged, and `kept_aside` that the damaged thing then lies
    // under the name with ".unreadable" added. A list cut short is made whole without being
    // reported, since it could be read.
    const struct {
        std::string file;
        damage done;
        std::vector<std::string> unread;
        bool made_whole = false;
        bool kept_aside = false;
    } cases[] = {
        {"objects.dat", damage::missing, {"objects.dat"}, true},
        {"objects.dat", damage::empty, {"objects.dat"}, true},
        {"objects.dat", damage::folder, {"objects.dat"}, true, true},
        {"objects.dat", damage::unreadable, {"objects.dat"}, true, true},
        {"objects.dat", damage::cut_short, {}, true},
        {"o1.obj", damage::missing, {"o1.obj"}},
        {"o2.obj", damage::folder, {"o2.obj"}},
        {"l4.led", damage::missing, {"l4.led"}},
        {"l4.led", damage::folder, {"l4.led"}},
        {"l4.lei", damage::folder, {"l4.lei"}},
        {"levels.dat", damage::missing, {"levels.dat"}, true},
        {"levels.dat", damage::folder, {"levels.dat"}, true, true},
        {"levels.dat", damage::cut_short, {}, true},
        {"s1.sng", damage::empty, {"s1.sng"}},
        {"songs.dat", damage::missing, {"songs.dat"}, true},
        {"models.dat", damage::empty, {"models.dat"}, true},
        {"models.dat", damage::folder, {"models.dat"}, true, true},
        {"songs.dat", damage::folder, {"songs.dat"}, true, true},
        {"o1.obj", damage::garbled, {"o1.obj"}},
        {"project.dat", damage::folder, {"project.dat"}},
        {"settings.dat", damage::folder, {"settings.dat"}},
        {"settings.dat", damage::unreadable, {"settings.dat"}},
        {"palette.dat", damage::folder, {"palette.dat"}},
        {"texture.png", damage::garbled, {"texture.png"}},
        {"b1.moc", damage::folder, {"b1.moc"}},
        {"l4.led", damage::copied, {}},
        {"o2.obj", damage::copied, {}},
        {"m1.mod", damage::copied, {}},
        {"l4.led", damage::listed_copy, {"x.led"}},
        {"o2.obj", damage::listed_copy, {"x.obj"}},
        {"m1.mod", damage::listed_copy, {"x.mod"}},
    };
    for (const auto& [file, done, unread, made_whole, kept_aside] : cases) {
        std::filesystem::remove_all(app.projects());
        const folder_content whole = with_every_file();
        folder_content files = whole;
        // The file leaves the map first, because open() writes whatever the map holds and would
        // otherwise write to the name that is about to be blocked.
        files.erase(file);
        if (done == damage::empty) files[file] = "";
        if (done == damage::garbled) files[file] = "not what it should be";
        if (done == damage::cut_short) files[file] = cut_short(whole.at(file));
        if (done == damage::copied || done == damage::listed_copy) files[file] = whole.at(file);
        if (done == damage::copied) {
            const std::size_t dot = file.rfind('.');
            // For example "l4.led" gets a neighbour "l4 (conflicted copy).led", which no list
            // names.
            files[file.substr(0, dot) + " (conflicted copy)" + file.substr(dot)] = cut_short(whole.at(file));
        }
        if (done == damage::listed_copy) {
            // The copy's first line still holds the original's id, not "x". That mismatch is how
            // it can be told from a record of its own.
            files["x" + file.substr(file.rfind('.'))] = cut_short(whole.at(file));
            // Named ahead of the original, so the copy is met first and must not take the
            // original's place.
            files[list_of(file)] = "x\n" + whole.at(list_of(file));
        }
        if (done == damage::folder) block_file(folder / file);
        if (done == damage::unreadable) put_unreadable_file(folder / file);

        const project_store& opened = open(files);
        EXPECT_EQ(opened.unread.files, unread) << file;
        // The save must report success even where it leaves a damaged file alone.
        EXPECT_TRUE(save_every_file(opened)) << file;
        // Follows the damaged thing to where it should lie after the save: "objects.dat" moves to
        // "objects.dat.unreadable", while "settings.dat", which nobody changed, stays under its
        // own name.
        const std::string aside = kept_aside ? file + ".unreadable" : file;
        if (done == damage::unreadable) files[aside] = unreadable_content;
        folder_content expected = made_whole ? whole : files;
        // `expected` may be a copy of `whole`, which does not know of the file kept aside, so the
        // marker is added here once more.
        if (kept_aside && done == damage::unreadable) expected[aside] = unreadable_content;
        EXPECT_EQ(content_of(folder), expected) << file;
        if (done == damage::folder) {
            // content_of() does not show folders. This checks that the one in the way still exists
            // with its content, wherever it went.
            EXPECT_TRUE(folder_exists(folder / aside / "in the way")) << file;
        }
    }
}

// With its lists lost, a project still saves every record on disk, and what the user adds beside them.
TEST_F(project_files, records_whose_list_was_lost_are_listed_again_by_the_next_save) {
    folder_content files = written_by_hand();
    files.erase("objects.dat");
    files.erase("levels.dat");
    // A sixth level, with an instance of its own, that only its files tell of. The list made anew
    // has to find it and put it after l4.
    files["k9.led"] = level_details("k9\n2\nLEVEL 2\n0\n", "Roof");
    files["k9.lei"] = "1\no2\n3\n8\n8\n0\n1\n";
    project_store& opened = open(files);
    EXPECT_EQ(opened.unread.files, (std::vector<std::string>{"objects.dat", "levels.dat"}));
    ASSERT_EQ(opened.levels.size(), 6u);
    EXPECT_EQ(opened.levels[5]->UID.text(), "k9");

    // Adding a record and saving before the next opening shows that the new list holds the
    // recovered records and the added one together: two objects and one more, six levels and one
    // more.
    append(opened.objects,
           std::make_unique<object_record>(object_class::class_fps_floor, ids.NewUID(), opened.labels));
    ASSERT_TRUE(save_objects(opened));
    append(opened.levels, opened.make_level());
    ASSERT_TRUE(save_levels(opened));

    const project_store& again = open();
    EXPECT_TRUE(again.unread.files.empty());
    EXPECT_EQ(again.objects.size(), 3u);
    ASSERT_EQ(again.levels.size(), 7u);
    EXPECT_EQ(again.levels[4]->instances.size(), 2u);
    EXPECT_EQ(again.levels[5]->instances.size(), 1u);
}

// Records that a list cut short no longer names come after those that it names, in the order of a list made
// anew; a record that the user deletes is gone from the list and then from the folder, and stays gone.
TEST_F(project_files, records_that_a_list_lost_come_back_and_deleted_ones_do_not) {
    folder_content files = written_by_hand();
    // The list names o2 alone, so o1 comes back behind it: the order of the list wins over that of
    // the names found in the folder.
    files["objects.dat"] = "o2\n";
    files["levels.dat"] = "l0\nl1\n";
    files["a.led"] = level_details("a\n2\nLEVEL 2\n0\n", "Roof");
    files["a.lei"] = "1\no1\n3\n8\n8\n0\n1\n";
    // An empty list is reported as unread, unlike the two above that have merely lost entries.
    files["songs.dat"] = "";
    project_store& opened = open(files);
    EXPECT_THAT(opened.unread.files, ElementsAre("songs.dat"));
    const auto ids = [](const auto& records) {
        std::vector<std::string> listed;
        for (const auto& each : records) listed.push_back(each->UID.text());
        return listed;
    };
    EXPECT_THAT(ids(opened.objects), ElementsAre("o2", "o1"));
    EXPECT_THAT(ids(opened.levels), ElementsAre("l0", "l1", "l2", "l3", "l4", "a"));
    // The instance in "a" is tied to the recovered o1 itself, so the objects were recovered before
    // their users were resolved.
    EXPECT_TRUE(opened.levels[5]->instances.at(0).object.is(*opened.objects[1]));
    EXPECT_EQ(opened.levels[5]->index, 2);

    ASSERT_TRUE(delete_object(opened, *opened.objects[1]));
    ASSERT_TRUE(delete_level(opened, *opened.levels[5]));
    ASSERT_TRUE(delete_song(opened, *opened.songs[0]));
    ASSERT_TRUE(delete_model(opened, *opened.models[0]));
    // Had a delete left its files behind, this opening would find them and list the records again.
    const project_store& again = open();
    EXPECT_TRUE(again.unread.files.empty());
    EXPECT_THAT(ids(again.objects), ElementsAre("o2"));
    EXPECT_THAT(ids(again.levels), ElementsAre("l0", "l1", "l2", "l3", "l4"));
    EXPECT_TRUE(again.songs.empty() && again.models.empty());
}

// A file that could not be read is left as it is by every save until the user changes what it would hold.
// Then it is kept aside under a name of its own, which nothing reads and no clean-up removes, and the saves
// after that write the file as any other.
TEST_F(project_files, a_file_that_could_not_be_read_is_kept_aside_once_the_user_changes_what_it_holds) {
    // Used twice: for the first opening, and later over the files that the app has written by
    // then.
    const auto damage = [&] {
        put_unreadable_file(folder / "settings.dat");
        block_file(folder / "b1.moc");
    };
    folder_content files = with_every_file();
    // Both names must be absent from the map, or open() would write to the very places that were
    // just damaged.
    files.erase("settings.dat");
    files.erase("b1.moc");
    damage();
    project_store& opened = open(files);
    EXPECT_THAT(opened.unread.files, ElementsAre("settings.dat", "b1.moc"));
    // Nothing has changed yet, so these saves succeed and leave both damaged places as they are.
    ASSERT_TRUE(save_settings(opened));
    ASSERT_TRUE(save_models(opened));
    EXPECT_EQ(get_filesize(folder / "settings.dat"), unreadable_file_size);
    EXPECT_TRUE(folder_exists(folder / "b1.moc"));

    opened.settings->props.set_prop("controller_alpha", 80);
    opened.models[0]->components[0]->cx = 4;
    ASSERT_TRUE(save_settings(opened));
    ASSERT_TRUE(save_models(opened));
    EXPECT_EQ(get_filesize(folder / "settings.dat.unreadable"), unreadable_file_size);
    EXPECT_TRUE(folder_exists(folder / "b1.moc.unreadable" / "in the way"));
    // Only cx was changed; the other lines are those of the default block that stood in for the
    // unreadable one.
    EXPECT_EQ(file_text(folder / "b1.moc"), "4\n0\n0\n8\n8\n8\n-1\n");

    // What the user changes back is written too: the file is the app's own now.
    opened.settings->props.set_prop("controller_alpha", 50);
    ASSERT_TRUE(save_settings(opened));
    // 50 is the template's own value for controller_alpha, so the bytes equal those of untouched
    // settings.
    EXPECT_EQ(file_text(folder / "settings.dat"), with_every_file().at("settings.dat"));

    // Damaged again, the files are kept beside what was kept before, and a deleted model keeps its block's.
    damage();
    project_store& reopened = open();
    EXPECT_THAT(reopened.unread.files, ElementsAre("settings.dat", "b1.moc"));
    reopened.settings->props.set_prop("controller_alpha", 80);
    ASSERT_TRUE(save_settings(reopened));
    // The block's file was never read, so deleting its model moves it aside instead of removing
    // it. The name is taken by the first one kept, hence "-2".
    ASSERT_TRUE(delete_model(reopened, *reopened.models[0]));
    EXPECT_EQ(get_filesize(folder / "settings.dat.unreadable"), unreadable_file_size);
    EXPECT_EQ(get_filesize(folder / "settings.dat.unreadable-2"), unreadable_file_size);
    EXPECT_TRUE(folder_exists(folder / "b1.moc.unreadable-2" / "in the way"));
    EXPECT_FALSE(folder_exists(folder / "b1.moc"));
    // Files kept aside are not reported as unread: the opening passes over their names.
    EXPECT_TRUE(open().unread.files.empty());
}

// A file that could not be read at the opening and was put back since, as by a sync tool that finishes late,
// is still not the app's own: the saves leave it while the user changes nothing of what it would hold, and
// keep it aside before they write anything else. Once the app's own bytes have reached the file, it is one
// like any other; a save that failed has not made it so.
TEST_F(project_files, a_file_put_back_after_the_opening_is_kept_until_the_app_has_written_it) {
    // One row for each file that can be left unread by itself: its saver and a change that the
    // file has to show. `to` is a byte because two of the changes use it as a colour part.
    const struct {
        std::string file;
        outcome (*save)(const project_store&);
        void (*change)(project_store&, std::uint8_t);
    } cases[] = {
        {"project.dat", save_project,
         [](project_store& store, std::uint8_t to) { store.project->title = std::to_string(to); }},
        {"settings.dat", save_settings,
         [](project_store& store, std::uint8_t to) {
             store.settings->props.set_prop("controller_alpha", to);
         }},
        {"palette.dat", save_palette,
         [](project_store& store, std::uint8_t to) {
             store.palette.entries[3] = color{to, to, to};
         }},
        {"texture.png", save_texture,
         [](project_store& store, std::uint8_t to) {
             // Works on a copy of the pixels and swaps the whole texture in; changing a single
             // pixel is enough to make the sheet differ.
             image sheet = store.texture_sprite.pixels().cropped({0, 0, sheet_size, sheet_size});
             sheet.fill({0, 0, 1, 1}, color{to, to, to});
             store.texture_sprite = texture(std::move(sheet));
         }},
        {"b1.moc", save_models,
         [](project_store& store, std::uint8_t to) { store.models[0]->components[0]->cx = to; }},
    };
    const std::string put_back = "put back by a sync tool\n";
    for (const auto& [file, save, change] : cases) {
        std::filesystem::remove_all(app.projects());
        folder_content files = with_every_file();
        files.erase(file);
        block_file(folder / file);
        project_store& opened = open(files);
        ASSERT_THAT(opened.unread.files, ElementsAre(file));
        // The app met a folder at this name when it opened the project. Now a readable file stands
        // there that it has never seen.
        std::filesystem::remove_all(folder / file);
        put_file(folder / file, put_back);

        ASSERT_TRUE(save(opened)) << file;
        EXPECT_EQ(file_text(folder / file), put_back) << file;

        change(opened, 70);
        // The write fails, and the file put back must still be under its own name, neither moved
        // aside nor replaced. The same save then succeeds without the limit.
        EXPECT_FALSE(with_files_of_at_most_one_byte([&] { return save(opened); })) << file;
        EXPECT_EQ(file_text(folder / file), put_back) << file;
        ASSERT_TRUE(save(opened)) << file;
        EXPECT_EQ(file_text(folder / (file + ".unreadable")), put_back) << file;
        const std::string written = file_text(folder / file);
        EXPECT_NE(written, put_back) << file;

        // A value other than 70, so that the bytes must differ from those written before. This
        // time the file is the app's own and is overwritten with no second copy kept.
        change(opened, 90);
        ASSERT_TRUE(save(opened)) << file;
        EXPECT_FALSE(file_exists(folder / (file + ".unreadable-2"))) << file;
        EXPECT_NE(file_text(folder / file), written) << file;
    }
}

TEST_F(project_files, what_the_user_changes_is_saved_around_what_could_not_be_read) {
    folder_content files = written_by_hand();
    files.erase("o1.obj");
    // l5 is listed but has no files, while l6 has both of its own. Six of the seven levels open.
    files["levels.dat"] = "l0\nl1\nl2\nl3\nl4\nl5\nl6\n";
    files["l6.led"] = level_details("l6\n3\nLEVEL 3\n0\n", "Attic");
    files["l6.lei"] = "0\n";
    project_store& opened = open(files);
    ASSERT_EQ(opened.levels.size(), 6u);
    EXPECT_EQ(opened.levels[5]->name, "LEVEL 3");

    // o1 could not be read, so the first object opened is o2. Its delete keeps "o1" in the list,
    // and keeps o1's instance in l4.lei while taking out its own.
    ASSERT_TRUE(delete_object(opened, *opened.objects.at(0)));
    EXPECT_EQ(file_text(folder / "objects.dat"), "o1\n");
    EXPECT_EQ(file_text(folder / "l4.lei"), "1\no1\n5\n16\n-32.25\n64\n1\n");

    ASSERT_TRUE(delete_level(opened, *opened.levels[4]));
    class_level& added = append(opened.levels, opened.make_level());
    ASSERT_TRUE(save_levels(opened));
    // l5 keeps its place between l3 and l6 although it was never read; the added level goes to the
    // end.
    EXPECT_EQ(file_text(folder / "levels.dat"), "l0\nl1\nl2\nl3\nl5\nl6\n" + added.UID.text() + "\n");
}

// A move writes the details of both levels and then the list; the list is what holds.
TEST_F(project_files, a_level_move_that_was_cut_short_is_put_right_at_the_next_opening) {
    // The stored heads of a and b, in that order. The list names a before b, so a must end up as 1
    // and b as 2, whatever their files say.
    const std::pair<const char*, const char*> cut_short[] = {
        {"1\nLEVEL 1", "1\nLEVEL 1"},  // after the first level's details
        {"2\nLEVEL 2", "1\nLEVEL 1"},  // before the list
    };
    for (const auto& [first, second] : cut_short) {
        folder_content files = written_by_hand();
        files["levels.dat"] = "l0\nl1\nl2\nl3\na\nb\n";
        files["a.led"] = level_details("a\n"s + first + "\n0\n", "Cellar");
        files["b.led"] = level_details("b\n"s + second + "\n0\n", "Roof");
        const project_store& opened = open(files);
        EXPECT_EQ(opened.levels.at(5)->name, "LEVEL 2");
        // The opening itself has rewritten the details; no save is called here.
        EXPECT_TRUE(file_text(folder / "a.led").starts_with("a\n1\nLEVEL 1\n"));
        EXPECT_TRUE(file_text(folder / "b.led").starts_with("b\n2\nLEVEL 2\n"));

        // A game takes its numbers from the list in the same way: b stands at place 5, and 5 - 3
        // is 2.
        project_store game(ids);
        game.folder = folder;
        open_levels(game, reading::game);
        EXPECT_EQ(game.levels.at(5)->index, 2);
    }
}

// A level that could not be read keeps its place in the list, so the levels after it keep their numbers on
// disk; opened, they are numbered among the levels read and keep their stored names.
TEST_F(project_files, a_level_that_could_not_be_read_leaves_the_other_levels_files_as_they_were) {
    // The rows follow the numbering by place, less 3 and not below 0. With l5 lost, l6 moves to
    // place 5 and gets 2 but is still named "LEVEL 3". With l0 lost, l4 gets 0 but stays "LEVEL
    // 1".
    const struct {
        std::string file;
        damage done;
        std::vector<int> indexes;
        std::vector<std::string> user_names;
    } cases[] = {
        {"l5.led", damage::missing, {0, 0, 0, 0, 1, 2}, {"LEVEL 1", "LEVEL 3"}},
        {"l5.led", damage::folder, {0, 0, 0, 0, 1, 2}, {"LEVEL 1", "LEVEL 3"}},
        {"l5.led", damage::unreadable, {0, 0, 0, 0, 1, 2}, {"LEVEL 1", "LEVEL 3"}},
        {"l0.led", damage::missing, {0, 0, 0, 0, 1, 2}, {"LEVEL 1", "LEVEL 2", "LEVEL 3"}},
    };
    for (const auto& [file, done, indexes, user_names] : cases) {
        std::filesystem::remove_all(app.projects());
        folder_content files = written_by_hand();
        files["levels.dat"] = "l0\nl1\nl2\nl3\nl4\nl5\nl6\n";
        files["l5.led"] = level_details("l5\n2\nLEVEL 2\n0\n", "Attic");
        files["l6.led"] = level_details("l6\n3\nLEVEL 3\n0\n", "Roof");
        files["l5.lei"] = files["l6.lei"] = "0\n";
        files.erase(file);
        if (done == damage::folder) block_file(folder / file);
        if (done == damage::unreadable) put_unreadable_file(folder / file);
        // Keeps the map in step with content_of(), which shows the marker for such a file.
        if (done == damage::unreadable) files[file] = unreadable_content;

        const project_store& opened = open(files);
        EXPECT_EQ(opened.unread.files, std::vector{file}) << file;
        // The opening must not rewrite l6 with the number it has in memory: once l5 is back, 3 is
        // right again.
        EXPECT_EQ(content_of(folder), files) << file;
        std::vector<int> opened_indexes;
        std::vector<std::string> opened_names;
        for (const auto& level : opened.levels) {
            opened_indexes.push_back(level->index);
            if (!level->system) opened_names.push_back(level->name);
        }
        EXPECT_EQ(opened_indexes, indexes) << file;
        EXPECT_EQ(opened_names, user_names) << file;
    }
}

// An empty model file is a model only in a game, an empty level details file a level only in a project.
TEST_F(project_files, an_empty_listed_file_makes_a_record_as_its_kind_and_the_reading_say) {
    // Expected record counts for the whole kind, not for the emptied file alone: 5 levels are the
    // four system levels and the empty one, 4 the system levels by themselves.
    const struct {
        std::string file;
        std::size_t project_records, game_records;
    } cases[] = {{"m1.mod", 0, 1}, {"l4.led", 5, 4}, {"s1.sng", 0, 0}, {"o2.obj", 1, 1}};
    const auto records = [](const project_store& store, const std::string& file) {
        if (file.ends_with(".mod")) return store.models.size();
        if (file.ends_with(".led")) return store.levels.size();
        if (file.ends_with(".sng")) return store.songs.size();
        return store.objects.size();
    };
    for (const auto& [file, in_project, in_game] : cases) {
        std::filesystem::remove_all(app.projects());
        folder_content files = written_by_hand();
        files[file] = "";
        // The count is taken before open() runs again, as the next round replaces the store.
        EXPECT_EQ(records(open(files), file), in_project) << file;

        // Opening a project writes its levels' details anew, so the game is read from its own copy.
        for (const auto& [name, bytes] : files) put_file(app.out() / name, bytes);
        // A second store reads the output folder, so it shares no record with the project. Every
        // round writes the same file names there, so nothing of the round before is left over.
        project_store game(ids);
        game.folder = app.out();
        open_models(game, reading::game);
        open_objects(game, reading::game, last_type);
        open_levels(game, reading::game);
        open_songs(game, reading::game);
        EXPECT_EQ(records(game, file), in_game) << file;
    }
}

// A head whose type the catalogue does not know is passed over, and the three lines after it are read as a
// head.
TEST_F(project_files, an_object_file_yields_the_first_head_that_the_catalogue_knows) {
    folder_content files = written_by_hand();
    files.erase("o2.obj");
    files["objects.dat"] = "o1\n";
    // Lines are taken by threes: "o1, fps_future, FUTURE" is passed over and "o1, fps_floor,
    // FLOOR" is the head that counts.
    files["o1.obj"] = "o1\nfps_future\nFUTURE\no1\nfps_floor\nFLOOR\nobject_name=o1\n";
    const project_store& opened = open(files);
    ASSERT_EQ(opened.objects.size(), 1u);
    EXPECT_EQ(opened.objects[0]->object_type, "FLOOR");
    EXPECT_EQ(last_type, object_class::class_fps_floor);

    // The other way round, the search stops at the known head, so the unknown one after it neither
    // spoils the record nor changes last_type.
    files["o1.obj"] = "o1\nfps_floor\nFLOOR\no1\nfps_future\nFUTURE\n";
    std::filesystem::remove_all(app.projects());
    EXPECT_EQ(open(files).objects.size(), 1u);
    EXPECT_EQ(last_type, object_class::class_fps_floor);
}

TEST_F(project_files, a_game_that_names_one_block_without_end_gets_a_bounded_number_of_copies) {
    std::string model = "m1\nTable\n0\n0\n0\n1\n32\n32\n16\n0\n0\n999999999\n";
    // 70,000 lines name the same block, more than the 65,535 that the model may get. Both that
    // number and the 999999999 announced above are cut by the limit.
    for (int line = 0; line < 70'000; ++line) model += "b\n";
    put_file(app.out() / "models.dat", "m1\n");
    put_file(app.out() / "m1.mod", model);
    put_file(app.out() / "b.moc", "1\n2\n3\n4\n5\n6\n7\n");
    store.emplace(ids).folder = app.out();
    open_models(*store, reading::game);

    const auto& blocks = store->models.at(0)->components;
    ASSERT_EQ(blocks.size(), 65'535u);
    EXPECT_EQ(blocks.back()->ct, 7);
    // Each copy is a block with an id of its own, even though all of them come from one file.
    EXPECT_NE(blocks.back()->UID, blocks.front()->UID);
}

TEST_F(project_files, a_game_is_read_up_to_its_limits_and_a_project_whole) {
    // As long as a whole line may be. With "object_name=" in front, the line is 12 bytes over the
    // limit, and a game cuts it.
    const std::string long_name(game_limits.property_line_bytes, 'n');
    // The files sit just past a limit each: in e.obj, move_speed comes after as many empty lines
    // as a game reads, and in songs.dat, s1 is the last entry that it takes and s2 the first one
    // beyond.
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
        // `<=` places one instance more than the limit of each kind. An instance takes six lines,
        // its type and five left empty.
        for (std::size_t count = 0; count <= most; ++count) files["l.lei"] += type + "\n\n\n\n\n\n";
        most_instances += most;
    }

    const project_store& project = open(files);
    EXPECT_EQ(project.objects.at(0)->props.text("object_name"), long_name);
    EXPECT_EQ(project.objects.at(1)->props.whole("move_speed"), 9);
    // The project keeps all three surplus instances, one of each kind; the game further down drops
    // exactly those.
    EXPECT_EQ(project.levels.at(0)->instances.size(), most_instances + 3);
    EXPECT_EQ(project.songs.size(), 2u);

    project_store game(ids);
    // Objects are opened before the levels, so that each instance can be counted against the limit
    // of its kind.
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
    // project.dat still names the folder it was copied from. The rename must write to the folder
    // that was opened, p, and put that name right.
    files["project.dat"] = "Harbour\nsource\nfps\n";
    ASSERT_TRUE(rename_project(open(files), "Copy"));
    EXPECT_EQ(file_text(folder / "project.dat"), "Copy\np\nfps\n");
    EXPECT_THAT(list_files(app.projects()), ElementsAre("p.qxp"));
}

TEST_F(project_files, a_record_that_its_list_does_not_name_yet_is_saved_with_its_kind) {
    project_store& opened = open(written_by_hand());
    class_level& level = append(opened.levels, opened.make_level());
    // The key is new as well and named by no list yet. append() returns the stored record, which
    // the instance then refers to.
    level.instances.push_back({append(opened.objects, opened.make_object(object_class::class_fps_key))});
    ASSERT_TRUE(save_level_and_list_if_new(opened, level));
    ASSERT_TRUE(save_song_and_list_if_new(opened, append(opened.songs, opened.make_song())));

    const project_store& again = open();
    EXPECT_EQ(again.levels.at(5)->shown_name(), "LEVEL 2");
    EXPECT_EQ(again.levels.at(5)->instances.size(), 1u);
    EXPECT_EQ(again.songs.size(), 2u);
}

TEST_F(project_files, a_delete_removes_no_file_that_the_list_on_disk_still_names) {
    project_store& opened = open(written_by_hand());
    // A handle and not a reference, because it turns empty when its record is deleted and can be
    // asked about afterwards.
    const handle<object_record> door(*opened.objects[1]);
    ASSERT_TRUE(delete_object(opened, *door));
    EXPECT_FALSE(door);
    EXPECT_FALSE(file_exists(folder / "o2.obj"));
    EXPECT_EQ(file_text(folder / "l4.lei"), "1\no1\n5\n16\n-32.25\n64\n1\n");

    // A list that cannot be written, as on a full card, keeps the song's file.
    append(opened.songs, opened.make_song());
    ASSERT_TRUE(save_songs(opened));
    // The list is written before any file is removed. It fails here, so the old songs.dat still
    // names s1 and s1.sng has to stay.
    const outcome deleted =
        with_files_of_at_most_one_byte([&] { return delete_song(opened, *opened.songs[0]); });
    EXPECT_EQ(deleted.failed_file(), "songs.dat");
    EXPECT_TRUE(file_exists(folder / "s1.sng"));
}

// Every record that a list names has its files, and so has every block that a model file names.
void expect_lists_name_only_files_that_are_there(const path& folder) {
    // Reads the ids from `from_line` to the end, counting from 1, and checks each one's file. It
    // returns the ids so that the caller can look at what those files name in turn.
    const auto named_by = [&](std::string_view list, std::size_t from_line, std::string_view extension) {
        auto lines = line_reader::open(folder / std::string(list));
        for (std::size_t line = 1; line < from_line; ++line) lines.line();
        std::vector<std::string> ids;
        while (!lines.at_end()) ids.emplace_back(lines.line());
        for (const std::string& id : ids)
            EXPECT_TRUE(file_exists(folder / (id + std::string(extension)))) << id;
        return ids;
    };
    named_by("objects.dat", 1, ".obj");
    for (const auto& level : named_by("levels.dat", 1, ".led"))
        EXPECT_TRUE(file_exists(folder / (level + ".lei")));
    named_by("songs.dat", 1, ".sng");
    for (const auto& model : named_by("models.dat", 1, ".mod")) named_by(model + ".mod", 13, ".moc");
}

// Returns once the folder has given `count` files their names, by a link or a rename, or once nothing has
// happened there for a long while.
void wait_for_names(int watch, int count) {
    // The kernel fills the buffer with inotify_event records that are read in place, so it needs
    // their alignment.
    alignas(inotify_event) char events[4096];
    pollfd waiting{watch, POLLIN, 0};
    // poll() gives 1 when there are events and 0 after ten quiet seconds, which ends the wait even
    // if the count is never reached.
    while (count > 0 && poll(&waiting, 1, 10'000) == 1) {
        const ssize_t size = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // A name that marks an unfinished write is not counted; only files that have got their
            // final names are.
            if (event->len > 0 && !is_unfinished_write(event->name)) --count;
            // Records vary in length: `len` is the room for the name with its padding, and the
            // next record starts right behind it.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

TEST_F(project_files, a_process_killed_while_saving_leaves_each_file_old_or_new) {
    project_store& opened = open(written_by_hand());
    // Thousands of instances and hundreds of block files make a save long enough for a kill to
    // land in the middle of it.
    opened.levels[4]->instances.resize(3000, opened.levels[4]->instances[0]);
    for (int block = 0; block < 300; ++block) opened.add_block(*opened.models[0], {});
    // The second version has a further model and song, and no longer the song written by hand.
    auto added_model = opened.make_model();
    for (int block = 0; block < 300; ++block) opened.add_block(*added_model, {});
    // The slot of each version holds its own song while the other version is in force, and is
    // empty while that song is in the store.
    std::array<std::unique_ptr<class_song>, 2> only_in{take_out(opened.songs, *opened.songs[0]),
                                                       opened.make_song()};

    const auto save_version = [&](int version) {
        // Every level, instance and block gets the version's number, so a file that mixes the two
        // versions matches neither.
        for (const auto& level : opened.levels) level->props.set_prop("ambient_light", version);
        for (class_instance& placed : opened.levels[4]->instances) placed.sprite = version;
        for (const auto& block : opened.models[0]->components) block->ct = version;
        // One save: what the other version alone has goes in or out, and its files after the lists.
        std::vector<path> gone;
        // An empty slot means that the other version's song is in the store. It is taken out
        // before this version's own is added, so back() is still the right one.
        if (auto& other = only_in[1 - version]; !other) {
            other = take_out(opened.songs, *opened.songs.back());
            gone.push_back(folder / (other->UID + extension::song));
        }
        if (auto& mine = only_in[version]) append(opened.songs, std::move(mine));
        if (version == 1 && added_model) {
            append(opened.models, std::move(added_model));
        } else if (version == 0 && opened.models.size() > 1) {
            added_model = take_out(opened.models, *opened.models.back());
            gone.push_back(folder / (added_model->UID + extension::model));
            for (const auto& block : added_model->components)
                gone.push_back(folder / (block->UID + extension::component));
        }
        file_batch batch;
        for (const auto write : {write_project, write_objects, write_levels, write_songs, write_models})
            write(opened, batch);
        // The removals go into the same batch, behind the lists that no longer name those files. A
        // kill in between leaves surplus files but no list naming a missing one.
        for (const path& file : gone) batch.remove(file);
        return batch.commit();
    };
    std::array<folder_content, 2> versions;
    // Records are moved in and out, never made again, so their ids hold and each version has the
    // same bytes in every later save. These two maps are what the kills are judged against.
    for (const int version : {0, 1}) {
        ASSERT_TRUE(save_version(version));
        versions[version] = content_of(folder);
    }

    // Half the kills come at any moment, the other half once the save has put a chosen number of files in
    // place: there the new model's blocks take their names one after another. In every other pair of rounds
    // the saver may keep only a few files open, so that its new files go in several chunks and the kills
    // also find one chunk taking its names while the next is written.
    for (int round = 0; round < 40; ++round) {
        // The watch is set before the fork, so no name that the saver gives can be missed.
        const descriptor watch(inotify_init1(IN_CLOEXEC));
        ASSERT_GE(inotify_add_watch(watch.number(), folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // True in rounds 2, 3, 6, 7 and so on, so that both ways of timing the kill meet the
            // low limit. _exit() leaves without destructors, which in the child would act on the
            // scratch folder that the parent still uses.
            if (round / 2 % 2 == 1 && !allow_few_more_open_files(164)) _exit(1);
            // Runs until it is killed. The store was left at version 1, so the first save already
            // changes everything.
            for (int version = 0;; version ^= 1) (void)save_version(version);
        }
        if (round % 2 == 0) {
            // In microseconds, so up to 60 ms after the fork.
            usleep(random.between(0, 60'000));
        } else {
            wait_for_names(watch.number(), random.between(1, 320));
        }
        kill(saver, SIGKILL);
        // Waits until the saver is really gone; before that, the folder could still change while
        // it is read.
        waitpid(saver, nullptr, 0);

        const folder_content left = content_of(folder);
        for (const auto& [name, bytes] : versions[0]) {
            // A file that both versions have must be there at every moment. One that only the
            // first has may be gone.
            EXPECT_TRUE(left.contains(name) || !versions[1].contains(name)) << name;
        }
        // Each file found must equal one version in full. Different files may come from different
        // versions, as the save is not atomic over the folder.
        for (const auto& [name, bytes] : left)
            EXPECT_TRUE(bytes == bytes_in(versions[0], name) || bytes == bytes_in(versions[1], name)) << name;
        expect_lists_name_only_files_that_are_there(folder);
    }
    EXPECT_EQ(open().levels.at(4)->instances.size(), 3000u);
    // Looks at the directory itself after the opening, by which time the remains of killed saves
    // must be cleared away.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(is_unfinished_write(entry.path().filename().string())) << entry.path();
}

TEST_F(project_files, a_new_project_is_written_with_a_handful_of_flushes) {
    // The number of flushes can be this low only where one flush covers many files, so the test is
    // skipped elsewhere.
    if (!flushes_together(app.projects())) GTEST_SKIP() << "this file system is flushed file by file";
    project_store& made = store.emplace(ids);
    made.create_project_name = "Quay";
    made.game_genre = fps_genre;
    const outcome created = create_project(app, made);
    ASSERT_TRUE(created);
    EXPECT_LE(created.flushes(), 3u) << "the file system, the project's folder and the one that lists it";
    EXPECT_EQ(list_files(made.folder).size(), 30u);
}

TEST_F(project_files, the_icon_is_the_chosen_tile_over_black) {
    image sheet(600, 40);
    // Tile 1 starts at x = 32, and only its left 16 columns are painted. In the icon, column 15
    // has the colour, and column 16, which stayed transparent, comes out black.
    sheet.fill({32, 0, 16, 32}, {9, 8, 7});
    folder_content files = written_by_hand();
    files["texture.png"] = *encode_png(sheet);
    // The line ends in \r\n and must still read as 1.
    files["settings.dat"] = "game_icon=1\r\n";
    const project_store& opened = open(files);
    // The 600 by 40 picture was brought to the size of a sheet on opening.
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
    // A write left half done and two files kept aside lie in the folder but are not entered in
    // `files`, so the pack has to leave them out. The name that ends in "-x" has no number there
    // and is packed like any other file.
    put_file(folder / ".unfinished-abc123", "half");
    for (const char* kept : {"settings.dat.unreadable", "texture.png.unreadable-2"})
        put_file(folder / kept, "?");
    files["z.unreadable-x"] = "not one that the app kept aside";
    put_file(folder / "z.unreadable-x", files["z.unreadable-x"]);
    put_file(app.out() / "earlier.dat", "x");

    ASSERT_TRUE(create_pck_file(opened));
    // First comes the number of files in two bytes, 0x16 or 22: the twelve files of the project,
    // eight for the system levels and two added here. Then, for each file in order of name, the
    // name's length in one byte, the name, the size in three bytes, here 15, and the content.
    EXPECT_TRUE(file_text(project_pack_file(opened))
                    .starts_with("\x00\x16\x06"
                                 "b1.moc\x00\x00\x0f"
                                 "1\n2\n"s));
    // A pack that is not there leaves the output folder untouched. The next call unpacks a real
    // one, and earlier.dat is gone afterwards.
    EXPECT_EQ(unpack_pack(app.games() / "none.pck", app).status, unpack_status::missing);
    EXPECT_TRUE(file_exists(app.out() / "earlier.dat"));
    EXPECT_EQ(unpack_pack(project_pack_file(opened), app).status, unpack_status::unpacked);
    EXPECT_EQ(content_of(app.out()), files);

    put_file(folder / "€.png", "a name that the format cannot hold");
    EXPECT_EQ(make_final_game(app, opened).failed_file(), "p.pck");
}

// A list that the opening made anew is in memory alone until it is saved, and a final game holds it all the
// same. One that cannot be written makes no game.
TEST_F(project_files, a_final_game_and_a_published_pack_hold_the_lists_that_the_opening_made_anew) {
    // Gives the places of the installed game's pack and record under the name "p", which the
    // project's folder has too.
    const installed_game_files game(app, *plain_file_name::from("p"));
    for (const char* lost : {"objects.dat", "levels.dat", "songs.dat", "models.dat"}) {
        std::filesystem::remove_all(app.projects());
        folder_content files = written_by_hand();
        files.erase(lost);
        const project_store& opened = open(files);
        ASSERT_TRUE(make_final_game(app, opened)) << lost;
        ASSERT_EQ(unpack_pack(game.pack, app).status, unpack_status::unpacked);
        // Equal to the full set, so the lost list is in the pack although nothing had saved it
        // before.
        EXPECT_EQ(content_of(app.out()), written_by_hand()) << lost;
        // The pack that publishing sends, likewise.
        ASSERT_TRUE(create_pck_file(opened)) << lost;
        ASSERT_EQ(unpack_pack(project_pack_file(opened), app).status, unpack_status::unpacked);
        EXPECT_EQ(content_of(app.out()), written_by_hand()) << lost;
    }

    // Removes what the loop installed, so that the checks at the end show what the failed attempts
    // left and not the earlier game.
    ASSERT_TRUE(uninstall_game(app, *plain_file_name::from("p")));
    std::filesystem::remove_all(app.projects());
    folder_content files = written_by_hand();
    files.erase("levels.dat");
    const project_store& opened = open(files);
    // The failure names the list and not the pack: the list is written first, and without it no
    // pack is started.
    EXPECT_EQ(with_files_of_at_most_one_byte([&] { return make_final_game(app, opened); }).failed_file(),
              "levels.dat");
    EXPECT_EQ(with_files_of_at_most_one_byte([&] { return create_pck_file(opened); }).failed_file(),
              "levels.dat");
    EXPECT_FALSE(file_exists(project_pack_file(opened)));
    EXPECT_FALSE(file_exists(game.pack));
    EXPECT_FALSE(file_exists(game.record));
}

TEST_F(project_files, packs_that_end_early_or_name_no_plain_file_are_broken) {
    // In turn: nothing at all, a count without an entry, two bytes announced with one there, and
    // then names that are empty, ".", a path upwards, one with a zero byte and one with a line
    // break.
    for (const std::string& pack :
         {""s, "\x00\x01"s, "\x00\x01\x01x\x00\x00\x02y"s, "\x00\x01\x00\x00\x00\x00"s,
          "\x00\x01\x01.\x00\x00\x00"s, "\x00\x01\x04../x\x00\x00\x00"s, "\x00\x01\x02x\x00\x00\x00\x00"s,
          "\x00\x01\x02x\n\x00\x00\x00"s}) {
        put_file(app.games() / "a.pck", pack);
        EXPECT_EQ(unpack_pack(app.games() / "a.pck", app).status, unpack_status::broken)
            << testing::PrintToString(pack);
    }
    // Of three entries the second is named "..". The unpacking stops there: x stays with its
    // content "z", and y, though sound in itself, is never written.
    put_file(app.games() / "a.pck", "\x00\x03\x01x\x00\x00\x01z\x02..\x00\x00\x00\x01y\x00\x00\x00"s);
    EXPECT_EQ(unpack_pack(app.games() / "a.pck", app).status, unpack_status::broken);
    EXPECT_EQ(content_of(app.out()), (folder_content{{"x", "z"}}));
}

}  // namespace
}  // namespace brackwind
