/*
 * Runs the game service on a scratch folder and talks to it as two developers, Ann and Bob, who
 * publish, rate, list and download games. An upload is announced with its details, followed by its
 * data, either in numbered parts or as one whole pack, and a finalize call then puts it in place
 * of the version before. One test spells the requests out as raw text, while the others mostly go
 * through the test client. Refusals come back as the answer "failed", and the tests look at the
 * stored files and the listings to see that nothing else has changed.
 */
#include "server/game_service.h"

#include <gmock/gmock.h>

#include <regex>

#include "platform/codecs/base64.h"
#include "platform/codecs/digest.h"
#include "platform/codecs/zip_archive.h"
#include "server/test_client.h"
#include "support/scratch_folder.h"

namespace brackwind::game_server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Keeps the order of the list, so a comparison with the result checks the sorting too.
std::string names(const std::vector<listed_game>& games) {
    std::string text;
    for (const auto& game : games) text += (text.empty() ? "" : ",") + game.gam_name;
    return text;
}

class game_server_answers : public testing::Test {
protected:
    // Without the date, which is the clock's.
    std::string post(const std::string& path, const std::string& body = "") {
        const std::regex date(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
        return std::regex_replace(service->post("/brackwind" + path, body).value(), date, "DATE");
    }
    // The title is also the file name, which makes each one a game of its own, numbered from 1 in
    // the order given. A failed assertion here ends this helper, but not the test that called it.
    void publish_titles(std::initializer_list<const char*> titles) {
        for (const char* title : titles) ASSERT_TRUE(ann.publish({.filename = title, .title = title}));
    }
    std::vector<std::string> stored_files() const { return list_files(folder / "gamesdata"); }

    scratch_folder folder;
    // Optional, so that a test can end the service and start another in the same place while the
    // clients stay connected to it. The folder has to be declared before it, and the clients after
    // it.
    std::optional<game_service> service{folder.path()};
    test_client ann{connect_to(*service), "Ann"};
    test_client bob{connect_to(*service), "Bob"};
    test_game game;
};

// Spelled out, so that a slip in the code that both sides share cannot hide.
TEST_F(game_server_answers, a_whole_conversation_byte_for_byte) {
    EXPECT_EQ(post("/check_version.txt"), "7");
    const std::string uid = post("/register_device.php", "u=bmV3&n=");
    ASSERT_EQ(uid.size(), 36);
    const std::string u = "u=" + base64_encode(uid);
    EXPECT_EQ(post("/register_device.php", u + "&n=Wm/Dqw=="), "ok");
    EXPECT_EQ(post("/my_published_games.php", u), "[]");

    // The length is given because the pack contains zero bytes, the first of which would otherwise
    // end the string.
    const std::string pack("\0\1\1a\0\0\1\xff", 8);
    const std::string md5 = md5_hex(pack);
    const std::string mine = u + "&g=SGk=&f=NDI=";
    const std::string details = u + "&n=SGk=&f=NDI=&g=ZnBz&m=" + base64_encode(md5) + "&i=MS0yLTMt&v=Nw==";
    EXPECT_EQ(post("/cleanup_game.php", mine), "ok");
    EXPECT_EQ(post("/upload_game.php", details), "ok");
    // The eight bytes of the pack travel as decimal numbers joined by dashes, seven in part 0 and
    // the last, 255, in part 1.
    EXPECT_EQ(post("/upload_game_data.php", u + "&n=SGk=&f=NDI=&c=MA==&d=0-1-1-97-0-0-1"), "ok");
    EXPECT_EQ(post("/upload_game_data.php", u + "&n=SGk=&f=NDI=&c=MQ==&d=255"), "ok");
    EXPECT_EQ(post("/finalize_game_upload.php", mine), "ok");

    EXPECT_EQ(post("/upload_game.php", details), "ok");
    // The same game again, this time as one whole pack: a line with the name of the upload, then
    // the raw bytes. The listing below still has a single game, with the number 1.
    EXPECT_EQ(post("/upload_project.php", base64_encode(uid + "_9") + "\n" + pack), "ok");
    EXPECT_EQ(post("/finalize_game_upload_android.php", mine + "&n=" + base64_encode(uid + "_9")), "ok");

    // This call is the one download that the listing reports, and the next one gives the rating of
    // 5.
    EXPECT_EQ(post("/game_downloaded.php?gid=1"), "ok");
    EXPECT_EQ(post("/rategame.php?a=rate", "&u=QUJD&g=MQ==&s=NQ=="), "ok");
    EXPECT_EQ(post("/public_games.php?m=count", "v=Nw==&x=MQ==&g=ZnBz&s=MA==&q="), "1");
    EXPECT_EQ(
        post("/public_games.php?m=list", "&f=MjA=&t=MA==&v=Nw==&x=MQ==&s=MA==&g=ZnBz&q="),
        R"([{"dev_name":"Wm/Dqw==","gam_date":"DATE","gam_downloaded":"1","gam_file_md5":")" + md5 +
            R"(","gam_filename":"42","gam_folder":"gamesdata","gam_genre":"fps","gam_icon":"i1.png",)"
            R"("gam_id":"1","gam_min_version":"7","gam_name":"SGk=","gam_public":"1","gam_rating":"5"}])");

    const std::string archive = service->get("/brackwind/gamesdata/_w1.zip").value();
    EXPECT_EQ(extract_from_zip(archive, "_w1.pck", 100), pack);
    EXPECT_EQ(extract_from_zip(archive, "i1.png", 100), "\1\2\3");
    EXPECT_EQ(service->get("/brackwind/gamesdata/i1.png"), "\1\2\3");
    // A name without a stored icon is answered with a picture all the same.
    EXPECT_THAT(service->get("/brackwind/gamesdata/missing_icon").value(), testing::StartsWith("\x89PNG"));

    EXPECT_EQ(post("/modify_game_state.php", mine + "&s=MA=="), "ok");
    EXPECT_EQ(post("/my_published_games.php", u),
              R"([{"gam_date":"DATE","gam_filename":"42","gam_genre":"fps","gam_icon":"i1.png",)"
              R"("gam_min_version":"7","gam_name":"SGk=","gam_public":"0"}])");
    EXPECT_EQ(post("/delete_game.php", mine), "ok");
    // The game is gone after the first call, so the second finds nothing to delete.
    EXPECT_EQ(post("/delete_game.php", mine), "failed");
}

