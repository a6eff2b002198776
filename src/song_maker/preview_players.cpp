/*
 * Plays the song under composition step by step, and adds the buttons that start and stop this. On
 * each call of step a player lets its stepper advance; when a beat comes, the derived class names
 * the sheet, and the step sounds from it. The player then prepares the step expected next, again
 * on a sheet named by the derived class. The sheet shown in the editor is shared state: one player
 * reads it on each beat, the other changes it as the sequence moves on. The buttons keep no player
 * of their own but look for one on the stage by its type.
 */
#include "song_maker/preview_players.h"

#include "core/project/song_stepper.h"
#include "core/ui/button.h"
#include "song_maker/composer_layout.h"

namespace brackwind {
namespace {

namespace layout = composer_layout;

constexpr color highlight = color::hex(0xffff00).faded(0.4f);
constexpr int above_the_controls = -10;

class preview_player : public screen_object {
public:
    preview_player(brackwind::stage& stage, std::string name, app_state& app, const class_song& song)
        : screen_object(stage, std::move(name), {}, above_the_controls),
          app_(app),
          song_(song),
          stepper_(song) {
        stage.device().audio.place_listener({});
    }

    void step() override {
        // The composer keeps a deleted song until it ends, and the player with it; should the song end first,
        // so does the player.
        if (!song_) return remove();
        // This comes first because the position and the slot used below are read from the stepper
        // after it has advanced.
        const song_beat beat = stepper_.advance(*song_);
        audio& output = stage().device().audio;
        if (beat != song_beat::none) {
            // An empty slot has no sheet: its step passes in silence while the stepper still keeps
            // time.
            if (const auto sheet = turn_to_sheet(beat))
                sound_step(output, app_.system_tables, *song_, *sheet, stepper_.position);
        }
        const auto [slot, position] = stepper_.coming(*song_);
        // This is asked on every call, not just on a beat, so an edit or a change of sheet made
        // between two beats still counts for what is prepared.
        if (const auto sheet = sheet_coming_in(slot))
            prepare_step(output, app_.system_tables, *song_, *sheet, position);
    }

    void draw(painter& paint) const override {
        // A negative position belongs to no column, so nothing is highlighted then.
        if (stepper_.position >= 0)
            paint.fill_round_rect(layout::step_column(stepper_.position), theme::corner, highlight);
    }

protected:
    // The sheet on which the step that is due is played.
    virtual std::optional<int> turn_to_sheet(song_beat beat) = 0;
    // The sheet that a later step in `slot` is likely to play, as things stand now.
    virtual std::optional<int> sheet_coming_in(int slot) const = 0;

    // The method is const, yet the reference leads to the editor's own state, so writing through
    // it changes the sheet that the whole composer shows.
    int& shown_sheet() const { return app_.song_maker_state.song_maker_sheet; }
    int slot() const { return stepper_.sheet; }
    std::optional<int> sheet_of_slot() const { return sheet_of(slot()); }
    std::optional<int> sheet_of(int slot) const { return song_->sheet_in(slot); }

private:
    app_state& app_;
    // The handle turns false once the song is gone. Only step tests it, so code that reaches
    // sheet_of by another way must know that the song still exists.
    handle<const class_song> song_;
    song_stepper stepper_;
};

class song_maker_sheet_player : public preview_player {
public:
    song_maker_sheet_player(brackwind::stage& stage, app_state& app, const class_song& song)
        : preview_player(stage, "song_maker_sheet_player", app, song) {}

    static bool can_play(const class_song&) { return true; }

private:
    // The sheet is looked up anew on each beat, so choosing another one during play is heard from
    // the next step on.
    std::optional<int> turn_to_sheet(song_beat) override { return shown_sheet(); }
    std::optional<int> sheet_coming_in(int) const override { return shown_sheet(); }
};

class song_maker_song_player : public preview_player {
public:
    song_maker_song_player(brackwind::stage& stage, app_state& app, const class_song& song)
        : preview_player(stage, "song_maker_song_player", app, song) {
        // The first sheet is shown as soon as the player exists, without waiting for a beat.
        show_sheet_of_slot();
    }

    // Only the first slot counts: a sequence with slot 0 empty and slot 1 filled cannot be played.
    static bool can_play(const class_song& song) { return song.sequence[0] != empty_slot; }

    void draw(painter& paint) const override {
        preview_player::draw(paint);
        paint.fill_round_rect(layout::slot_number(slot()), theme::corner, highlight);
    }

private:
    std::optional<int> turn_to_sheet(song_beat beat) override {
        // Within a slot the user is free to look at another sheet.
        if (beat != song_beat::next_step) show_sheet_of_slot();
        // The sound follows the slot and not the view: if the slot holds sheet 2 while the user
        // looks at sheet 5, sheet 2 is heard.
        return sheet_of_slot();
    }

    std::optional<int> sheet_coming_in(int slot) const override { return sheet_of(slot); }

    // An empty slot leaves the shown sheet as it is.
    void show_sheet_of_slot() { shown_sheet() = sheet_of_slot().value_or(shown_sheet()); }
};

void stop_players(stage& stage) {
    for (preview_player* running : stage.all<preview_player>()) running->remove();
}

template <class player>
void add_player_buttons(stage& stage, app_state& app, const class_song& song, const std::string& subject,
                        rect play_area, rect stop_area) {
    // The captures are all reference parameters, so the copy kept by the button refers to the
    // stage, the state and the song themselves, and these must outlive it.
    const auto play = [&] {
        // Stopping first keeps two players from sounding together, and makes a tap on the play
        // button of a running player start it afresh.
        stop_players(stage);
        if (player::can_play(song)) stage.add<player>(app, song);
    };
    stage.add<button>("song_maker_play_" + subject, play_area, button_look{.symbol = icon::play}, play)
        .selected_when([&stage] { return stage.first<player>() != nullptr; })
        .dimmed_when([&song] { return !player::can_play(song); });
    stage.add<button>("song_maker_stop_" + subject, stop_area, button_look{.symbol = icon::stop},
                      [&stage] { stop_players(stage); });
}

}  // namespace

void add_sheet_player_buttons(stage& stage, app_state& app, const class_song& song) {
    add_player_buttons<song_maker_sheet_player>(stage, app, song, "sheet", layout::play_sheet,
                                                layout::stop_sheet);
}

void add_song_player_buttons(stage& stage, app_state& app, const class_song& song) {
    add_player_buttons<song_maker_song_player>(stage, app, song, "song", layout::play_song,
                                               layout::stop_song);
}

}  // namespace brackwind
