// The property sheet of the current level, from which it is edited, cloned and deleted.
#include "core/project/level_order.h"
#include "core/storage/project_savers.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"
#include "level_editor/level_screens.h"
#include "object_editor/sheet/property_sheet.h"

namespace brackwind {
namespace {

// The title follows the name while that is edited in the sheet.
class level_header : public header_bar {
public:
    level_header(brackwind::stage& stage, class_level& level)
        : header_bar(stage, level.shown_name()), level_(level) {}

    void end_step() override {
        // The handle is tested because the level can be deleted while this header is still on the
        // screen; the last title then stays.
        if (level_) title = level_->shown_name();
    }

private:
    handle<class_level> level_;
};

// A system level is turned away before the question is put. For others the level is deleted only
// on a yes, and the screen is then left, since its sheet shows a level that is gone.
void ask_to_delete(stage& stage, app_state& app, const class_level& level) {
    if (level.system)
        return show_toast(stage, app.app_settings, "This is a system level and cannot be deleted.");
    stage.ask("Deleting current level...Are you sure? No undo is available.", [&] {
        report(stage, delete_level(app.project_store, level));
        stage.enter(room::room_level_manager);
    });
}

void ask_to_clone(stage& stage, app_state& app, const class_level& level) {
    if (level.system)
        return show_toast(stage, app.app_settings, "This is a system level and cannot be cloned.");
    stage.ask("Duplicate this level?", [&] {
        // The copy is saved and listed at once, but does not become the current level; the manager
        // opens, where it can be chosen.
        report(stage, save_level_and_list_if_new(app.project_store, clone_level(app.project_store, level)));
        stage.enter(room::room_level_manager);
    });
}

}  // namespace

void build_level_properties(stage& stage, app_state& app) {
    // Comes before the level is dereferenced: without a current level there is nothing to show,
    // and the manager opens instead.
    if (!app.editor_selection.current_level) return stage.enter(room::room_level_manager);
    class_level& level = *app.editor_selection.current_level;
    add_property_sheet(stage, app, "level_properties", level, app.scroll_memory.level_properties_last_scroll);

    auto& header = stage.add<level_header>(level);
    header.back("btn_level_properties_back", [&] {
        // The edits reach the storage here, and a level fresh from the manager is also entered in
        // the saved list.
        report(stage, save_level_and_list_if_new(app.project_store, level));
        stage.enter(room::room_level_manager);
    });
    header.action("btn_level_properties_delete", icon::delete_, [&] { ask_to_delete(stage, app, level); });
    header.action("btn_level_properties_clone", icon::content_copy, [&] { ask_to_clone(stage, app, level); });
    // The level stays the current one, which is how the editor's screens find it.
    header.action("btn_level_properties_edit_level", {"Edit level", icon::pencil, button_style::primary},
                  [&] { stage.enter(room::room_level_editor); });
}

}  // namespace brackwind