TEST_F(game_server_answers, videos_come_from_an_optional_file) {
    EXPECT_EQ(post("/video_tutorials.php"), "[]");
    // The 3 is not a video and is left out of the answer. A file that is not valid JSON, as below,
    // fails as a whole.
    ASSERT_TRUE(
        write_file(folder / "videos.json", R"([{"title": "Hi", "description": "a", "url": "b"}, 3])"));
    EXPECT_EQ(post("/video_tutorials.php"),
              R"([{"video_description":"YQ==","video_title":"SGk=","video_url":"Yg=="}])");
    ASSERT_TRUE(write_file(folder / "videos.json", "[{"));
    EXPECT_EQ(post("/video_tutorials.php"), "failed");
}

TEST_F(game_server_answers, an_unknown_id_gets_failed) {
    ASSERT_TRUE(ann.publish(game));
    // The id has the length of a real one but was never given out.
    bob.uid = std::string(36, 'a');
    for (const endpoint which : {endpoint::register_device, endpoint::published_games, endpoint::game_state,
                                 endpoint::delete_game, endpoint::cleanup}) {
        EXPECT_EQ(bob.post(which, bob.about(game).field('n', "Bob").field('s', 0)), "failed");
    }
    EXPECT_EQ(bob.send_details(game), "failed");
    EXPECT_EQ(bob.send_whole_pack("77", game.pack), "failed");
}

