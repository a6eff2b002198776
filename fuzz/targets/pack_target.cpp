// A game pack, through the play loader into a few frames of its levels.
#include <algorithm>
#include <deque>

#include "core/project/game_buttons.h"
#include "core/storage/project_files.h"
#include "core/storage/project_pack.h"
#include "core/storage/wire/game_pack.h"
#include "fuzz/chance.h"
#include "fuzz/furnished_project.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/line_mutation.h"
#include "fuzz/screen_rig.h"
#include "platform/images/image_file.h"
#include "runtime/screens/level_flow.h"
#include "sharing/play_loader.h"

namespace brackwind {
namespace {

// The loader must reach the gameplay room within these frames, or the input counts as rejected.
constexpr int loading_frames = 30;
// Shared by three keys, so each is held for 2 frames.
constexpr int frames_per_weapon = 6;
constexpr std::size_t most_levels_played = 8;
constexpr int most_changes = 24;

// An input is installed as a game, loaded by the play loader, and then played level by level.
class pack_target : public fuzz_target {
public:
    std::vector<std::string> seeds() override {
        app_state& app = rig_.reset();
        project_store& store = app.project_store;
        furnish_project(app.app_identity.app_path, store);
        // A whole sheet would be most of the pack, and of the time.
        insist(bool(save_png(store.folder / project_file::texture, image(16, 16, white))),
               "the sheet is saved");
        return {pack_folder(store.folder).value()};
    }

    bool run(std::string_view pack) override {
        app_state& app = rig_.reset();
        if (!load(pack)) return false;
        const auto& levels = app.project_store.levels;
        for (std::size_t place = 0; place < std::min(levels.size(), most_levels_played); ++place) {
            start_level_run(rig_.shown(), app, levels[place].get());
            // Levels from place system_level_count on try every weapon slot, the ones before it
            // just one.
            play(place < system_level_count ? 1 : weapon_slot_count);
        }
        return true;
    }

    // Most changes leave a pack that unpacks, or hardly any would reach the readers.
    std::string mutated(std::string pack, random_generator& random, byte_mutator blindly) override {
        auto entries = decode_pack(pack).entries;
        if (entries.empty() || one_in(32, random)) return blindly(pack);

        // Entries hold views, so this owns the changed bytes until the pack is encoded. A deque
        // leaves its strings where they are as it grows, where a vector would move them and break
        // the views of short ones.
        std::deque<std::string> changed;
        for (int left = random.between(1, most_changes); left > 0; --left) {
            pack_entry& entry = likely_large(entries, random);
            // Half the time the donor is the entry itself; otherwise a value may come from a file
            // of another kind.
            const std::string_view donor = one_in(2, random) ? entry.bytes : any_of(entries, random).bytes;
            entry.bytes =
                changed.emplace_back(one_in(8, random) ? blindly(std::string(entry.bytes))
                                                       : with_changed_line(entry.bytes, donor, random));
        }
        // The two draws can hit the same entry, which changes nothing.
        if (one_in(16, random)) std::swap(any_of(entries, random).bytes, any_of(entries, random).bytes);
        if (one_in(16, random)) any_of(entries, random).bytes = {};
        // Entries that cannot be encoded leave the input as it came.
        return encode_pack(entries).value_or(pack);
    }

private:
    // The larger files hold more values.
    static pack_entry& likely_large(std::vector<pack_entry>& entries, random_generator& random) {
        // Of four entries the largest wins 7 draws in 16, where a single draw would give it 4.
        pack_entry& one = any_of(entries, random);
        pack_entry& other = any_of(entries, random);
        return one.bytes.size() > other.bytes.size() ? one : other;
    }

    bool load(std::string_view pack) {
        const app_folder& folder = rig_.app().app_identity.app_path;
        const installed_game game{"Fuzzed", plain_file_name::from("1").value()};
        // Each input is installed under the id "1" in a folder that outlives it, so the game
        // before must go first.
        insist(bool(uninstall_game(folder, game.id)), "the last game is uninstalled");
        rig_.app().level_editor_state.led_static = false;
        rig_.enter(room::room_open_game);
        // Even a broken pack must install; whether it can be played shows only in the room reached
        // afterwards.
        insist(bool(install_game(folder, game, pack, std::nullopt)), "the game is installed");
        rig_.shown().add<play_loader>(rig_.app(), game, row_content{});
        rig_.run(loading_frames);
        return rig_.shown().current_room() == room::room_gameplay;
    }

    // Walks ahead and fires each weapon in turn.
    void play(int weapons) {
        input_queue& input = rig_.services().input;
        rig_.run(2);
        input.key_down('W');
        for (int slot = 0; slot < weapons; ++slot) {
            // The slot's own key comes first, then space and control, while 'W' stays down
            // throughout.
            for (const int code : {game_buttons[slot].key_code, key::space, key::control}) {
                input.key_down(code);
                rig_.run(frames_per_weapon / 3);
                input.key_up(code);
            }
        }
        rig_.draw();
        input.key_up('W');
    }

    screen_rig rig_;
};

}  // namespace

std::unique_ptr<fuzz_target> make_pack_target() {
    return std::make_unique<pack_target>();
}

}  // namespace brackwind
