// What a game server answers. The first byte says what the rest is taken for: "i" an icon, "z" a game's
// archive, "G", "P" and "V" the list that a screen gets over HTTP, and any other the text for every reader.
#include <chrono>
#include <thread>

#include "core/storage/project_files.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/screen_rig.h"
#include "platform/base/text.h"
#include "platform/codecs/digest.h"
#include "platform/codecs/zip_archive.h"
#include "platform/images/image_file.h"
#include "sharing/answers.h"
#include "sharing/scripted_server.h"

namespace brackwind {
namespace {

constexpr std::string_view sample_pack = "pack";

installed_game sample_game() {
    return {"Maze", plain_file_name::from("1").value(), "fps", md5_hex(sample_pack), "Ann"};
}

// So "i1.png" passes, while a name such as "1.pck" does not.
bool is_icon_name(const plain_file_name& name) {
    return name.text() == missing_icon_name ||
           (name.text().starts_with('i') && name.text().ends_with(".png"));
}

// Hands one text to every reader below, whatever it was meant for. Some results are dropped, as
// those calls need only come back; the verdict is whether the text was JSON for the last reader.
bool read_as_text(std::string_view answer) {
    read_verdict(answer);
    is_developer_id(answer);
    announces_newer_version(answer, app_identity::APP_VERSION);
    insist(read_game_count(answer) >= 0, "a count is not negative");
    read_videos(answer);
    for (const published_game& game :
         read_published_games(answer).items.value_or(std::vector<published_game>()))
        insist(is_icon_name(game.icon), "an icon replaces no other file");

    const auto listed = read_public_games(answer);
    for (const public_game& game : listed.items.value_or(std::vector<public_game>())) {
        insist(is_icon_name(game.icon), "an icon replaces no other file");
        insist(game.stars >= 0 && game.stars <= 5, "a game has 0 to 5 stars");
        insist(single_line(game.record.title) == game.record.title, "a title is one line");
    }
    return listed.is_json;
}

// The three list letters run a whole screen: the scripted server holds the input as its answer,
// and the screen asks for it by itself. The other letters call the readers directly, without a
// screen.
class answers_target : public fuzz_target {
public:
    // Each branch of `run` has a seed, so all are reached from the start. The archive's pack and
    // the digest in sample_game are made from the same bytes.
    std::vector<std::string> seeds() override {
        const listed_game games[] = {{"Maze", "f", "fps", "1", "2026-01-31 18:00:00", "i1.png", "7", "1",
                                      sample_game().md5, "Ann", "gamesdata", "12", "3.50"}};
        const listed_video videos[] = {{"Doors", "Keys#and locks", "https://example.org/doors"}};
        const zip_entry archive[] = {{"_w1.pck", sample_pack}, {"i1.png", icon_}};
        return {"t12",
                "t" + encode_public_games(games),
                R"(t{"default":)" + encode_videos(videos) + "}",
                "i" + icon_,
                "z" + make_zip(archive).value(),
                "G" + encode_public_games(games),
                "P" + encode_published_games(games),
                "V" + encode_videos(videos)};
    }

    bool run(std::string_view input) override {
        // Without a first byte there is nothing to choose by, and `front` needs one.
        if (input.empty()) return false;
        const std::string_view answer = input.substr(1);
        switch (input.front()) {
        case 'i': return decode_image(answer, most_icon_pixels).has_value();
        case 'z': return read_game_archive(answer, sample_game()).has_value();
        case 'G': return show(room::room_download_games, endpoint::public_game_list, answer);
        case 'P': return show(room::room_published_games, endpoint::published_games, answer);
        case 'V': return show(room::room_video_manager, endpoint::video_list, answer);
        default: return read_as_text(answer);
        }
    }

private:
    bool show(room screen, endpoint list, std::string_view answer) {
        // The video reader serves as a common check for all three lists, so input without items is
        // turned away before a screen is built.
        if (!decode_videos(answer).items) return false;
        server_.answer(list, std::string(answer));
        server_.answer(endpoint::public_game_count, "45");
        server_.answer(endpoint::game_file, icon_, "i1.png");
        // Set after reset, which makes a new state, and before enter, which builds the screen from
        // it.
        rig_.reset().app_identity.DEVELOPER_UID = "registered";
        rig_.enter(screen);
        await_answers();
        rig_.draw();
        // The screen must still be shown, and must have asked for the list, or the input was never
        // handed out.
        return rig_.shown().current_room() == screen && !server_.received(list).empty();
    }

    void await_answers() {
        constexpr int enough_quiet_frames = 40;
        // An answer may set off further requests, so the wait ends only when the traffic stays
        // quiet. With no traffic that takes 40 frames; a busy frame sets the count back to 0 and
        // the loop raises it to 1, so 39 quiet frames must follow.
        for (int quiet = 0; quiet < enough_quiet_frames; ++quiet) {
            rig_.run(1);
            if (!rig_.services().http.busy()) continue;
            quiet = 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    std::string icon_ = encode_png(image(4, 4, white)).value();
    scripted_server server_;
    // Takes a value from server_, and so is declared after it.
    screen_rig rig_{server_.options().server};
};

}  // namespace

std::unique_ptr<fuzz_target> make_answers_target() {
    return std::make_unique<answers_target>();
}

}  // namespace brackwind