TEST_F(game_server_answers, a_developer_reaches_only_their_own_games_and_uploads) {
    ASSERT_TRUE(ann.publish(game));
    EXPECT_EQ(bob.post(endpoint::game_state, bob.about(game).field('s', 0)), "failed");
    EXPECT_EQ(bob.post(endpoint::delete_game, bob.about(game)), "failed");
    EXPECT_THAT(bob.own_games(), IsEmpty());

    // Ann's upload stays open through all of Bob's attempts, and the last line of the test can
    // still finalize it.
    ASSERT_EQ(ann.send_details(game), "ok");
    ASSERT_EQ(ann.send_whole_pack("77", game.pack), "ok");
    EXPECT_EQ(bob.send_part(game, 0, game.pack), "failed");
    ASSERT_EQ(bob.send_details(game), "ok");
    // Bob has an upload of his own by now, so what fails is the pack: the first belongs to Ann,
    // and the second was never sent.
    EXPECT_EQ(bob.finalize_whole_pack(game, ann.uid + "_77"), "failed");
    EXPECT_EQ(bob.finalize_whole_pack(game, bob.uid + "_77"), "failed");

    // The same file name from another developer makes a second game and leaves Ann's untouched.
    ASSERT_TRUE(bob.publish({.filename = game.filename, .pack = pack_of("another")}));
    EXPECT_EQ(ann.download_pack("1"), game.pack);
    EXPECT_EQ(ann.download_pack("2"), pack_of("another"));
    EXPECT_EQ(ann.finalize_whole_pack(game, ann.uid + "_77"), "ok");
}

TEST_F(game_server_answers, no_secret_reaches_the_disk) {
    ASSERT_TRUE(ann.publish_from_phone(game));
    ASSERT_EQ(ann.rate("RATINGID", "1", 3), "ok");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        // The path is searched along with the content, since an id could also end up in a file
        // name. A folder has no content and adds only its path.
        const std::string stored = entry.path().string() + read_file(entry).value_or("");
        for (const std::string& secret : {ann.uid, base64_encode(ann.uid), std::string("RATINGID")})
            EXPECT_EQ(stored.find(secret), stored.npos) << entry.path();
    }
}

TEST_F(game_server_answers, a_new_version_keeps_number_ratings_and_state_and_a_number_is_never_reused) {
    ASSERT_TRUE(ann.publish({.icon = "old"}));
    ASSERT_EQ(ann.rate("A", "1", 4), "ok");
    ASSERT_EQ(ann.post(endpoint::game_state, ann.about(game).field('s', 0)), "ok");
    // Large enough to need several parts. It has no icon, so the old one has to disappear with the
    // old version.
    const test_game second{.title = "Maze II", .pack = pack_of(std::string(3 * data_part_size, 'x'))};
    ASSERT_TRUE(ann.publish(second));
    // The archive of the first version is deleted once the second has replaced it.
    EXPECT_THAT(stored_files(), SizeIs(1));

    // The game was made private before the new version came, and has to be missing from the list,
    // the count and the downloads.
    EXPECT_THAT(bob.list(), IsEmpty());
    EXPECT_EQ(bob.count(), "0");
    EXPECT_EQ(bob.fetch("_w1.zip"), std::nullopt);
    ASSERT_EQ(ann.post(endpoint::game_state, ann.about(game).field('s', 1)), "ok");
    const listed_game listed = bob.list().at(0);
    EXPECT_THAT((std::array{listed.gam_id, listed.gam_name, listed.gam_rating, listed.gam_icon}),
                ElementsAre("1", "Maze II", "4", ""));
    EXPECT_EQ(bob.download_pack("1"), second.pack);
    EXPECT_EQ(bob.fetch("i1.png"), std::nullopt);

    ASSERT_EQ(ann.post(endpoint::delete_game, ann.about(game)), "ok");
    EXPECT_THAT(stored_files(), IsEmpty());
    ASSERT_TRUE(ann.publish(game));
    // The game is published anew under the same file name, yet does not get the number 1 back. The
    // sandbox shows it because its ratings are gone too.
    EXPECT_EQ(bob.list({.sandbox = true}).at(0).gam_id, "2");
}

