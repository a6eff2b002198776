// The public game browser: the games on the game server, filtered, searched and listed a page at a time.
#include <fmt/core.h>

#include <algorithm>

#include "core/ui/depths.h"
#include "core/ui/header_bar.h"
#include "core/ui/name_dialog.h"
#include "core/ui/notices.h"
#include "sharing/icon_loader.h"
#include "sharing/public_game_row.h"
#include "sharing/sharing_screens.h"

namespace brackwind {
namespace {

constexpr const char* search_prompt = "Game or developer";

// The column, the list and the bottom band meet edge to edge: 238 + 722 = 960 across, and 64 + 496
// = 560 down, where the band begins. Moving one edge means moving its neighbour's too.
constexpr rect filter_column{0, 64, 238, 576};
constexpr rect list_window{238, 64, 722, 496};
constexpr float visible_height = 480;
// It hides the rows that pass under it, and keeps touches from their buttons.
constexpr rect bottom_band{0, 560, 960, 80};
// The search text stands centred on (603, 585), and the pager beside it.
constexpr float band_middle = 585;
constexpr float band_control_height = 44;
// The three controls span 246 to 394, 410 to 796 and 812 to 952, which leaves gaps of 16 between
// them.
constexpr rect previous_place = rect::around({320, band_middle}, 148, band_control_height);
constexpr rect search_place = rect::around({603, band_middle}, 386, band_control_height);
constexpr rect next_place = rect::around({882, band_middle}, 140, band_control_height);

// A filter's two flags serve twice: a tap on its button writes them into the browsing state, and
// is_chosen compares them with that state to find the filter in force.
struct game_filter {
    const char* name;
    const char* caption;
    icon symbol;
    bool featured;
    bool sandbox;
    rect place;
    float face_shift;  // how far below that place its face is drawn
    const char* note;
    const char* empty_note;

    bool is_chosen(const server_browsing_state& browsing) const {
        return browsing.PUBLIC_GAMES_FEATURED == featured && browsing.PUBLIC_GAMES_SANDBOX == sandbox;
    }
};

constexpr game_filter filters[] = {
    {"btn_filter_featured", "Featured", icon::star, true, false, rect::spanning(10, 89, 226, 119), -2,
     "The games that players rate best.",
     "The best rated games will be listed here. Try \"All\" for the rest."},
    {"btn_filter_all", "All", icon::view_list, false, false, rect::spanning(10, 127, 226, 157), 0,
     "Every public game.", "The games that people publish will be listed here."},
    {"btn_filter_sandbox", "Sandbox", icon::flask, false, true, rect::spanning(10, 165, 226, 195), 0,
     "New games that nobody has rated yet.", "Games without a rating will be listed here."},
};

const game_filter& chosen_filter(const server_browsing_state& browsing) {
    for (const game_filter& filter : filters) {
        if (filter.is_chosen(browsing)) return filter;
    }
    // The state can also hold both flags set, a pair that no filter has. The first filter then
    // supplies the notes, though no button is lit.
    return filters[0];
}

void note_empty_list(drag_list& list, const server_browsing_state& browsing) {
    // A search text takes precedence over the filter, so that a search without matches is not
    // explained as an empty category.
    list.options.empty_note = browsing.PUBLIC_GAMES_SEARCH.empty() ? chosen_filter(browsing).empty_note
                                                                   : "No game matches the search.";
}

// The filter column and the bottom band, on which the browser's controls stand.
class browser_frame : public screen_object {
public:
    browser_frame(brackwind::stage& stage, const server_browsing_state& browsing)
        : screen_object(stage, "download_games_frame", bottom_band, depth_of::header), browsing_(browsing) {}

    // The offset may move on past the page on show, so the frame keeps which games that page holds.
    void show_range(int first, int count) {
        first_ = first;
        count_ = count;
    }

