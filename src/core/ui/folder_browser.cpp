/*
 * Builds the screen that walks through folders and hands a chosen file to the caller. The folder
 * shown lives in the app state; a tap on a folder row changes it and restarts the screen, which
 * builds the list anew. Rows are added from the top in the order up, folders, files, and their
 * number then sets how far the list scrolls. Thumbnails are filled in later by the entries
 * themselves, once they come into view.
 */
#include "core/ui/folder_browser.h"

#include <algorithm>
#include <utility>

#include "core/ui/depths.h"
#include "core/ui/header_bar.h"
#include "core/ui/picture.h"
#include "platform/images/image_file.h"

namespace brackwind {
namespace {

constexpr float text_indent = 110;
constexpr float folder_least_top = 71;
constexpr float file_least_top = 76;

struct entry_look {
    icon symbol;
    color accent;
    std::string text;
    std::string note;
};

drag_list::entry_painting painting_of(entry_look look) {
    // The closure owns its look, since it is called long after the caller's strings are gone.
    return [look = std::move(look)](painter& paint, rect area, bool held) {
        const float middle = area.centre().y;
        const float room = area.w - text_indent - 2 * theme::gap;
        paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, held));
        draw_badge(paint, look.symbol, {area.x + 50, middle}, 28, look.accent);
        // The two lines meet 4 below the middle: in a row from 100 to 180 the name takes 112 to
        // 144 and the note 144 to 168.
        paint.draw_label(look.text, {area.x + text_indent, middle - 28, room, 32}, theme::row.sized(24));
        paint.draw_label(look.note, {area.x + text_indent, middle + 4, room, 24}, theme::note.sized(16));
    };
}

// Decodes its image only once it is in view, so that a folder of photos opens at once.
class thumbnail_entry : public list_entry {
public:
    using list_entry::list_entry;

    void show_thumbnail(const path& file, point size) {
        size_ = size;
        // Until this delayed action has run, the path is empty and step() has nothing to load.
        after(2, [this, file] { unread_file_ = file; });
    }

    void step() override {
        // The path is kept while the entry is out of view, so the image is read when scrolling
        // brings it in.
        if (unread_file_.empty() || !bounds.overlaps(design_space)) return;
        // The path is emptied before the attempt, so a file that cannot be read is tried once and
        // not in every step.
        if (const auto loaded = load_image(std::exchange(unread_file_, {}))) {
            thumbnail_ = stage().device().graphics.make_surface(
                loaded->stretched(static_cast<int>(size_.x), static_cast<int>(size_.y)), sampling::smooth);
        }
    }

    void draw(painter& paint) const override {
        // The plain row comes first: its badge shows until the thumbnail exists, which is then
        // painted over the left end.
        list_entry::draw(paint);
        if (!thumbnail_.exists() || !paint.shows(bounds)) return;
        const rect place{bounds.x, bounds.y, size_.x, size_.y};
        paint.fill_rect(place, theme::panel);
        paint.draw_image(thumbnail_.picture(), place);
    }

private:
    path unread_file_;
    point size_;
    surface thumbnail_;
};

void draw_empty_note(painter& paint) {
    paint.draw_label("There is nothing to open in this folder.", design_space,
                     theme::row.colored(theme::grey).centred());
}

void add_browser_header(stage& stage, const folder_browser_options& options, const path& shown) {
    auto& header = stage.add<header_bar>(options.title);
    // The room is copied because the options may be gone by the time of the tap; the stage is held
    // by reference and must outlive the button.
    header.back(options.stem + "_back", [&stage, back_to = options.back_to] { stage.enter(back_to); });
    if (options.has_refresh)
        header.action(options.stem + "_refresh", icon::refresh, [&stage] { stage.restart_screen(); });

    // "/storage/photos" shows as "photos". A root such as "/" has no file name, so the whole path
    // is shown.
    const auto painting = [name =
                               (shown.has_filename() ? shown.filename() : shown).string()](painter& paint) {
        draw_icon(paint, icon::folder_outline, {352, theme::header_height / 2}, 26, theme::grey);
        paint.draw_label(name, {376, 0, 388, theme::header_height}, theme::row);
    };
    // At the depth of the header's controls, or the band would cover it.
    stage.add<picture>("current_folder", painting, depth_of::header_control);
}

}  // namespace

void add_folder_browser(stage& stage, app_state& app, const folder_browser_options& options,
                        const std::function<void(const path&)>& on_pick) {
    const host_system& system = stage.device().system;
    const path shown = app.folder_browser_state.current_path;
    // Two paths are kept apart: `shown` is the way the user came and leads to the parent and the
    // subfolders, while `folder` is the resolved place that is listed and from which picked files
    // are named.
    const path folder = system.real_path(shown.string());
    // The lowest offset is 0 only until the rows have been counted; set_lowest_offset() below
    // gives the real one.
    auto& list = stage.add<drag_list>(options.stem + "_main", app.touch_state, 0);

    const float height =
        options.thumbnail_size ? std::min(options.thumbnail_size->y, row_height) : row_height;
    int rows = 0;
    // Each call uses up a row, so it must be called exactly once for an entry.
    const auto next_row = [&] { return rect{10, list_top + row_pitch * rows++, 940, height}; };
    const auto add_folder = [&](const char* ending, entry_look look, const path& target) {
        // The target is captured by value, as it may be a temporary such as the parent path.
        list.add_entry(options.stem + ending, next_row(), folder_least_top, painting_of(std::move(look)),
                       [&stage, &app, target] {
                           app.folder_browser_state.current_path = target;
                           stage.restart_screen();
                       });
    };

    // At the top of what may be browsed there is no way up, which keeps Android users within the
    // storage folder.
    if (shown != (system.is_android() ? host_system::android_storage : "/"))
        add_folder("_up", {icon::arrow_up, white, shown.parent_path(), "Up one folder"}, shown.parent_path());
    // The way up is not content: if it is the only row, both counts are 1 and the note for an
    // empty folder appears.
    const int up_rows = rows;
    for (const std::string& name : list_folders(folder))
        add_folder("_folder", {icon::folder, theme::amber, name, "Folder"}, shown / name);
    for (const std::string_view extension : options.extensions) {
        for (const std::string& name : list_files(folder, extension)) {
            const path file = folder / name;
            // on_pick is copied into the action, since the reference to it ends with this
            // function.
            auto& entry = list.add<thumbnail_entry>(options.file_entry_name, next_row(), list, file_least_top,
                                                    painting_of({options.file_symbol, theme::blue, name, ""}),
                                                    [on_pick, file] { on_pick(file); });
            if (options.thumbnail_size) entry.show_thumbnail(file, *options.thumbnail_size);
        }
    }
    if (rows == up_rows) stage.add<picture>("empty_folder_note", draw_empty_note);
    // If list_height were 560 and row_pitch 80, ten rows would give -240, and three would give
    // 320, at which nothing scrolls.
    list.set_lowest_offset(list_height - row_pitch * rows);
    add_browser_header(stage, options, shown);
}

std::optional<image> load_picked_image(stage& stage, const path& file) {
    auto loaded = load_image(file);
    // The empty result is still returned after the message, so the caller must test it.
    if (!loaded) stage.show_message("This image could not be read.");
    return loaded;
}

}  // namespace brackwind