TEST_F(game_server_answers, the_old_version_stays_unless_the_new_pack_is_whole_and_well_formed) {
    ASSERT_TRUE(ann.publish(game));
    const auto before = bob.list();
    const std::string good = pack_of("second");
    const std::string cut = good.substr(0, good.size() - 1);
    // The name in this pack, ../a, leads out of the folder it would be unpacked to.
    const std::string climbing("\0\1\4../a\0\0\0", 10);
    // The details announce the digest of the first pack, and the second is what arrives. The first
    // two pairs fail because the digests differ. In the others they agree, so the pack itself has
    // to be refused: cut short, with a byte too many, with a climbing name, or empty.
    const std::pair<std::string, std::string> announced_and_sent[] = {
        {good, cut}, {good, pack_of("other")}, {cut, cut}, {good + "x", good + "x"}, {climbing, climbing},
        {"", ""},
    };
    for (const auto& [announced, sent] : announced_and_sent) {
        const test_game next{.title = "Next", .pack = announced, .icon = "new"};
        ASSERT_EQ(ann.send_details(next), "ok");
        ASSERT_EQ(ann.send_part(next, 0, sent), "ok");
        EXPECT_EQ(bob.list(), before);
        EXPECT_EQ(ann.finalize(next), "failed");

        // The details are sent anew, and the same bytes now arrive as one whole pack, which has to
        // be checked just as strictly.
        ASSERT_EQ(ann.send_details(next), "ok");
        ASSERT_EQ(ann.send_whole_pack("77", sent), "ok");
        EXPECT_EQ(ann.finalize_whole_pack(next, ann.uid + "_77"), "failed");
        EXPECT_EQ(bob.list(), before);
        EXPECT_EQ(bob.download_pack("1"), game.pack);
    }
}

TEST_F(game_server_answers, a_version_that_cannot_be_stored_is_not_confirmed) {
    // This removes an empty folder only, which it is, as nothing has been published yet.
    std::filesystem::remove(folder / "gamesdata");
    EXPECT_FALSE(ann.publish(game));
    EXPECT_THAT(ann.own_games(), IsEmpty());
}

TEST_F(game_server_answers, parts_come_in_order_between_details_and_clean_up) {
    EXPECT_EQ(ann.send_part(game, 0, "a"), "failed");
    ASSERT_EQ(ann.send_details(game), "ok");
    EXPECT_EQ(ann.send_part(game, 1, "a"), "failed");
    // One byte more than a part may have.
    EXPECT_EQ(ann.send_part(game, 0, std::string(data_part_size + 1, 'a')), "failed");
    EXPECT_EQ(ann.send_part(game, 0, game.pack), "ok");
    // Part 0 is already in and part 1 is due, so a repeated part is refused and not added twice.
    EXPECT_EQ(ann.send_part(game, 0, game.pack), "failed");
    EXPECT_EQ(ann.post(endpoint::cleanup, ann.about(game)), "ok");
    // The clean-up has dropped the upload, so there is nothing left to finalize.
    EXPECT_EQ(ann.finalize(game), "failed");
}

TEST_F(game_server_answers, filters_follow_the_last_rating_of_each_player) {
    publish_titles({"unrated", "good", "poor", "changed"});
    // "good" gets (5 + 3) / 2 = 4 and "poor" (4 + 3) / 2 = 3.5, which is too low to be featured.
    // For "changed" only the last 5 counts; with the two ratings of 1 the mean would be 2.33.
    const std::tuple<const char*, const char*, int> ratings[] = {
        {"A", "2", 5}, {"B", "2", 3}, {"A", "3", 4}, {"B", "3", 3},
        {"A", "4", 1}, {"A", "4", 1}, {"A", "4", 5},
    };
    for (const auto& [player, game_id, stars] : ratings) ASSERT_EQ(bob.rate(player, game_id, stars), "ok");
    EXPECT_EQ(bob.rate("A", "1", 0), "failed");
    EXPECT_EQ(bob.rate("A", "1", 6), "failed");
    // A number that belongs to no game.
    EXPECT_EQ(bob.rate("A", "202612261630001234", 5), "failed");

    // The newest game comes first.
    EXPECT_EQ(names(bob.list()), "changed,poor,good,unrated");
    EXPECT_EQ(names(bob.list({.featured = true})), "changed,good");
    EXPECT_EQ(names(bob.list({.sandbox = true})), "unrated");
    EXPECT_EQ(bob.count({.featured = true}), "2");
    EXPECT_EQ(bob.list().at(1).gam_rating, "3.50");
    EXPECT_EQ(bob.list().at(3).gam_rating, "0");
}

