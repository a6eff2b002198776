/*
 * Creates, names, clones, deletes and scrolls through songs by touch, then checks the song list in
 * memory, the files in the project folder and the screen. Where it matters that something reached
 * the disk, a second app opens the same folder and reads the songs back. The composer saves when
 * it is left, so helpers and tests go back to the manager before they rely on a song's file.
 */
#include "support/test_app.h"

namespace brackwind {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct song_manager : testing::Test {
    song_manager() {
        app.create_project();
        app.tap("btn_song_manager");
    }

    // A new song goes to the end of the list, which is why the last entry is returned. The
    // reference is to the record behind that entry, so it stays good when further songs are added,
    // but not once its own song is deleted.
    class_song& create_song(const std::string& title) {
        app.tap("btn_song_manager_create");
        retitle(title);
        app.tap("btn_song_maker_back");
        return *app.store().songs.back();
    }
    void retitle(const std::string& title) {
        app.tap("btn_song_maker_enter_name");
        app.answer(title);
    }
    path file_of(const class_song& song) const { return app.store().folder / (song.UID.text() + ".sng"); }
    path list_file() const { return app.store().folder / "songs.dat"; }

    scratch_folder folder;
    test_app app{folder};
};

TEST_F(song_manager, a_new_song_is_written_when_the_composer_is_left) {
    app.tap("btn_song_manager_create");
    ASSERT_EQ(app.screen(), "room_song_maker");
    // The file is named after the UID, not the title, so this path still holds after the renaming.
    const path file = file_of(*app.store().songs.at(0));
    retitle("Harbour");
    app.tap("song_maker_cell", 17);
    EXPECT_EQ(file_text(file), "");

    app.back();
    EXPECT_EQ(app.screen(), "room_song_manager");
    test_app again(folder);
    again.open_project();
    EXPECT_EQ(again.store().songs.at(0)->name, "Harbour");
    // Cell 17 is track 1, step 1, since 17 = 1 * 16 + 1. The stored 0 is a real note, instrument 0
    // with note 0, and not an empty cell.
    EXPECT_EQ(again.store().songs.at(0)->tracks[1][1], 0);
}

TEST_F(song_manager, a_title_is_one_line_of_up_to_thirty_characters) {
    app.tap("btn_song_manager_create");
    const class_song& song = *app.store().songs.at(0);
    // Thirty characters but 31 bytes in UTF-8, so a limit that counted bytes would refuse this
    // title.
    const std::string longest = "é" + std::string(29, 'a');
    for (const std::string& typed : {longest, std::string(), longest + "a"}) {
        retitle(typed);
        EXPECT_EQ(song.name, longest);
    }
    // One toast for three answers: the empty title is dropped without a word, and just the one of
    // 31 characters is reported.
    EXPECT_THAT(app.toasts(), ElementsAre("The title is too long (max. 30 character)."));
    retitle("\n\n");
    // Each line break becomes a blank, and a title of nothing but blanks is accepted.
    EXPECT_EQ(song.name, "  ");
}

TEST_F(song_manager, a_clone_follows_its_source_and_is_listed_on_disk_at_once) {
    class_song& source = create_song("First");
    create_song("Second");
    // These values are set in memory without a visit to the composer, so the clone has to take
    // them from the live record.
    source.tracks[2][255] = 335;
    source.sequence[15] = 9;
    source.tempo = 2;
    app.tap("song_manager_button", 0);
    app.tap("btn_song_maker_clone");
    app.yes();
    EXPECT_EQ(app.screen(), "room_song_manager");

    test_app again(folder);
    again.open_project();
    ASSERT_EQ(again.store().songs.size(), 3u);
    // The clone sits between First and Second, and its UID serves as its title until it is
    // renamed.
    const class_song& clone = *again.store().songs[1];
    EXPECT_EQ(clone.name, clone.UID.text());
    EXPECT_EQ(std::tie(clone.tracks, clone.sequence, clone.tempo),
              std::tie(source.tracks, source.sequence, source.tempo));
}

TEST_F(song_manager, a_song_is_deleted_on_yes_even_while_it_plays) {
    const path file = file_of(create_song("First"));
    const class_song& kept = create_song("Second");
    app.tap("song_manager_button", 0);
    app.tap("song_maker_play_song");
    app.tap("btn_song_maker_delete");
    app.no();
    EXPECT_EQ(app.store().songs.size(), 2u);

    app.tap("btn_song_maker_delete");
    app.yes();
    EXPECT_EQ(app.objects("song_manager_button").size(), 1u);
    EXPECT_EQ(file_text(file), "");
    // The first line break is also the last character, so the list holds a single line. An empty
    // file would pass this too, as npos + 1 is 0; the next check rules that out.
    EXPECT_EQ(file_text(list_file()).size(), file_text(list_file()).find('\n') + 1);
    EXPECT_THAT(file_text(list_file()), HasSubstr(kept.UID.text()));
}

// Every panel of the composer shows its song, so the record must outlive them all, and the composer must not
// open once it has gone.
TEST_F(song_manager, a_deleted_song_ends_with_its_composer_and_is_not_opened_again) {
    create_song("First");
    app.tap("song_manager_button", 0);
    app.tap("song_maker_play_song");
    // The handle does not keep the song alive: it turns false when the record goes, which is what
    // the test watches for.
    const handle<class_song> deleted = app.state().editor_selection.current_song;
    app.tap("btn_song_maker_delete");
    (void)app.shot();
    app.yes();
    (void)app.shot();
    EXPECT_FALSE(deleted);
    EXPECT_EQ(app.screen(), "room_song_manager");

    // Entering the composer with its song gone leads back to the manager within a frame.
    app.app().current_stage().enter(room::room_song_maker);
    app.wait(1);
    EXPECT_EQ(app.screen(), "room_song_manager");
    (void)app.shot();
}

TEST_F(song_manager, a_failed_save_is_reported) {
    app.tap("btn_song_manager_create");
    // The file's name comes from the UID, so the song must exist before its file can be blocked.
    block_file(file_of(*app.store().songs.at(0)));
    app.back();
    EXPECT_THAT(app.dialog_text(), HasSubstr("Could not save"));
}

TEST_F(song_manager, a_long_grid_scrolls_and_comes_back_within_bounds) {
    for (int song = 0; song < 30; ++song) append(app.store().songs, app.store().make_song());
    // The songs were put straight into the store, so the manager is left and entered again to show
    // them.
    app.back();
    app.tap("btn_song_manager");
    app.drag({50, 500}, {50, 300}, 10);
    EXPECT_EQ(app.screen(), "room_song_manager") << "a drag opens no song";
    // Button 6 starts at 180 and ends at 40: the grid moves by 140 although the finger travels
    // 200.
    EXPECT_EQ(app.bounds_of("song_manager_button", 6).corner(), (point{170, 180 - 140}));
    app.tap({200, 100});
    EXPECT_EQ(app.screen(), "room_song_manager") << "nor does a tap on one that reaches under the header";

    app.tap("song_manager_button", 29);
    app.tap("btn_song_maker_delete");
    app.yes();
    // With one song fewer the grid may be scrolled by 40 at most, so the earlier 140 is pulled
    // back.
    EXPECT_EQ(app.bounds_of("song_manager_button").y, 80 - 40);
}

}  // namespace
}  // namespace brackwind