    void draw(painter& paint) const override {
        paint.fill_rect({filter_column.x, filter_column.y, filter_column.w, list_window.h}, theme::panel);
        paint.fill_rect(bottom_band, theme::panel);
        paint.draw_paragraph(chosen_filter(browsing_).note, {18, 212, 204, 96}, theme::note.sized(16));
        // Until a page with games has been shown there is no range to write.
        if (count_ == 0) return;
        // The total is raised to the last row on show if the count is behind: 10 games from offset
        // 20 with a count of 25 read "21 – 30 of 30".
        const std::string range = fmt::format("{} – {} of {}", first_ + 1, first_ + count_,
                                              std::max(browsing_.PUBLIC_GAMES_COUNT, first_ + count_));
        paint.draw_label(range, rect::around({120, band_middle}, 204, band_control_height), theme::note);
    }

private:
    const server_browsing_state& browsing_;
    int first_ = 0;
    int count_ = 0;
};

void show_page(stage& stage, app_state& app, drag_list& list, const std::vector<public_game>& games) {
    // The earlier loader was given what add_public_game_row returned for the old rows, so it goes
    // before those rows do.
    if (auto* const earlier = stage.first<icon_loader>()) earlier->remove();
    list.remove_entries();
    list.scroll_to(0);
    // The more rows, the further the list may be dragged up: if the pitch were 100, 20 games would
    // give 480 - 2000 = -1520.
    list.set_lowest_offset(visible_height - public_row_pitch * games.size());
    note_empty_list(list, app.server_browsing_state);
    // The offset still belongs to this page: turn_to does not move it while a list request is
    // pending, and next drops the request when it moves the offset to the last game.
    if (auto* const frame = stage.first<browser_frame>())
        frame->show_range(app.server_browsing_state.PUBLIC_GAMES_OFFSET, static_cast<int>(games.size()));
    app.touch_state.touch_drag = 0;
    if (games.empty()) show_toast(stage, app.app_settings, "No games are available.");

    // An empty page takes this path too; the loop adds no rows and the loader starts with an empty
    // queue.
    std::deque<wanted_icon> icons;
    for (float top = list_top; const public_game& game : games) {
        icons.push_back({game.icon, add_public_game_row(stage, app, list, top, game)});
        top += public_row_pitch;
    }
    stage.add<icon_loader>("download_games_load_icons", app, app.app_identity.app_path.games(),
                           std::move(icons));
}

// Fetches the page at the current offset and hands it to show_page. Its presence on the stage also
// serves as the sign that a page is on its way, which turn_to and next look for.
class download_games_get_list : public request_object {
public:
    download_games_get_list(brackwind::stage& stage, app_state& app, drag_list& list)
        : request_object(stage, "download_games_get_list", app, room::room_open_game) {
        // This runs after the constructor has returned. The captures by reference are sound
        // because stage, app and list are themselves references to objects outside it; a local
        // variable captured this way would dangle. The request is built here, so it takes the
        // browsing state as it stands after the delay.
        after(request_delay, [&, this] {
            please_wait(stage, true);
            request_list(public_game_list_request(app.server_browsing_state), read_public_games,
                         no_game_list_text, [&](const auto& games) { show_page(stage, app, list, games); });
        });
    }
};

// The first request of the screen: its count decides whether a list is asked for at all. A text
// that is no number reads as 0 and so counts as an empty list.
class download_games_get_count : public request_object {
public:
    download_games_get_count(brackwind::stage& stage, app_state& app, drag_list& list)
        : request_object(stage, "download_games_get_count", app, room::room_open_game) {
        server_browsing_state& browsing = app.server_browsing_state;
        send(public_game_count_request(browsing), [&, this](const answer& text) {
            // Without an answer the earlier count stays in the browsing state and no list request
            // follows.
            if (!text) return give_up(no_network_text);
            browsing.PUBLIC_GAMES_COUNT = read_game_count(*text);
            if (browsing.PUBLIC_GAMES_COUNT > 0) {
                // The pager can be tapped before the count arrives, so a list request may already
                // be on the stage; a second one would fetch the page twice.
                add_unless_pending<download_games_get_list>(stage, app, list);
            } else {
                note_empty_list(list, browsing);
            }
            remove();
        });
    }
};

// While a page is on its way the offset stays with it, so that a second tap cannot skip one.
void turn_to(stage& stage, app_state& app, drag_list& list, int offset) {
    if (stage.first<download_games_get_list>()) return;
    // The offset must be set before the request is added, since the request reads it from the
    // state. The floor matters for previous: from offset 5 with a limit of 10 it gives 0, not -5.
    app.server_browsing_state.PUBLIC_GAMES_OFFSET = std::max(0, offset);
    stage.add<download_games_get_list>(app, list);
}

int next_offset(const server_browsing_state& browsing) {
    return browsing.PUBLIC_GAMES_OFFSET + browsing.PUBLIC_GAMES_LIMIT;
}

// With a limit of 10 and a count of 25, offset 10 is not the last page (20 < 25) but offset 20 is
// (30 >= 25). A count of 0 makes any offset the last page.
bool is_last_page(const server_browsing_state& browsing) {
    return next_offset(browsing) >= browsing.PUBLIC_GAMES_COUNT;
}

void add_pager(stage& stage, app_state& app, drag_list& list) {
    server_browsing_state& browsing = app.server_browsing_state;
    const auto previous = [&] {
        turn_to(stage, app, list, browsing.PUBLIC_GAMES_OFFSET - browsing.PUBLIC_GAMES_LIMIT);
    };
    // Past the end the rows on show stay, and the offset stands at the last game, from which previous turns
    // back one page.
    const auto next = [&] {
        if (!is_last_page(browsing)) return turn_to(stage, app, list, next_offset(browsing));
        // With 25 games and a limit of 10, next at offset 20 moves the offset to 24, and previous
        // then loads from 14. The frame goes on showing the old range, as it keeps its own copy.
        browsing.PUBLIC_GAMES_OFFSET = std::max(0, browsing.PUBLIC_GAMES_COUNT - 1);
        if (auto* const pending = stage.first<download_games_get_list>()) {
            // The offset no longer matches the page being fetched, so its request is dropped. Its
            // answer will not be handled, so the waiting notice is taken down here.
            pending->remove();
            please_wait(stage, false);
        }
        show_toast(stage, app.app_settings, "End of list.");
    };
    stage
        .add<button>("btn_download_games_pager_prev", previous_place,
                     button_look{"Previous", icon::chevron_left}, previous)
        .at_depth(depth_of::header_control)
        .dimmed_when([&] { return browsing.PUBLIC_GAMES_OFFSET == 0; });
    stage
        .add<button>("btn_download_games_pager_next", next_place, button_look{"Next", icon::chevron_right},
                     next)
        .at_depth(depth_of::header_control)
        .dimmed_when([&] { return is_last_page(browsing); });
}

class filter_button : public screen_object {
public:
    filter_button(brackwind::stage& stage, const game_filter& filter, server_browsing_state& browsing)
        : screen_object(stage, filter.name, filter.place, depth_of::header_control),
          filter_(filter),
          browsing_(browsing) {}