TEST_F(game_server_answers, a_search_is_plain_text_in_game_or_developer_names) {
    publish_titles({"100% Doors", "Bob's \"Cave\"", "Pit"});
    ASSERT_TRUE(bob.publish(game));
    // As wildcards, % and _ would find every game. As plain text, % finds the one title that has
    // it and _ finds none. "bob" matches one game by its developer and one by its title.
    const std::pair<const char*, const char*> searches[] = {
        {"doOR", "100% Doors"},         {"%", "100% Doors"}, {"_", ""},
        {"bob", "Maze,Bob's \"Cave\""}, {"' OR 1=1 --", ""},
    };
    for (const auto& [search, found] : searches)
        EXPECT_EQ(names(bob.list({.search = search})), found) << search;
    EXPECT_EQ(bob.count({.search = "ann"}), "3");
}

TEST_F(game_server_answers, pages_are_bounded) {
    // One game more than a page can hold.
    for (int number = 1; number <= 101; ++number)
        ASSERT_TRUE(ann.publish({.filename = std::to_string(number), .title = std::to_string(number)}));
    // Two games after skipping one: 101 is passed over, which leaves 100 and 99.
    EXPECT_EQ(names(bob.list({}, 2, 1)), "100,99");
    EXPECT_EQ(names(bob.list({}, 20, 100)), "1");
    EXPECT_THAT(bob.list({}, 1'000'000), SizeIs(100));
    EXPECT_EQ(post("/public_games.php?m=list", "&f=LTE=&t=MA==&x=MA==&s=MA==&q="), "failed");
}

TEST_F(game_server_answers, texts_and_icons_are_bounded_and_never_name_a_file) {
    // A developer's name may have 50 characters. When it is refused, the client holds the answer
    // in place of an id.
    EXPECT_THAT(test_client(connect_to(*service), std::string(50, 'n')).uid, SizeIs(36));
    EXPECT_EQ(test_client(connect_to(*service), std::string(51, 'n')).uid, "failed");
    EXPECT_EQ(ann.send_details({.title = std::string(256, 't')}), "failed");
    // The byte 0xff cannot occur in UTF-8 text.
    EXPECT_EQ(ann.send_details({.filename = "\xff"}), "failed");
    EXPECT_EQ(ann.send_details({.icon = std::string(largest_icon + 1, '\0')}), "failed");

    // An icon of exactly the largest size is still accepted.
    ASSERT_TRUE(ann.publish({.filename = "../escape", .icon = std::string(largest_icon, '\xff')}));
    EXPECT_THAT(stored_files(), ElementsAre(Not(HasSubstr("escape"))));
    EXPECT_THAT(list_files(folder.path()), testing::Each(testing::StartsWith("server.db")));
    // Apart from the empty one, these are near misses of _w1.zip, the one archive there is, or
    // paths that lead elsewhere.
    for (const char* name : {"", "../server.db", "_w1.zip/../../server.db", "_w01.zip", "_w2.zip", "_w1.pck"})
        EXPECT_EQ(ann.fetch(name), std::nullopt) << name;
    // The archive lies on the disk under another name than the one it is fetched by, and the
    // disk's name gets no answer.
    EXPECT_EQ(ann.fetch(stored_files().at(0)), std::nullopt);
}

TEST_F(game_server_answers, a_restart_keeps_the_games_and_deletes_only_leftovers) {
    ASSERT_TRUE(ann.publish(game));
    // The first service is still running, and a folder takes only one at a time.
    EXPECT_THROW(game_service{folder.path()}, std::runtime_error);
    const path stray_archive = folder / "gamesdata" / (std::string(36, 'a') + ".zip");
    const path unfinished = folder / "gamesdata/.unfinished-abcdef";
    const path backup = folder / "gamesdata/backup.zip";
    // The first two count as leftovers of the service: an archive that belongs to no game, and an
    // unfinished file. The backup is named differently and has to stay.
    for (const path& file : {stray_archive, unfinished, backup}) ASSERT_TRUE(write_file(file, "x"));

    // The old service is destroyed before the new one is made, so the folder is free again by
    // then.
    service.emplace(folder.path());
    EXPECT_EQ(names(ann.own_games()), "Maze");
    EXPECT_EQ(ann.download_pack("1"), game.pack);
    EXPECT_FALSE(file_exists(stray_archive));
    EXPECT_FALSE(file_exists(unfinished));
    EXPECT_TRUE(file_exists(backup));
}

}  // namespace
}  // namespace brackwind::game_server