    void on_release() override {
        // A new filter means a different list, so paging starts over; the search text is kept. The
        // whole state is written before the restart, because the new screen's requests are built
        // from it.
        browsing_.PUBLIC_GAMES_LIMIT = server_browsing_state::PUBLIC_GAMES_LIMIT_DEFAULT;
        browsing_.PUBLIC_GAMES_OFFSET = 0;
        browsing_.PUBLIC_GAMES_FEATURED = filter_.featured;
        browsing_.PUBLIC_GAMES_SANDBOX = filter_.sandbox;
        stage().restart_screen();
    }

    void draw(painter& paint) const override {
        // Only the drawing is shifted; touches still go by the unshifted bounds. Featured is
        // touched from 89 to 119 but drawn from 87 to 117.
        const rect face = bounds.moved({0, filter_.face_shift});
        paint.fill_round_rect(face, theme::corner, theme::pressed(theme::card, is_pressed()));
        if (filter_.is_chosen(browsing_))
            paint.fill_round_rect(face, theme::corner, theme::amber.faded(0.5f));
        draw_icon(paint, filter_.symbol, {face.x + 22, face.centre().y}, 20);
        paint.draw_label(filter_.caption, face.inset(42, 0), theme::strong.sized(18));
    }

private:
    // Refers to a row of the constant filters table, which outlives the button; a temporary filter
    // must not be passed in.
    const game_filter& filter_;
    server_browsing_state& browsing_;
};

class search_field : public screen_object {
public:
    search_field(brackwind::stage& stage, app_state& app)
        : screen_object(stage, "btn_download_games_search", search_place, depth_of::header_control),
          settings_(app.app_settings),
          browsing_(app.server_browsing_state) {}

    void on_release() override {
        // The dialog opens with the current search text, and its callback holds this field, so the
        // field must still exist when the text comes back.
        ask_for_short_text(stage(), settings_, search_prompt, browsing_.PUBLIC_GAMES_SEARCH, {"text"},
                           [this](const std::string& text) { search_for(text); });
    }

    void draw(painter& paint) const override {
        const std::string& text = browsing_.PUBLIC_GAMES_SEARCH;
        paint.fill_round_rect(bounds, theme::corner, theme::darkened(white, is_pressed()));
        draw_icon(paint, icon::magnify, {bounds.x + 24, bounds.centre().y}, 26, theme::raised);
        paint.draw_label(text.empty() ? search_prompt : text, bounds.inset(44, 0),
                         theme::row.colored(text.empty() ? theme::raised : black).centred());
    }

private:
    // The offset stays, so the new list starts where the page on show did.
    void search_for(const std::string& text) {
        // An empty text ends the search: the field shows its prompt again, and an empty list is
        // explained by the filter.
        browsing_.PUBLIC_GAMES_SEARCH = text;
        stage().restart_screen();
    }

    const app_settings& settings_;
    server_browsing_state& browsing_;
};

}  // namespace

// Sets up the screen around one list, which the pager and both requests hold by reference, so it
// has to stay on the stage as long as they do. The count request starts the chain: it adds the
// list request, whose answer goes to show_page, which fills the rows, tells the frame its range
// and starts the icon loader.
void build_game_browser(stage& stage, app_state& app) {
    auto& list =
        stage.add<drag_list>("download_games_main", app.touch_state, 0,
                             drag_list_options{.window = list_window, .speed = 2, .still_margin = 250});
    stage.add<header_bar>("DOWNLOAD GAMES").back("btn_download_games_back", [&] {
        stage.enter(room::room_open_game);
    });
    // show_page looks the frame up on the stage and skips the range if there is none, so it is
    // added before any request.
    stage.add<browser_frame>(app.server_browsing_state);
    for (const game_filter& filter : filters) stage.add<filter_button>(filter, app.server_browsing_state);
    add_pager(stage, app, list);
    stage.add<search_field>(app);
    stage.add<download_games_get_count>(app, list);
}

}  // namespace brackwind
